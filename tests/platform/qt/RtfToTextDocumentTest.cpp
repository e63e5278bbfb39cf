/*
 * Converts a short RTF text through ReadRtf and RtfToTextDocument and checks the blocks and
 * character formats of the resulting QTextDocument. The document holds other text beforehand, so
 * the block count also proves that old content is replaced. Formats are fetched by the exact text
 * of a fragment, which ties each check to the way the text was split into runs.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/text/RtfReader.h"
#include "platform/qt/RtfToTextDocument.h"

namespace {

// Whole fragment texts are compared, so a run that was split or merged with its neighbour is not
// found. The default fragment returned then has an empty format, and the caller's checks fail on
// it.
QTextFragment FragmentWithText(const QTextBlock& block, const QString& text)
{
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().text() == text)
            return it.fragment();
    return {};
}

} // namespace

TEST(RtfToTextDocument, CarriesFontsSizesBoldColourAndAlignment)
{
    // Two \par marks make three blocks, the middle one empty, while \line stays inside its block
    // as a line separator.
    const TRtfDocument rtf = ReadRtf(
        "{\\rtf1{\\fonttbl{\\f0 Verdana;}{\\f1 Courier New;}}"
        "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;}\\f0\\fs32\\cf0"
        "{\\b Title}\\par\\par\\qc\\fs24{\\cf1\\i Yellow} rest\\line {\\f1\\ul next}}");
    ASSERT_TRUE(rtf.Ok()) << rtf.Error;
    QTextDocument document;
    document.setPlainText("old content");
    RtfToTextDocument(rtf, document);

    ASSERT_EQ(document.blockCount(), 3);
    const QTextBlock title = document.firstBlock();
    EXPECT_EQ(title.text(), "Title");
    const QTextCharFormat t = FragmentWithText(title, "Title").charFormat();
    EXPECT_EQ(t.fontFamilies().toStringList(), QStringList{"Verdana"});
    // RTF counts in half points: \fs32 gives 16 points, and \fs24 gives the 12 checked below.
    EXPECT_EQ(t.fontPointSize(), 16.0);
    EXPECT_EQ(t.fontWeight(), QFont::Bold);
    EXPECT_EQ(t.foreground().color(), QColor(64, 64, 64));

    // The empty line keeps the size in force at its mark.
    EXPECT_EQ(title.next().charFormat().fontPointSize(), 16.0);

    const QTextBlock body = title.next().next();
    EXPECT_EQ(body.blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(body.text(), QString("Yellow rest") + QChar::LineSeparator + "next");
    const QTextCharFormat y = FragmentWithText(body, "Yellow").charFormat();
    EXPECT_EQ(y.foreground().color(), QColor(255, 255, 64));
    EXPECT_EQ(y.fontPointSize(), 12.0);
    EXPECT_EQ(y.fontWeight(), QFont::Normal);
    EXPECT_TRUE(y.fontItalic());
    const QTextCharFormat n = FragmentWithText(body, "next").charFormat();
    EXPECT_EQ(n.fontFamilies().toStringList(), QStringList{"Courier New"});
    EXPECT_TRUE(n.fontUnderline());
    // \qc comes after the second mark, so it must not reach back to the title.
    EXPECT_EQ(title.blockFormat().alignment(), Qt::AlignLeft);
}
