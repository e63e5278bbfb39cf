#pragma once

#include <typeinfo>

// Root of every platform object. Partners are recognised by exact class, so IsExactly compares the
// dynamic type and does not accept derived classes.
class TObject {
public:
    virtual ~TObject() = default;
};

template <class T>
bool IsExactly(const TObject* object)
{
    return object != nullptr && typeid(*object) == typeid(T);
}

template <class T>
bool IsA(const TObject* object)
{
    return dynamic_cast<const T*>(object) != nullptr;
}
