/*
 * Rebuilds one face of a TrueType or OpenType file, or of a collection, as a font file of its own,
 * with a suffix on its family names and chosen code points taken out of its character map.
 * StandaloneFace walks the table directory, has CharacterMap and Names write new "cmap" and "name"
 * tables, and takes the other tables as they are. Size and CopyTo then lay the tables out by the
 * padding rule the directory's offsets were computed with, so the three must change together.
 * Reads go through TReader, whose TUnreadable ends as an empty result in StandaloneFace.
 */
#include "platform/text/StandaloneFace.h"

#include <algorithm>
#include <vector>

namespace {

// Any read outside the data or value the format forbids: the face is not one we can read.
struct TUnreadable {};

// Packs a four-letter literal the way U32 reads a tag from the file, first letter highest: "cmap"
// gives 0x636D6170. The array of five counts the terminator, so a literal of another length does
// not compile.
std::uint32_t Tag(const char (&name)[5])
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[3]));
}

// Big-endian reads at offsets taken from the file. All of them end in Bytes, so an offset needs no
// check of its own before it is used.
class TReader {
public:
    explicit TReader(std::string_view data) : FData(data) {}

    std::uint32_t U8(std::size_t at) const { return static_cast<unsigned char>(Bytes(at, 1)[0]); }
    std::uint32_t U16(std::size_t at) const { return U8(at) << 8 | U8(at + 1); }
    std::uint32_t U32(std::size_t at) const { return U16(at) << 16 | U16(at + 2); }
    std::string_view Bytes(std::size_t at, std::size_t length) const
    {
        // The order matters: once `at` is known to be within the data the subtraction cannot wrap,
        // whereas `at + length` could overflow and pass.
        if (at > FData.size() || length > FData.size() - at)
            throw TUnreadable{};
        return FData.substr(at, length);
    }

private:
    std::string_view FData;
};

// Writes the low 16 bits, high byte first; anything above them is dropped silently, so limits have
// to be checked before the call.
void Put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value >> 8 & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value >> 16);
    Put16(out, value & 0xFFFF);
}

// Sums the table as big-endian 32-bit words, modulo 2^32. A short last word counts as if filled
// with zeros, which matches the padding CopyTo writes: the bytes 00 00 00 01 02 give 1 +
// 0x02000000 = 0x02000001.
std::uint32_t Checksum(std::string_view table)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < table.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t j = 0; j < 4; ++j)
            word = word << 8 | (i + j < table.size() ? static_cast<unsigned char>(table[i + j]) : 0u);
        sum += word;
    }
    return sum;
}

// A run of code points mapped to consecutive glyphs.
struct TGroup {
    std::uint32_t First;
    // Inclusive. A code point's glyph is Glyph + (code - First).
    std::uint32_t Last;
    std::uint32_t Glyph; // the glyph of First
};

// Reads a format 12 subtable: a 16-byte header, then 12 bytes for each group.
std::vector<TGroup> ReadSegmentedCoverage(const TReader& cmap, std::size_t at)
{
    const std::uint32_t length = cmap.U32(at + 4);
    const std::uint32_t count = cmap.U32(at + 12);
    // The test against 16 comes first because the subtraction would wrap below it. Dividing the
    // length, rather than multiplying the count, keeps a huge count from overflowing: a length of
    // 40 allows (40 - 16) / 12 = 2 groups.
    if (length < 16 || (length - 16) / 12 < count)
        throw TUnreadable{};
    cmap.Bytes(at, length); // all there, before room is made for its groups
    std::vector<TGroup> groups;
    groups.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t group = at + 16 + std::size_t{12} * i;
        const TGroup g{cmap.U32(group), cmap.U32(group + 4), cmap.U32(group + 8)};
        // The upper limit also means that the `Last + 1` computed in Without cannot wrap.
        if (g.Last < g.First || g.Last > 0x10FFFF)
            throw TUnreadable{};
        groups.push_back(g);
    }
    return groups;
}

