// The sheet's CJK face against the installed one it is made from (Debian's fonts-noto-cjk, which
// the set-up installs for the tests), as Qt and FreeType read both.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

#include <optional>
#include <vector>

#include "platform/qt/CjkFont.h"
#include "platform/qt/CjkSheetFont.h"

namespace {

bool IsRadical(char32_t code)
{
    return code >= 0x2E80 && code <= 0x2FDF;
}

QRawFont RawFont(const QString& family, bool bold)
{
    QFont font(family);
    font.setBold(bold);
    font.setPixelSize(20);
    return QRawFont::fromFont(font);
}

TEST(CjkSheetFont, EveryCharacterHasTheInstalledGlyphButTheRadicals)
{
    // Every character of the planes with Han in them (the first four), one by one.
    std::vector<char32_t> codes;
    for (char32_t code = 0x20; code <= 0x3FFFF; ++code)
        if (code < 0xD800 || code > 0xDFFF)
            codes.push_back(code);
    auto glyphs = [&codes](const QRawFont& font) {
        std::vector<quint32> found;
        for (const char32_t code : codes) {
            const QList<quint32> glyph = font.glyphIndexesForString(QString::fromUcs4(&code, 1));
            found.push_back(glyph.size() == 1 ? glyph[0] : 0xFFFFFFFF);
        }
        return found;
    };
    for (const char* language : {"ja", "zh_CN"}) {
        SCOPED_TRACE(language);
        const QString installed = CjkFamilyFor(language);
        ASSERT_FALSE(installed.isEmpty()) << "no CJK font: fonts-noto-cjk is to be installed";
        std::optional<TCjkSheetFont> sheet(std::in_place, language);
        ASSERT_EQ(sheet->Family(), installed + " Sheet");
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(bold ? "bold" : "regular");
            const QRawFont original = RawFont(installed, bold);
            const QRawFont made = RawFont(sheet->Family(), bold);
            ASSERT_EQ(original.familyName(), installed);
            ASSERT_EQ(made.familyName(), sheet->Family());
            EXPECT_EQ(made.styleName(), original.styleName());
            const std::vector<quint32> before = glyphs(original);
            const std::vector<quint32> after = glyphs(made);
            int radicals = 0;
            int mapped = 0;
            for (std::size_t i = 0; i < codes.size(); ++i) {
                if (IsRadical(codes[i])) {
                    radicals += before[i] != 0;
                    ASSERT_EQ(after[i], 0u) << std::hex << static_cast<unsigned>(codes[i]);
                } else {
                    mapped += before[i] != 0;
                    ASSERT_EQ(after[i], before[i]) << std::hex << static_cast<unsigned>(codes[i]);
                }
            }
            // The installed face does draw the radicals, and most of Han.
            EXPECT_GT(radicals, 200);
            EXPECT_GT(mapped, 40000);
            // Same glyphs, same advances.
            const QList<quint32> han = original.glyphIndexesForString(QStringLiteral("方面黄页"));
            EXPECT_EQ(made.advancesForGlyphIndexes(han), original.advancesForGlyphIndexes(han));
        }
        // Gone with the object.
        sheet.reset();
        EXPECT_FALSE(QFontDatabase::families().contains(installed + " Sheet"));
        EXPECT_TRUE(QFontDatabase::families().contains(installed));
    }
}

TEST(CjkSheetFont, OtherLanguagesNeedNone)
{
    for (const char* language : {"", "de", "fr"})
        EXPECT_TRUE(TCjkSheetFont(language).Family().isEmpty()) << language;
}

} // namespace
