#include "platform/qt/CjkFont.h"

#include <fontconfig/fontconfig.h>

#include <map>

namespace {

QString MatchCjkFamily(const std::string& fcLanguage)
{
    if (FcInit() == FcFalse)
        return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(fcLanguage.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    QString family;
    FcChar8* name = nullptr;
    FcLangSet* languages = nullptr;
    // fontconfig always answers some font: only one that covers the language will do.
    if (font != nullptr && FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
        FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(fcLanguage.c_str())) == FcLangEqual &&
        FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch)
        family = QString::fromUtf8(reinterpret_cast<const char*>(name));
    if (font != nullptr)
        FcPatternDestroy(font);
    FcPatternDestroy(pattern);
    return family;
}

} // namespace

QString CjkFamilyFor(const std::string& language)
{
    const std::string base = language.substr(0, language.find('_'));
    if (base != "ja" && base != "zh" && base != "ko")
        return {};
    // fontconfig's language tags: "zh-cn", "ja".
    std::string fcLanguage;
    for (char c : language)
        fcLanguage += c == '_' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    static std::map<std::string, QString> found;
    const auto known = found.find(fcLanguage);
    if (known != found.end())
        return known->second;
    return found[fcLanguage] = MatchCjkFamily(fcLanguage);
}
