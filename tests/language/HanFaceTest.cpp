// Han characters on screen in the loaded translation's own shapes: Simplified Chinese from the SC
// face, Japanese from the JP face (they draw characters such as 直 and 骨 differently), whatever
// fontconfig would pick for the system's locale, while Latin text keeps its face. Runs under
// LANGUAGE=zh_CN and LANGUAGE=ja (tests/language/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <string>

#include "platform/graphics/Font.h"
#include "platform/text/RtfReader.h"
#include "platform/qt/CjkFont.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/RtfToTextDocument.h"
#include "platform/qt/Translations.h"

namespace {

// The families that draw each character of a laid-out line, in order.
QString DrawingFamilies(const QTextLayout& layout)
{
    QStringList families;
    for (int i = 0; i < layout.text().size(); ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        families << (runs.isEmpty() ? QString() : runs.constFirst().rawFont().familyName());
    }
    // fontconfig may give a family's name in its own case.
    return families.join(" | ").toLower();
}

QString DrawingFamilies(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return DrawingFamilies(layout);
}

TFont Named(const char* name)
{
    TFont font;
    font.Name = name;
    return font;
}

TEST(HanFace, HanCharactersTakeTheLoadedLanguagesFaceAndLatinKeepsItsOwn)
{
    const std::string language = LoadedLanguage();
    const QString expected = language == "zh_CN" ? "Noto Sans CJK SC" : language == "ja" ? "Noto Sans CJK JP" : "";
    ASSERT_FALSE(expected.isEmpty()) << "run under LANGUAGE=zh_CN or ja, not \"" << language << "\"";
    ASSERT_EQ(CjkFamilyFor(language), expected) << "fontconfig gives another face (fonts-noto-cjk installed?)";

    const struct {
        const char* where;
        QFont font;
        QString latin;
    } cases[] = {
        // The layout's and the supporter's windows.
        {"MS Sans Serif", ToQFont(Named("MS Sans Serif")), "Liberation Sans"},
        {"Tahoma", ToQFont(Named("Tahoma")), "Liberation Sans"},
        {"Verdana", ToQFont(Named("Verdana")), "DejaVu Sans"},
        {"Liberation Sans", ToQFont(Named("Liberation Sans")), "Liberation Sans"},
        // Menus, message boxes and Qt's own dialogs.
        {"the application's font", QApplication::font(), QFontInfo(QApplication::font()).family()},
    };
    const auto wanted = [&](const QString& latin) { return QStringList({expected, latin, expected}).join(" | ").toLower().toStdString(); };
    for (const auto& c : cases)
        EXPECT_EQ(DrawingFamilies(QStringLiteral("直A骨"), c.font).toStdString(), wanted(c.latin)) << c.where;

    // The help window's rich text names its font in the document.
    QTextDocument document;
    RtfToTextDocument(ReadRtf("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Verdana;}}\\f0\\fs24 \\u30452?A\\u39592?}"), document, ScreenFamily);
    ASSERT_EQ(document.toPlainText(), QStringLiteral("直A骨"));
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    EXPECT_EQ(DrawingFamilies(QStringLiteral("直A骨"), cursor.charFormat().font()).toStdString(), wanted("DejaVu Sans"))
        << "the help window's text";
}

} // namespace
