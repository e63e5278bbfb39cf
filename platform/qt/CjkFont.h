#pragma once

#include <QString>

#include <string>

// The family fontconfig gives for sans-serif text in a Chinese, Japanese or Korean translation
// ("ja", "zh_CN"...), so the Han characters take that language's shapes (a Japanese face draws some
// of them otherwise than a Chinese one); empty for other languages or where no installed font
// covers the language.
QString CjkFamilyFor(const std::string& language);
