#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

// The family fontconfig gives for sans-serif text in a Chinese, Japanese or Korean translation
// ("ja", "zh_CN"...), so the Han characters take that language's shapes (a Japanese face draws some
// of them otherwise than a Chinese one); empty for other languages or where no installed font
// covers the language.
QString CjkFamilyFor(const std::string& language);

// The file and face index fontconfig has for the upright regular or bold face of `family`; nothing
// where it has no face of that family and weight (or only a variable font's instance).
struct TFaceFile {
    std::string Path;
    std::uint32_t Index = 0;
};
std::optional<TFaceFile> FaceFileOf(const QString& family, bool bold);
