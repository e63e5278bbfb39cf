/*
 * Rebuilds a text document from parsed RTF: each paragraph becomes a block and each run a stretch
 * of text with its own character format. The two converters map one format each and hold no state;
 * the loop feeds their results to a single cursor that moves forward as it inserts.
 */
#include "platform/qt/RtfToTextDocument.h"

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/text/RtfReader.h"

namespace {

QTextCharFormat ToCharFormat(const TRtfCharFormat& f, TFamilyChoice family)
{
    QTextCharFormat format;
    // An unnamed font leaves the family unset, so the document's default font applies.
    if (!f.FontName.empty()) {
        const QString named = QString::fromStdString(f.FontName);
        format.setFontFamilies({family != nullptr ? family(named) : named});
    }
    format.setFontPointSize(f.PointSize());
    format.setFontWeight(f.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(f.Italic);
    format.setFontUnderline(f.Underline);
    // Without a colour the foreground brush stays unset, which leaves the choice to whatever
    // displays the document.
    if (f.HasColor)
        format.setForeground(QColor(f.Color.R, f.Color.G, f.Color.B));
    return format;
}

QTextBlockFormat ToBlockFormat(const TRtfParagraph& p)
{
    QTextBlockFormat format;
    switch (p.Align) {
    case TRtfAlign::Left: format.setAlignment(Qt::AlignLeft); break;
    case TRtfAlign::Center: format.setAlignment(Qt::AlignHCenter); break;
    case TRtfAlign::Right: format.setAlignment(Qt::AlignRight); break;
    case TRtfAlign::Justify: format.setAlignment(Qt::AlignJustify); break;
    }
    return format;
}

} // namespace

void RtfToTextDocument(const TRtfDocument& rtf, QTextDocument& document, TFamilyChoice family)
{
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // A cleared document still holds one empty block. The first paragraph formats that block, or
    // the text would start with a blank line: three paragraphs make two insertBlock calls.
    bool first = true;
    for (const TRtfParagraph& paragraph : rtf.Paragraphs) {
        const QTextBlockFormat block = ToBlockFormat(paragraph);
        const QTextCharFormat mark = ToCharFormat(paragraph.MarkFormat, family);
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(mark);
            first = false;
        } else {
            cursor.insertBlock(block, mark);
        }
        for (const TRtfRun& run : paragraph.Runs) {
            // A \line stays inside the paragraph, as Qt's line separator.
            QString text = QString::fromStdString(run.Text);
            text.replace(QLatin1Char('\n'), QChar::LineSeparator);
            cursor.insertText(text, ToCharFormat(run.Format, family));
        }
    }
    cursor.endEditBlock();
}
