#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Exceptions.h"

// What a form made from a stored layout needs to tie its code to that layout: its class known to
// the loader, its fields pointing at the loaded components, its handlers found by the layout's names.

// Makes the form class known to the loader as a kind of TForm; a class already known stays as it is.
void RegisterFormClass(const std::string& name, std::type_index type);

// Points the field at the loaded component of that name; a layout without such a component of the
// field's class is an ELayoutError.
template <class T>
void Bind(TComponent* form, T*& field, const char* name)
{
    field = dynamic_cast<T*>(form->FindComponent(name));
    if (field == nullptr)
        throw ELayoutError(1, std::string("the layout lacks the component ") + name + " of the class the window needs");
}

// Binds form->field to the loaded component named as the field is spelled.
#define BIND_FIELD(form, field) Bind((form), (form)->field, #field)

// One row of a form's table of notification handlers, by the name the layout uses.
template <class TFormClass>
struct TNotifyHandler {
    const char* Name;
    void (TFormClass::*Method)(TObject* Sender);
};

// The table's handler of that name, bound to the form, or an empty value when the table lacks it.
template <class TFormClass, std::size_t N>
std::any FindNotifyHandler(TFormClass* form, const TNotifyHandler<TFormClass> (&table)[N], std::string_view name)
{
    for (const TNotifyHandler<TFormClass>& row : table)
        if (name == row.Name)
            return TNotifyEvent([form, method = row.Method](TObject* sender) { (form->*method)(sender); });
    return {};
}
