#pragma once

#include <string>

// Appends one code point as UTF-8; surrogates and values past U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

// The value of a hexadecimal digit, or -1.
int HexDigitValue(char c);