// Reads a format 4 subtable, four parallel arrays of 16-bit values, and turns its segments into
// groups by looking up each code point and joining the runs again.
std::vector<TGroup> ReadSegmentMapping(const TReader& cmap, std::size_t at)
{
    // The field holds twice the number of segments.
    const std::size_t segments = cmap.U16(at + 6) / 2;
    const std::size_t ends = at + 14;
    // The extra 2 skips a padding word between the end codes and the start codes.
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t rangeOffsets = deltas + 2 * segments;
    std::vector<TGroup> groups;
    std::uint32_t next = 0; // segments come in order and apart: each code point is read once
    for (std::size_t s = 0; s < segments; ++s) {
        const std::uint32_t first = cmap.U16(starts + 2 * s);
        const std::uint32_t last = cmap.U16(ends + 2 * s);
        const std::uint32_t delta = cmap.U16(deltas + 2 * s);
        const std::uint32_t rangeOffset = cmap.U16(rangeOffsets + 2 * s);
        // Since segments must ascend without overlap, the inner loop runs at most 65536 times in
        // total, however many segments the table claims. After a segment ending at 0xFFFF `next`
        // is 0x10000, so another segment is refused.
        if (first < next || last < first)
            throw TUnreadable{};
        next = last + 1;
        for (std::uint32_t code = first; code <= last; ++code) {
            std::uint32_t glyph = 0;
            if (rangeOffset == 0) {
                // The delta works modulo 65536 and so can count down: code 0x41 with delta 0xFFE0
                // gives glyph 0x21.
                glyph = (code + delta) & 0xFFFF;
            } else {
                // The range offset is counted from the position of its own entry in the array, not
                // from the start of the subtable. A zero found there means no glyph, so the delta
                // is not added to it.
                glyph = cmap.U16(rangeOffsets + 2 * s + rangeOffset + 2 * (code - first));
                if (glyph != 0)
                    glyph = (glyph + delta) & 0xFFFF;
            }
            // Glyph 0 is the missing glyph; leaving the code point out of the groups says the
            // same.
            if (glyph == 0)
                continue;
            if (!groups.empty() && groups.back().Last + 1 == code &&
                groups.back().Glyph + (code - groups.back().First) == glyph)
                groups.back().Last = code;
            else
                groups.push_back({code, code, glyph});
        }
    }
    return groups;
}

// The groups without the code points of `unmapped`, sorted, with neighbours joined.
std::vector<TGroup> Without(std::vector<TGroup> groups, std::span<const TCodeRange> unmapped)
{
    // Both the overlap test and the joining below look only at the last group kept, so they depend
    // on this order.
    std::sort(groups.begin(), groups.end(), [](const TGroup& a, const TGroup& b) { return a.First < b.First; });
    std::vector<TGroup> kept;
    for (const TGroup& group : groups) {
        if (!kept.empty() && group.First <= kept.back().Last)
            throw TUnreadable{}; // overlapping groups: which glyph a code point has is unclear
        // Each range is cut out of what the earlier ranges left, so ranges may overlap or come in
        // any order. Cutting 13-15 out of the group 10-20 with glyph 100 leaves 10-12 with glyph
        // 100 and 16-20 with glyph 106.
        std::vector<TGroup> pieces{group};
        for (const TCodeRange& range : unmapped) {
            std::vector<TGroup> cut;
            for (const TGroup& piece : pieces) {
                if (range.Last < piece.First || range.First > piece.Last) {
                    cut.push_back(piece);
                    continue;
                }
                // A piece survives on either side only if something is left there; the same tests
                // keep `range.First - 1` and `range.Last + 1` from wrapping.
                if (piece.First < range.First)
                    cut.push_back({piece.First, range.First - 1, piece.Glyph});
                if (range.Last < piece.Last)
                    cut.push_back({range.Last + 1, piece.Last, piece.Glyph + (range.Last + 1 - piece.First)});
            }
            pieces = std::move(cut);
        }
        for (const TGroup& piece : pieces) {
            if (!kept.empty() && kept.back().Last + 1 == piece.First &&
                kept.back().Glyph + (piece.First - kept.back().First) == piece.Glyph)
                kept.back().Last = piece.Last;
            else
                kept.push_back(piece);
        }
    }
    return kept;
}

