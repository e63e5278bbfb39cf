/*
 * Asks fontconfig two questions: which family suits a CJK language, and which file holds a given
 * family's regular or bold face. Both build a pattern, let fontconfig complete it, take the best
 * match and then check that it really is what was asked for. An empty or absent result means that
 * no match passed the check.
 */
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
    // Both substitutions must come before the match: they apply the user's configuration and fill
    // in the defaults that FcFontMatch relies on.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    // Stays empty unless the checks below pass. FcLangEqual also refuses a font that has the
    // language only for another territory, such as zh-tw when zh-cn is asked for.
    QString family;
    FcChar8* name = nullptr;
    FcLangSet* languages = nullptr;
    // fontconfig always answers some font: only one that covers the language will do.
    if (font != nullptr && FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
        FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(fcLanguage.c_str())) == FcLangEqual &&
        FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch)
        family = QString::fromUtf8(reinterpret_cast<const char*>(name));
    // The name found points into this pattern, so it had to be copied into family before the
    // pattern is destroyed.
    if (font != nullptr)
        FcPatternDestroy(font);
    FcPatternDestroy(pattern);
    return family;
}

// A font can carry several family names, for instance one per language, so each is compared until
// the lookup runs out. The comparison is exact, including case.
bool HasFamily(FcPattern* font, const QByteArray& family)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (family == reinterpret_cast<const char*>(name))
            return true;
    return false;
}

} // namespace

QString CjkFamilyFor(const std::string& language)
{
    // "zh_CN" gives "zh"; without an underscore find returns npos and the whole string is kept.
    const std::string base = language.substr(0, language.find('_'));
    if (base != "ja" && base != "zh" && base != "ko")
        return {};
    // fontconfig's language tags: "zh-cn", "ja".
    std::string fcLanguage;
    // "zh_CN" becomes "zh-cn", which is also the key of the cache.
    for (char c : language)
        fcLanguage += c == '_' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // Empty answers are remembered too, so a font installed while the program runs is not noticed
    // for a language already asked about.
    static std::map<std::string, QString> found;
    const auto known = found.find(fcLanguage);
    if (known != found.end())
        return known->second;
    return found[fcLanguage] = MatchCjkFamily(fcLanguage);
}

std::optional<TFaceFile> FaceFileOf(const QString& family, bool bold)
{
    if (FcInit() == FcFalse)
        return std::nullopt;
    const QByteArray name = family.toUtf8();
    const int weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    // Filled from strings owned by the matched pattern, which are copied into the TFaceFile before
    // the pattern is destroyed.
    std::optional<TFaceFile> face;
    FcChar8* path = nullptr;
    int index = 0;
    int found = 0;
    // fontconfig always answers some font: only this family's face of this weight will do, and a
    // variable font's named instance (an index above 0xFFFF) is not a face of a file.
    if (font != nullptr && HasFamily(font, name) && FcPatternGetInteger(font, FC_WEIGHT, 0, &found) == FcResultMatch &&
        found == weight && FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch && index >= 0 && index <= 0xFFFF)
        face = TFaceFile{reinterpret_cast<const char*>(path), static_cast<std::uint32_t>(index)};
    if (font != nullptr)
        FcPatternDestroy(font);
    FcPatternDestroy(pattern);
    return face;
}
