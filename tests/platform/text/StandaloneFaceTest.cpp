/*
 * Builds small font files in memory, lets StandaloneFace write one face of them as a font of its
 * own, and reads the result back. The builders work from the inside out: character map subtables
 * and names become tables, and tables become a font or a collection with offsets counted from the
 * start of the file. The readers go the other way, from the table directory to a table and on to
 * the glyph of a code point. The tests expect the radicals to lose their glyphs, the family names
 * to take a suffix and the other tables to stay as they were. Files that cannot be read must give
 * no face at all.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/StandaloneFace.h"

namespace {

// Both ends belong to the range. IsRadical repeats these bounds, so the two have to change
// together.
const TCodeRange Radicals[] = {{0x2E80, 0x2FDF}};

// Font files store numbers with the high byte first, whatever the machine's own order. Bits above
// the sixteenth are cut off.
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

// at() throws on a position past the end, so a file that is too short fails the test and is not
// read beyond its data. The casts keep bytes from 0x80 up from turning negative.
std::uint32_t Get16(const std::string& data, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(data.at(at))) << 8 |
           static_cast<unsigned char>(data.at(at + 1));
}

std::uint32_t Get32(const std::string& data, std::size_t at)
{
    return Get16(data, at) << 16 | Get16(data, at + 2);
}

using TTables = std::vector<std::pair<std::string, std::string>>; // tag, contents, in tag order

// The offset table and directory of a face whose tables start at `at`, and the tables.
std::pair<std::string, std::string> Face(const TTables& tables, std::size_t at)
{
    std::string directory;
    std::string data;
    Put32(directory, 0x00010000);
    Put16(directory, static_cast<std::uint32_t>(tables.size()));
    // The three search fields, like the checksums further down, are left zero in these fonts.
    Put16(directory, 0);
    Put16(directory, 0);
    Put16(directory, 0);
    // From here on `at` is where the first table's contents begin, behind a 12-byte header and 16
    // bytes per table. Four tables in a face at 0 give 76.
    at += 12 + 16 * tables.size();
    for (const auto& [tag, contents] : tables) {
        directory += tag;
        Put32(directory, 0);
        Put32(directory, static_cast<std::uint32_t>(at + data.size()));
        Put32(directory, static_cast<std::uint32_t>(contents.size()));
        data += contents;
        // Pads to a multiple of four. The outer remainder avoids four needless bytes when the data
        // is already aligned. Five bytes of contents get three zeros, while the length in the
        // directory stays 5.
        data.append((4 - data.size() % 4) % 4, '\0');
    }
    return {directory, data};
}

std::string Font(const TTables& tables)
{
    const auto [directory, data] = Face(tables, 0);
    return directory + data;
}

std::string Collection(const std::vector<TTables>& faces)
{
    std::string out = "ttcf";
    Put32(out, 0x00010000);
    Put32(out, static_cast<std::uint32_t>(faces.size()));
    // The first face follows a 12-byte header and one 4-byte offset per face, so with two faces it
    // starts at 20. Table offsets inside a face also count from the start of the file, which is
    // why Face is told its position.
    std::size_t at = 12 + 4 * faces.size();
    std::string rest;
    for (const TTables& tables : faces) {
        Put32(out, static_cast<std::uint32_t>(at + rest.size()));
        const auto [directory, data] = Face(tables, at + rest.size());
        rest += directory + data;
    }
    return out + rest;
}

// First and Last both belong to the group. First gets Glyph and the codes after it count up from
// there.
struct TGroup {
    std::uint32_t First;
    std::uint32_t Last;
    std::uint32_t Glyph;
};

// Writes a format 12 subtable: a 16-byte header, with the total length at byte 4 and the number of
// groups at byte 12, then 12 bytes per group. The groups are written as given, unsorted and
// unchecked, so that tests can also make invalid ones.
std::string SegmentedCoverage(const std::vector<TGroup>& groups)
{
    std::string out;
    Put16(out, 12);
    Put16(out, 0);
    Put32(out, static_cast<std::uint32_t>(16 + 12 * groups.size()));
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(groups.size()));
    for (const TGroup& g : groups) {
        Put32(out, g.First);
        Put32(out, g.Last);
        Put32(out, g.Glyph);
    }
    return out;
}

// A segment of a format 4 subtable: mapped by a delta, or glyph by glyph where `glyphs` is given.
struct TSegment {
    std::uint32_t First;
    std::uint32_t Last;
    // Added modulo 65536, to the code itself or, where Glyphs is given, to the glyph listed there
    // unless that is 0.
    std::uint32_t Delta;
    // If not empty, it needs one entry for each code from First to Last.
    std::vector<std::uint32_t> Glyphs;
};

std::string SegmentMapping(std::vector<TSegment> segments)
{
    // Format 4 requires a last segment that ends at 0xFFFF. Its delta of 1 makes 0xFFFF wrap to
    // glyph 0, so it maps nothing. The vector is taken by value because of this addition.
    segments.push_back({0xFFFF, 0xFFFF, 1, {}});
    const auto count = static_cast<std::uint32_t>(segments.size());
    std::string ends, starts, deltas, offsets, glyphs;
    for (std::uint32_t s = 0; s < count; ++s) {
        Put16(ends, segments[s].Last);
        Put16(starts, segments[s].First);
        Put16(deltas, segments[s].Delta);
        if (segments[s].Glyphs.empty()) {
            Put16(offsets, 0);
        } else {
            // From this entry of the offsets to the segment's first glyph.
            Put16(offsets, 2 * (count - s) + static_cast<std::uint32_t>(glyphs.size()));
            for (std::uint32_t g : segments[s].Glyphs)
                Put16(glyphs, g);
        }
    }
    std::string out;
    Put16(out, 4);
    // The 16 are the seven header fields and the two zero bytes between the ends and the starts.
    // Each segment then takes 8 bytes, two in each of the four arrays.
    Put16(out, static_cast<std::uint32_t>(16 + 8 * count + glyphs.size()));
    Put16(out, 0);
    Put16(out, 2 * count);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, 0);
    return out + ends + std::string(2, '\0') + starts + deltas + offsets + glyphs;
}

// Variation sequences: only their bytes matter here.
std::string VariationSequences()
{
    std::string out;
    Put16(out, 14);
    // The length counts the whole subtable: 2 + 4 + 4 bytes of header and the 11 bytes below.
    Put32(out, 21);
    Put32(out, 1);
    out += std::string("\x0E\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00", 11);
    return out;
}

std::string CharacterMap(const std::vector<std::tuple<std::uint32_t, std::uint32_t, std::string>>& subtables)
{
    std::string out;
    Put16(out, 0);
    Put16(out, static_cast<std::uint32_t>(subtables.size()));
    std::string data;
    for (const auto& [platform, encoding, subtable] : subtables) {
        Put16(out, platform);
        Put16(out, encoding);
        // Offsets count from the start of this table, behind 4 bytes of header and 8 per record.
        // Of two subtables, the first is at 20.
        Put32(out, static_cast<std::uint32_t>(4 + 8 * subtables.size() + data.size()));
        data += subtable;
    }
    return out + data;
}

struct TName {
    std::uint32_t Platform;
    std::uint32_t Id;
    std::string Text; // ASCII, written as the platform writes it
};

// Big-endian UTF-16, in which an ASCII character is a zero byte followed by the character.
std::string Utf16(const std::string& ascii)
{
    std::string out;
    for (char c : ascii) {
        out += '\0';
        out += c;
    }
    return out;
}

std::string Names(const std::vector<TName>& names)
{
    std::string out;
    std::string storage;
    Put16(out, 0);
    Put16(out, static_cast<std::uint32_t>(names.size()));
    Put16(out, static_cast<std::uint32_t>(6 + 12 * names.size()));
    for (const TName& name : names) {
        // Platform 3 is Windows, whose names are UTF-16. The lengths and offsets below therefore
        // count the encoded bytes, and the offsets start at the storage behind the records.
        const std::string text = name.Platform == 3 ? Utf16(name.Text) : name.Text;
        Put16(out, name.Platform);
        Put16(out, name.Platform == 3 ? 1 : 0);
        Put16(out, name.Platform == 3 ? 0x409 : 0);
        Put16(out, name.Id);
        Put16(out, static_cast<std::uint32_t>(text.size()));
        Put16(out, static_cast<std::uint32_t>(storage.size()));
        storage += text;
    }
    return out + storage;
}

// In the OpenType numbering, 1 is the family, 2 the style, 4 the full name, 6 the PostScript name
// and 16 the typographic family. The suffix test expects its results in this order.
const std::vector<TName> FamilyNames = {
    {1, 1, "Han"}, {1, 2, "Bold"}, {3, 1, "Han"}, {3, 2, "Bold"}, {3, 4, "Han Bold"}, {3, 6, "Han-Bold"}, {3, 16, "Han"},
};

// The tables of a face, in tag order, with the given character map.
TTables Tables(const std::string& cmap)
{
    // The glyf and head contents are filler to compare after copying. Five bytes of glyf make
    // padding necessary.
    return {{"cmap", cmap}, {"glyf", "\x01\x02\x03\x04\x05"}, {"head", std::string(54, '\x07')}, {"name", Names(FamilyNames)}};
}

// The tables of a written face, by tag; each within the file and on a four-byte boundary.
std::map<std::string, std::string> TablesOf(const std::string& face)
{
    std::map<std::string, std::string> tables;
    const std::uint32_t count = Get16(face, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        // In a 16-byte directory entry the tag comes first, the offset stands at byte 8 and the
        // length at byte 12.
        const std::size_t entry = 12 + 16 * i;
        const std::uint32_t at = Get32(face, entry + 8);
        const std::uint32_t length = Get32(face, entry + 12);
        EXPECT_EQ(at % 4, 0u);
        EXPECT_LE(at + length, face.size());
        tables[face.substr(entry, 4)] = face.substr(at, length);
    }
    return tables;
}

// The glyph a written face's Windows full-Unicode subtable gives `code`, as a font reader finds it.
std::uint32_t GlyphOf(const std::string& cmap, std::uint32_t code)
{
    const std::uint32_t count = Get16(cmap, 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Platform 3 with encoding 10 is the full-Unicode map for Windows. Other subtables are
        // passed over.
        if (Get16(cmap, 4 + 8 * i) != 3 || Get16(cmap, 6 + 8 * i) != 10)
            continue;
        const std::uint32_t at = Get32(cmap, 8 + 8 * i);
        EXPECT_EQ(Get16(cmap, at), 12u);
        const std::uint32_t groups = Get32(cmap, at + 12);
        for (std::uint32_t g = 0; g < groups; ++g) {
            const std::size_t group = at + 16 + 12 * g;
            if (Get32(cmap, group) <= code && code <= Get32(cmap, group + 4))
                return Get32(cmap, group + 8) + code - Get32(cmap, group);
        }
        // Glyph 0 is the missing glyph, so a code in no group and a code whose glyph was removed
        // look the same.
        return 0;
    }
    ADD_FAILURE() << "no Windows full-Unicode subtable";
    return 0;
}

std::string Written(const std::string& file, std::uint32_t index = 0)
{
    const std::optional<TStandaloneFace> face = StandaloneFace(file, index, " Sheet", Radicals);
    EXPECT_TRUE(face.has_value());
    // Without a face the result is empty, and the readers' at() then throws, which ends the test
    // as failed.
    return face ? face->Bytes() : std::string();
}

bool IsRadical(std::uint32_t code)
{
    return code >= 0x2E80 && code <= 0x2FDF;
}

TEST(StandaloneFace, EveryCodePointKeepsItsGlyphButTheRadicals)
{
    // Groups before, across the start of, within, across the end of and after the radical blocks.
    const std::vector<TGroup> groups = {{0x41, 0x43, 10},       {0x2E70, 0x2E90, 100}, {0x2F00, 0x2F10, 200},
                                        {0x2FD0, 0x2FE5, 300},  {0x4E00, 0x4E05, 400}, {0x20000, 0x20002, 500}};
    const std::string cmap = TablesOf(Written(Font(Tables(CharacterMap({{3, 10, SegmentedCoverage(groups)}})))))["cmap"];
    // The loop runs past the last group, so codes around and between the groups are checked too.
    // Cutting a group must move its first glyph along: of 0x2FD0 to 0x2FE5 only 0x2FE0 and up
    // remain, and 0x2FE0 keeps glyph 300 + 16 = 316.
    for (std::uint32_t code = 0; code < 0x20010; ++code) {
        std::uint32_t expected = 0;
        for (const TGroup& g : groups)
            if (g.First <= code && code <= g.Last && !IsRadical(code))
                expected = g.Glyph + code - g.First;
        ASSERT_EQ(GlyphOf(cmap, code), expected) << std::hex << code;
    }
}

TEST(StandaloneFace, ASegmentMappingBecomesTheSameSegmentedCoverage)
{
    const std::vector<TSegment> segments = {{0x41, 0x43, 9, {}},              // 'A' -> 0x4A...
                                            {0x2E7E, 0x2E82, 0, {7, 0, 9, 11, 12}}, // into the radicals
                                            {0x4E00, 0x4E01, 5, {20, 0}},     // the delta applies to a glyph of the array
                                            {0xFFF0, 0xFFF1, 0x10000 - 0xFFF0 + 3, {}}}; // a delta that wraps
    const std::string cmap =
        TablesOf(Written(Font(Tables(CharacterMap({{1, 0, std::string(2, '\0')}, {3, 1, SegmentMapping(segments)}})))))["cmap"];
    // 0x41 + 9 is 0x4A. In the second segment 0x2E7E has glyph 7, 0x2E7F has none, and the rest
    // are radicals. 0x4E00 gets 20 + 5 = 25, but the 0 listed for 0x4E01 stays missing and does
    // not become 5. 0xFFF0 + 0x13 is 0x10003, which wraps to 3.
    const std::map<std::uint32_t, std::uint32_t> expected = {{0x41, 0x4A}, {0x42, 0x4B}, {0x43, 0x4C}, {0x2E7E, 7},
                                                             {0x4E00, 25}, {0xFFF0, 3},  {0xFFF1, 4}};
    for (std::uint32_t code = 0; code < 0x10000; ++code) {
        const auto found = expected.find(code);
        ASSERT_EQ(GlyphOf(cmap, code), found == expected.end() ? 0u : found->second) << std::hex << code;
    }
}

TEST(StandaloneFace, TheOtherTablesAndTheVariationSequencesStayAsTheyWere)
{
    const std::string sequences = VariationSequences();
    const TTables tables = Tables(CharacterMap({{0, 5, sequences}, {3, 10, SegmentedCoverage({{0x41, 0x5A, 3}})}}));
    const std::string written = Written(Font(tables));
    std::map<std::string, std::string> out = TablesOf(written);
    EXPECT_EQ(out.size(), tables.size());
    EXPECT_EQ(out["glyf"], "\x01\x02\x03\x04\x05");
    EXPECT_EQ(out["head"], std::string(54, '\x07'));
    // Two subtables: the sequences under Unicode, then the mapping under Windows.
    const std::string& cmap = out["cmap"];
    ASSERT_EQ(Get16(cmap, 2), 2u);
    EXPECT_EQ(Get16(cmap, 4), 0u);
    EXPECT_EQ(Get16(cmap, 6), 5u);
    EXPECT_EQ(cmap.substr(Get32(cmap, 8), sequences.size()), sequences);
    // 0x5A lies 25 codes after 0x41, and 3 + 25 = 28.
    EXPECT_EQ(GlyphOf(cmap, 0x5A), 28u);
    // What it writes, it reads again.
    EXPECT_EQ(TablesOf(Written(written))["glyf"], out["glyf"]);
}

TEST(StandaloneFace, FamilyNamesTakeTheSuffixOtherNamesStay)
{
    const std::string name = TablesOf(Written(Font(Tables(CharacterMap({{3, 10, SegmentedCoverage({})}})))))["name"];
    // The full name takes the suffix at its end, behind the style, while the style and the
    // PostScript name stay unchanged. The Windows names must come back in UTF-16.
    const std::vector<std::string> expected = {"Han Sheet",          "Bold",     Utf16("Han Sheet"), Utf16("Bold"),
                                               Utf16("Han Bold Sheet"), Utf16("Han-Bold"), Utf16("Han Sheet")};
    ASSERT_EQ(Get16(name, 2), expected.size());
    const std::uint32_t storage = Get16(name, 4);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::size_t record = 6 + 12 * i;
        EXPECT_EQ(Get16(name, record + 6), FamilyNames[i].Id);
        // A record holds the length of its text at byte 8 and the offset into the storage at byte
        // 10.
        EXPECT_EQ(name.substr(storage + Get16(name, record + 10), Get16(name, record + 8)), expected[i]) << i;
    }
}

TEST(StandaloneFace, TheFaceOfACollectionIsTheOneAskedFor)
{
    // The two faces differ only in the glyph for 0x41, so that glyph tells which one was taken.
    const std::string collection = Collection({Tables(CharacterMap({{3, 10, SegmentedCoverage({{0x41, 0x41, 1}})}})),
                                               Tables(CharacterMap({{3, 10, SegmentedCoverage({{0x41, 0x41, 2}})}}))});
    EXPECT_EQ(GlyphOf(TablesOf(Written(collection, 0))["cmap"], 0x41), 1u);
    EXPECT_EQ(GlyphOf(TablesOf(Written(collection, 1))["cmap"], 0x41), 2u);
    EXPECT_FALSE(StandaloneFace(collection, 2, " Sheet", Radicals));
    EXPECT_FALSE(StandaloneFace(Font(Tables(CharacterMap({}))), 1, " Sheet", Radicals));
}

TEST(StandaloneFace, FacesItCannotReadGiveNothing)
{
    // A coverage subtable that claims more groups than the file holds (room for them all would be 3 GB).
    std::string claiming = SegmentedCoverage({{0x41, 0x5A, 3}});
    claiming.replace(4, 4, "\xC0\x00\x00\x10");
    claiming.replace(12, 4, "\x10\x00\x00\x00");
    const std::string good = Font(Tables(CharacterMap({{3, 10, SegmentedCoverage({{0x41, 0x5A, 3}})}})));
    // 0x110000 is one past the last Unicode code point. In the overlapping groups, 0x45 lies
    // within 0x41 to 0x50 and would have two glyphs.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not a font", "%PDF-1.4 not a font at all"},
        {"symbol map only", Font(Tables(CharacterMap({{3, 0, SegmentMapping({{0xF020, 0xF021, 1, {}}})}})))},
        {"no character map", Font({{"glyf", "x"}, {"name", Names(FamilyNames)}})},
        {"no names", Font({{"cmap", CharacterMap({{3, 10, SegmentedCoverage({})}})}})},
        {"group ending before it starts", Font(Tables(CharacterMap({{3, 10, SegmentedCoverage({{0x50, 0x41, 3}})}})))},
        {"group beyond Unicode", Font(Tables(CharacterMap({{3, 10, SegmentedCoverage({{0x41, 0x110000, 3}})}})))},
        {"segments out of order",
         Font(Tables(CharacterMap({{3, 1, SegmentMapping({{0x50, 0x60, 1, {}}, {0x41, 0x42, 1, {}}})}})))},
        {"more groups than there are", Font(Tables(CharacterMap({{3, 10, claiming}})))},
        {"overlapping groups",
         Font(Tables(CharacterMap({{3, 10, SegmentedCoverage({{0x41, 0x50, 3}, {0x45, 0x46, 90}})}})))},
    };
    for (const auto& [what, file] : cases)
        EXPECT_FALSE(StandaloneFace(file, 0, " Sheet", Radicals)) << what;
    // Cut anywhere before its last table's end, the face is short of a table.
    const std::size_t end = good.size() - 3; // the name table is padded by three bytes
    for (std::size_t size = 0; size < end; ++size)
        ASSERT_FALSE(StandaloneFace(std::string_view(good).substr(0, size), 0, " Sheet", Radicals)) << size;
    // Any byte changed: a face or nothing, never a read outside the data (the sanitizers watch).
    for (std::size_t at = 0; at < good.size(); ++at) {
        // Either outcome is accepted, since a changed byte in a glyph leaves a readable font while
        // one in an offset may not.
        for (const char value : {'\x00', '\x7F', '\xFF'}) {
            std::string changed = good;
            changed[at] = value;
            if (const auto face = StandaloneFace(changed, 0, " Sheet", Radicals)) {
                // The header of a font alone takes 12 bytes, so a written face cannot be shorter.
                EXPECT_GE(face->Size(), 12u);
            }
        }
    }
}

} // namespace
