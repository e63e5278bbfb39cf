#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A range of Unicode code points, both ends included.
struct TCodeRange {
    std::uint32_t First = 0;
    std::uint32_t Last = 0;
};

// One face of an OpenType or TrueType file (a single font, or face `index` of a collection) made a
// font file of its own: the same tables, except that its character map maps no code point of
// `unmapped` (its Unicode mapping written as one segmented-coverage subtable, the variation
// sequences kept), and its family names carry `familySuffix`, so it can be installed beside the
// face it was made from. Glyphs, metrics and layout tables are the original's byte for byte.
// Answers nothing where the data is not a face it can read (truncated, out of range, a character
// map without a Unicode subtable it knows); it never throws.
std::optional<std::string> StandaloneFace(std::string_view file, std::uint32_t index, std::string_view familySuffix,
                                          std::span<const TCodeRange> unmapped);