// Writes a new table with a single format 12 mapping and, if the original has them, its variation
// sequences copied unchanged; `unmapped` is not applied to those. Other subtables are dropped.
std::string CharacterMap(std::string_view table, std::span<const TCodeRange> unmapped)
{
    const TReader cmap(table);
    const std::uint32_t count = cmap.U16(2);
    // Zero stands for "not found" here and in `bmp`; the first suitable subtable of each kind is
    // used.
    std::size_t full = 0;       // a segmented-coverage subtable of Unicode
    std::size_t bmp = 0;        // a segment mapping of Unicode's first plane
    std::string_view sequences; // the Unicode variation sequences
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t record = 4 + std::size_t{8} * i;
        const std::uint32_t platform = cmap.U16(record);
        const std::uint32_t encoding = cmap.U16(record + 2);
        const std::size_t at = cmap.U32(record + 4);
        const std::uint32_t format = cmap.U16(at);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (unicode && format == 12 && full == 0)
            full = at;
        else if (unicode && format == 4 && bmp == 0)
            bmp = at;
        else if (platform == 0 && encoding == 5 && format == 14)
            sequences = cmap.Bytes(at, cmap.U32(at + 2));
    }
    if (full == 0 && bmp == 0)
        throw TUnreadable{};
    // The format 12 subtable is preferred because format 4 cannot hold code points above 0xFFFF.
    const std::vector<TGroup> groups =
        Without(full != 0 ? ReadSegmentedCoverage(cmap, full) : ReadSegmentMapping(cmap, bmp), unmapped);

    std::string mapping;
    Put16(mapping, 12);
    Put16(mapping, 0);
    // The length includes the 16-byte header: two groups give 40. With no groups left the mapping
    // is just the header.
    Put32(mapping, static_cast<std::uint32_t>(16 + 12 * groups.size()));
    Put32(mapping, 0);
    Put32(mapping, static_cast<std::uint32_t>(groups.size()));
    for (const TGroup& group : groups) {
        Put32(mapping, group.First);
        Put32(mapping, group.Last);
        Put32(mapping, group.Glyph);
    }
    // Encoding records in the order of (platform, encoding): Unicode's variation sequences, then
    // Windows' full Unicode.
    const std::uint32_t records = sequences.empty() ? 1 : 2;
    std::string out;
    Put16(out, 0);
    Put16(out, records);
    // Offsets count from the start of the table. The mapping follows the records, at 12 or 20, and
    // the sequences follow the mapping, so the appends at the end must keep that order.
    const std::uint32_t first = 4 + 8 * records;
    if (!sequences.empty()) {
        Put16(out, 0);
        Put16(out, 5);
        Put32(out, first + static_cast<std::uint32_t>(mapping.size()));
    }
    Put16(out, 3);
    Put16(out, 10);
    Put32(out, first);
    out += mapping;
    out += sequences;
    return out;
}

// Rebuilds the table with the same records in the same order, but with the strings stored afresh,
// because a longer string moves those behind it. Records that shared a string each get their own
// copy.
std::string Names(std::string_view table, std::string_view suffix)
{
    const TReader name(table);
    const std::uint32_t format = name.U16(0);
    const std::uint32_t count = name.U16(2);
    const std::size_t storage = name.U16(4);
    if (format > 1)
        throw TUnreadable{};
    const std::size_t languageTagsAt = 6 + std::size_t{12} * count;
    const std::uint32_t languageTags = format == 1 ? name.U16(languageTagsAt) : 0;
    // The number of records and language tags does not change, so this size also serves as the
    // string storage offset of the new table.
    const std::size_t header = languageTagsAt + (format == 1 ? 2 + std::size_t{4} * languageTags : 0);

    std::string records;
    std::string strings;
    // Returns the offset at which the text was put. Offsets are 16-bit fields, hence the limit on
    // the whole storage.
    auto store = [&strings](std::string_view text) {
        if (strings.size() + text.size() > 0xFFFF)
            throw TUnreadable{};
        const auto at = static_cast<std::uint32_t>(strings.size());
        strings += text;
        return at;
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t record = 6 + std::size_t{12} * i;
        const std::uint32_t platform = name.U16(record);
        const std::uint32_t nameId = name.U16(record + 6);
        std::string text(name.Bytes(storage + name.U16(record + 10), name.U16(record + 8)));
        // The family names: legacy, typographic and WWS, and the full name.
        if (nameId == 1 || nameId == 4 || nameId == 16 || nameId == 21) {
            // The suffix is added byte by byte, so it has to be ASCII: "A" becomes 00 41 in a
            // UTF-16BE record and 41 in the others.
            for (char c : suffix) {
                if (platform == 0 || platform == 3)
                    text += '\0'; // UTF-16BE
                text += c;
            }
        }
        if (text.size() > 0xFFFF)
            throw TUnreadable{};
        // Platform, encoding, language and name ID are carried over as they are.
        for (std::size_t field = 0; field < 4; ++field)
            Put16(records, name.U16(record + 2 * field));
        Put16(records, static_cast<std::uint32_t>(text.size()));
        Put16(records, store(text));
    }
    // Format 1 language tags keep their strings in the same storage, so they need new offsets too.
    // Records refer to a tag by its index, so the order must stay.
    std::string tags;
    for (std::uint32_t i = 0; i < languageTags; ++i) {
        const std::size_t tag = languageTagsAt + 2 + std::size_t{4} * i;
        const std::string_view text = name.Bytes(storage + name.U16(tag + 2), name.U16(tag));
        Put16(tags, static_cast<std::uint32_t>(text.size()));
        Put16(tags, store(text));
    }
    std::string out;
    Put16(out, format);
    Put16(out, count);
    Put16(out, static_cast<std::uint32_t>(header));
    out += records;
    if (format == 1) {
        Put16(out, languageTags);
        out += tags;
    }
    return out + strings;
}

} // namespace

