/*
 * Checks parsed layout values against what a property expects and returns them as plain C++
 * values. A value of the wrong kind goes to Fail, which throws an error with the line, the
 * property, the expected form and what was found; numbers out of range throw their own error.
 * Names are compared exactly, case included. Text for the user is checked first and then passed to
 * Translated, which looks it up by layout, component and property.
 */
#include "platform/layout/Properties.h"

#include <cstdint>
#include <utility>

#include "platform/core/Component.h"

namespace prop {

namespace {

// Built on first use and shared by reference afterwards. A colour constant that is not in this
// table can be stored only as a number, since ExpectColor refuses its name.
const std::vector<std::pair<const char*, TColor>>& ColorNames()
{
    static const std::vector<std::pair<const char*, TColor>> names = {
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
        {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
        {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
        {"clNone", clNone}, {"clDefault", clDefault}, {"clBtnFace", clBtnFace}, {"clWindow", clWindow},
        {"clWindowText", clWindowText}, {"clBtnText", clBtnText}, {"clBtnShadow", clBtnShadow},
        {"clBtnHighlight", clBtnHighlight}, {"clHighlight", clHighlight},
        {"clHighlightText", clHighlightText},
    };
    return names;
}

// Wording for the kind that was found, made to follow "not" in Fail's message. Kinds without a
// case of their own are called a list.
const char* KindName(TLayoutValue::Kind kind)
{
    switch (kind) {
    case TLayoutValue::Integer:
        return "a number";
    case TLayoutValue::Float:
        return "a decimal number";
    case TLayoutValue::String:
        return "a string";
    case TLayoutValue::Identifier:
        return "a name";
    case TLayoutValue::Set:
        return "a set";
    case TLayoutValue::StringList:
        return "a list of strings";
    case TLayoutValue::Binary:
        return "binary data";
    default:
        return "a list";
    }
}

} // namespace

std::string Translated(const TComponent* component, const TLayoutLoader& loader, const std::string& property,
                       const std::string& english)
{
    if (english.empty())
        return english;
    // "Lines.Strings" and "Items.Strings" are known to translators as Lines and Items.
    std::string shortProperty = property;
    // For a component Memo1, Lines.Strings is cut to Lines and asked as Memo1.Lines. All lines of
    // one list share that key, so only their English tells them apart.
    if (const auto dot = shortProperty.find(".Strings"); dot != std::string::npos)
        shortProperty.erase(dot);
    return Tr(loader.Root()->Name(), english, component->Name() + "." + shortProperty);
}

void Fail(const TLayoutValue& v, const std::string& property, const std::string& expected)
{
    // A name is quoted instead of described, so a misspelling shows in the message: property
    // Visible expects True or False, not 'Yes'.
    std::string got = KindName(v.kind);
    if (v.kind == TLayoutValue::Identifier)
        got = "'" + v.Str + "'";
    throw ELayoutError(v.Line, "property " + property + " expects " + expected + ", not " + got);
}

int64_t ExpectInt(const TLayoutValue& v, const std::string& property)
{
    if (v.kind != TLayoutValue::Integer)
        Fail(v, property, "a whole number");
    // Keeps the result within signed 32 bits, so callers may cast it to int without loss:
    // 2147483647 passes, 2147483648 throws.
    if (v.Int < INT32_MIN || v.Int > INT32_MAX)
        throw ELayoutError(v.Line, "property " + property + ": " + std::to_string(v.Int) + " is out of range");
    return v.Int;
}

// Only the exact spellings count: true in lower case ends in Fail, as does the number 1.
bool ExpectBool(const TLayoutValue& v, const std::string& property)
{
    if (v.kind == TLayoutValue::Identifier) {
        if (v.Str == "True")
            return true;
        if (v.Str == "False")
            return false;
    }
    Fail(v, property, "True or False");
}

std::string ExpectString(const TLayoutValue& v, const std::string& property)
{
    if (v.kind != TLayoutValue::String)
        Fail(v, property, "a quoted string");
    return v.Str;
}

std::string ExpectIdent(const TLayoutValue& v, const std::string& property)
{
    if (v.kind != TLayoutValue::Identifier)
        Fail(v, property, "a name");
    return v.Str;
}

TColor ExpectColor(const TLayoutValue& v, const std::string& property)
{
    // Colours are 32-bit: written signed (system colours are negative) or as unsigned hex.
    if (v.kind == TLayoutValue::Integer) {
        // The range joins the signed and the unsigned 32-bit ones, so both spellings of a colour
        // pass. -16777201 and 4278190095 (hex FF00000F) become the same 32 bits in the cast below.
        if (v.Int < INT32_MIN || v.Int > static_cast<int64_t>(UINT32_MAX))
            throw ELayoutError(v.Line, "property " + property + ": " + std::to_string(v.Int) + " is out of range");
        return static_cast<TColor>(static_cast<uint32_t>(v.Int));
    }
    if (v.kind == TLayoutValue::Identifier)
        for (const auto& [name, color] : ColorNames())
            if (v.Str == name)
                return color;
    Fail(v, property, "a colour (a number or a name such as clWhite)");
}

std::vector<std::string> ExpectStrings(const TLayoutValue& v, const std::string& property)
{
    // A single quoted string is not taken as a list of one line; a list without items gives an
    // empty vector.
    if (v.kind != TLayoutValue::StringList)
        Fail(v, property, "a list of strings in parentheses");
    return v.Items;
}

} // namespace prop
