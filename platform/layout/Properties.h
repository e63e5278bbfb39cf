/*
 * Turns a setter, an event member or a string list of a class into a TPropertyInfo that can be
 * applied to a component. The helpers build on Custom, which casts the component to its class and
 * passes on the value, the loader and the property's name. The value then goes through an Expect
 * function, and the component is changed only if that did not throw. Ref is the one that leaves
 * its setter for later, when the loader can supply the component named.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/layout/ClassRegistry.h"
#include "platform/graphics/Color.h"
#include "platform/core/Exceptions.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/core/Strings.h"
#include "platform/core/Translation.h"

// Building blocks for registering published properties: each turns a stored value into a call of
// the property's setter, or an ELayoutError naming the line and what was expected.
namespace prop {

// The type is 64 bits wide, but the result fits in signed 32 bits; anything larger has thrown.
int64_t ExpectInt(const TLayoutValue& v, const std::string& property);
bool ExpectBool(const TLayoutValue& v, const std::string& property);
std::string ExpectString(const TLayoutValue& v, const std::string& property);
std::string ExpectIdent(const TLayoutValue& v, const std::string& property);
TColor ExpectColor(const TLayoutValue& v, const std::string& property);
std::vector<std::string> ExpectStrings(const TLayoutValue& v, const std::string& property);
// Must throw on every path: the Expect functions end in a call to it with no return behind.
[[noreturn]] void Fail(const TLayoutValue& v, const std::string& property, const std::string& expected);

// Holds pointers to the names and not copies, so they must outlive the table, as string literals
// do. The order is the one in which error messages list them.
template <class E>
using TEnumNames = std::vector<std::pair<const char*, E>>;

// Finds the value for a stored name; the first match wins. The list of accepted names is put
// together only on failure: with bsNone and bsSingle the message says "one of bsNone, bsSingle".
template <class E>
E ExpectEnum(const TLayoutValue& v, const std::string& property, const TEnumNames<E>& names)
{
    const std::string ident = ExpectIdent(v, property);
    for (const auto& [name, value] : names)
        if (ident == name)
            return value;
    std::string list;
    for (const auto& [name, value] : names)
        list += (list.empty() ? "" : ", ") + std::string(name);
    Fail(v, property, "one of " + list);
}

// Joins the values of the stored members into one byte: [akLeft, akTop] gives akLeft | akTop, a
// repeated member changes nothing and an empty set gives 0. The values must be separate bits
// within a byte, since the cast drops anything higher.
template <class E>
uint8_t ExpectSet(const TLayoutValue& v, const std::string& property, const TEnumNames<E>& names)
{
    // The message takes its example from the first entry, so the table must not be empty.
    if (v.kind != TLayoutValue::Set)
        Fail(v, property, "a set such as [" + std::string(names.front().first) + "]");
    uint8_t bits = 0;
    for (const std::string& item : v.Items) {
        bool found = false;
        for (const auto& [name, value] : names)
            if (item == name) {
                bits |= static_cast<uint8_t>(value);
                found = true;
            }
        // One unknown member rejects the whole set; the bits gathered so far are thrown away.
        if (!found)
            throw ELayoutError(v.Line, "'" + item + "' is not a member of " + property);
    }
    return bits;
}

// The base of the other helpers. The cast to T is unchecked, so the property may be registered
// only for T or classes derived from it; for another class the behaviour is undefined. The name is
// copied into the closure, which hands it to apply for error messages.
template <class T, class F>
TPropertyInfo Custom(const char* name, F apply)
{
    return {name, [apply, name = std::string(name)](TComponent* c, const TLayoutValue& v, TLayoutLoader& loader) {
                apply(static_cast<T*>(c), v, loader, name);
            }};
}

template <class T>
TPropertyInfo Bool(const char* name, void (T::*set)(bool))
{
    return Custom<T>(name, [set](T* t, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
        (t->*set)(ExpectBool(v, n));
    });
}

// V must be able to hold signed 32 bits, as that is the range ExpectInt lets through before the
// cast.
template <class T, class V>
TPropertyInfo Int(const char* name, void (T::*set)(V))
{
    return Custom<T>(name, [set](T* t, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
        (t->*set)(static_cast<V>(ExpectInt(v, n)));
    });
}

template <class T>
TPropertyInfo String(const char* name, void (T::*set)(const std::string&))
{
    return Custom<T>(name, [set](T* t, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
        (t->*set)(ExpectString(v, n));
    });
}

// A text the user sees, in the desktop's language: the layout keeps the English, asked with the
// layout's root as context and "Component.Property" as disambiguation (see platform/core/Translation.h).
std::string Translated(const TComponent* component, const TLayoutLoader& loader, const std::string& property,
                       const std::string& english);

// Like String, but the setter gets the translation. The component's name is part of the lookup, so
// it must be set before this property is applied.
template <class T>
TPropertyInfo Text(const char* name, void (T::*set)(const std::string&))
{
    return Custom<T>(name, [set](T* t, const TLayoutValue& v, TLayoutLoader& loader, const std::string& n) {
        (t->*set)(Translated(t, loader, n, ExpectString(v, n)));
    });
}

template <class T>
TPropertyInfo Color(const char* name, void (T::*set)(TColor))
{
    return Custom<T>(name, [set](T* t, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
        (t->*set)(ExpectColor(v, n));
    });
}

// The table is captured by value, so it may be written directly in the registration call and need
// not live on.
template <class T, class E>
TPropertyInfo Enum(const char* name, void (T::*set)(E), TEnumNames<E> names)
{
    return Custom<T>(name, [set, names](T* t, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
        (t->*set)(ExpectEnum(v, n, names));
    });
}

// E serves to look up the member names, while S is the setter's own set type, made from the byte
// of joined bits.
template <class T, class S, class E>
TPropertyInfo Set(const char* name, void (T::*set)(S), TEnumNames<E> names)
{
    return Custom<T>(name, [set, names](T* t, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
        (t->*set)(static_cast<S>(ExpectSet(v, n, names)));
    });
}

// A reference to another component of the layout, resolved once the whole layout is read.
template <class T, class R>
TPropertyInfo Ref(const char* name, void (T::*set)(R*))
{
    return Custom<T>(name, [set](T* t, const TLayoutValue& v, TLayoutLoader& loader, const std::string& n) {
        const std::string target = ExpectIdent(v, n);
        // Runs after this call has ended, so it holds copies of the line, the name and the target
        // instead of references. The pointer t is not owned: the component must still exist when
        // the references are resolved.
        loader.DeferReference(v.Line, n, target, [t, set, n, line = v.Line, target](TComponent* c) {
            R* r = dynamic_cast<R*>(c);
            // Tells two null results apart: a component of another class is an error, while a null
            // c is passed to the setter as null.
            if (c != nullptr && r == nullptr)
                throw ELayoutError(line, "'" + target + "' is of the wrong class for " + n);
            (t->*set)(r);
        });
    });
}

// An event bound to a handler of the layout's root, by name.
template <class T>
TPropertyInfo Event(const char* name, TNotifyEvent T::*member)
{
    // Writes the member directly, so a handler stored before is replaced.
    return Custom<T>(name, [member](T* t, const TLayoutValue& v, TLayoutLoader& loader, const std::string& n) {
        t->*member = loader.template Handler<TNotifyEvent>(ExpectIdent(v, n), v.Line);
    });
}

// An event of another type F.
template <class T, class F>
TPropertyInfo TypedEvent(const char* name, F T::*member)
{
    return Custom<T>(name, [member](T* t, const TLayoutValue& v, TLayoutLoader& loader, const std::string& n) {
        t->*member = loader.template Handler<F>(ExpectIdent(v, n), v.Line);
    });
}

// Stores the lines just as the layout has them; TextLines is the form that translates.
template <class T>
TPropertyInfo Strings(const char* name, TStrings& (T::*get)())
{
    return Custom<T>(name, [get](T* t, const TLayoutValue& v, TLayoutLoader&, const std::string& n) {
        (t->*get)().SetLines(ExpectStrings(v, n));
    });
}

// Lines the user sees or chooses from, each in the desktop's language; a list keeps its order, so
// a handler reading the chosen index is not touched by the words.
template <class T>
TPropertyInfo TextLines(const char* name, TStrings& (T::*get)())
{
    return Custom<T>(name, [get](T* t, const TLayoutValue& v, TLayoutLoader& loader, const std::string& n) {
        std::vector<std::string> lines = ExpectStrings(v, n);
        // These lines are a copy, so translating them in place leaves the parsed layout in
        // English.
        for (std::string& line : lines)
            line = Translated(t, loader, n, line);
        (t->*get)().SetLines(lines);
    });
}

} // namespace prop