std::size_t TStandaloneFace::Size() const
{
    // An empty Replaced means the table is unchanged. That works because CharacterMap and Names
    // return at least a header, never an empty string.
    std::size_t size = FDirectory.size();
    for (const TPart& table : FTables)
        size += ((table.Replaced.empty() ? table.Original : table.Replaced).size() + 3) / 4 * 4;
    return size;
}

// `out` must have room for Size() bytes; nothing is checked here.
void TStandaloneFace::CopyTo(char* out) const
{
    out = std::copy(FDirectory.begin(), FDirectory.end(), out);
    for (const TPart& table : FTables) {
        const std::string_view data = table.Replaced.empty() ? table.Original : std::string_view(table.Replaced);
        out = std::copy(data.begin(), data.end(), out);
        // The outer remainder turns a padding of 4 into 0: 5 bytes get 3 zeros, 8 bytes get none.
        out = std::fill_n(out, (4 - data.size() % 4) % 4, '\0');
    }
}

std::string TStandaloneFace::Bytes() const
{
    std::string bytes(Size(), '\0');
    CopyTo(bytes.data());
    return bytes;
}

// Returns nothing if the index is out of range, the version is not a known one, a read fails, or
// the face lacks a "cmap" or "name" table.
std::optional<TStandaloneFace> StandaloneFace(std::string_view file, std::uint32_t index, std::string_view familySuffix,
                                              std::span<const TCodeRange> unmapped)
{
    try {
        const TReader data(file);
        std::size_t face = 0;
        // A collection has its number of faces at 8 and their offsets from 12 on, so face 2 is
        // found through the value at 20. A plain font file has face 0 only.
        if (data.U32(0) == Tag("ttcf")) {
            if (index >= data.U32(8))
                return std::nullopt;
            face = data.U32(12 + std::size_t{4} * index);
        } else if (index != 0) {
            return std::nullopt;
        }
        const std::uint32_t version = data.U32(face);
        if (version != 0x00010000 && version != Tag("OTTO") && version != Tag("true"))
            return std::nullopt;
        const std::uint32_t count = data.U16(face + 4);
        TStandaloneFace standalone;
        // The directory as the original's (its order, its search fields), the tables each on a
        // four-byte boundary after it.
        standalone.FDirectory = data.Bytes(face, 12);
        // Where the next table will go, counted from the start of the new file: with 10 tables the
        // first is at 172. The 12 copied bytes include the table count, so the loop must write an
        // entry for each table.
        std::size_t at = 12 + std::size_t{16} * count;
        bool mapped = false;
        bool named = false;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t entry = face + 12 + std::size_t{16} * i;
            const std::uint32_t tag = data.U32(entry);
            // Table offsets count from the start of the file, even in a collection, so `face` is
            // not added.
            TStandaloneFace::TPart table{data.Bytes(data.U32(entry + 8), data.U32(entry + 12)), {}};
            std::uint32_t checksum = data.U32(entry + 4);
            if (tag == Tag("cmap")) {
                table.Replaced = CharacterMap(table.Original, unmapped);
                mapped = true;
            } else if (tag == Tag("name")) {
                table.Replaced = Names(table.Original, familySuffix);
                named = true;
            }
            const std::size_t size = table.Replaced.empty() ? table.Original.size() : table.Replaced.size();
            if (!table.Replaced.empty())
                checksum = Checksum(table.Replaced);
            Put32(standalone.FDirectory, tag);
            Put32(standalone.FDirectory, checksum);
            Put32(standalone.FDirectory, static_cast<std::uint32_t>(at));
            Put32(standalone.FDirectory, static_cast<std::uint32_t>(size));
            // Advances by the padded size, while the directory entry holds the unpadded one.
            at += (size + 3) / 4 * 4;
            // Directory offsets are 32 bits wide; checking here means the next entry's offset
            // fits.
            if (at > 0xFFFFFFFFu)
                return std::nullopt;
            standalone.FTables.push_back(std::move(table));
        }
        if (!mapped || !named)
            return std::nullopt;
        return standalone;
    } catch (const TUnreadable&) {
        return std::nullopt;
    }
}
