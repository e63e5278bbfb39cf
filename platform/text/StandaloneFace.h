#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
class TStandaloneFace {
public:
    // The file's length, and the file written to `out` (Size() bytes): the unchanged tables are
    // copied once, from the original file, which must still be there.
    std::size_t Size() const;
    void CopyTo(char* out) const;
    std::string Bytes() const;

private:
    friend std::optional<TStandaloneFace> StandaloneFace(std::string_view, std::uint32_t, std::string_view,
                                                         std::span<const TCodeRange>);
    struct TPart {
        std::string_view Original;
        std::string Replaced; // where the table changes
    };
    std::string FDirectory;
    std::vector<TPart> FTables;
};
std::optional<TStandaloneFace> StandaloneFace(std::string_view file, std::uint32_t index, std::string_view familySuffix,
                                          std::span<const TCodeRange> unmapped);
