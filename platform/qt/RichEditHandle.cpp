// The rich-text box on the toolkit's text editor, showing the document the model read.
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <vector>

#include "platform/controls/RichEdit.h"
#include "platform/qt/Realisations.h"
#include "platform/qt/QtHandle.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/RtfToTextDocument.h"

namespace {

// One-way: SyncState carries the control's state and document into the editor, and no editor
// signal is connected here, so nothing typed flows back. The FShown fields remember what was last
// loaded, so a sync that changes only flags or scroll bars leaves the text alone.
class TRichEditHandle : public TQtHandle {
public:
    explicit TRichEditHandle(TRichEdit* rich)
        : TQtHandle(rich, new QTextEdit(ParentWidgetFor(rich))), FRich(rich)
    {
        Edit()->setAcceptRichText(true);
        Edit()->setFocusPolicy(Qt::StrongFocus);
        SyncState();
    }

    // Null once Qt has destroyed the widget, since the base holds it in a QPointer.
    QTextEdit* Edit() const { return static_cast<QTextEdit*>(Widget()); }

    void SyncState() override
    {
        QTextEdit* edit = Edit();
        if (edit == nullptr)
            return;
        edit->setReadOnly(FRich->ReadOnly());
        edit->setLineWrapMode(FRich->WordWrap() ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
        const TScrollStyle bars = FRich->ScrollBars();
        edit->setVerticalScrollBarPolicy(bars == ssVertical || bars == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                              : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(bars == ssHorizontal || bars == ssBoth ? Qt::ScrollBarAsNeeded
                                                                                  : Qt::ScrollBarAlwaysOff);
        const TColor rgb = ColorToRGB(FRich->Color());
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
        // Text without a colour of its own takes the desktop's, unless that cannot be read here.
        const TColor text = ColorToRGB(ReadableOn(clWindowText, FRich->Color()));
        palette.setColor(QPalette::Text, QColor(GetRValue(text), GetGValue(text), GetBValue(text)));
        edit->setPalette(palette);
        // Reloading throws away the cursor position, so it happens only for a new document version
        // or a new background. The background counts because the run colours were adjusted for the
        // old one and must be worked out again from the document's own. FShownOnce forces the
        // first load even if the version is still 0, the field's starting value.
        if (FShownVersion != FRich->DocumentVersion() || !FShownOnce || FShownOn != rgb) {
            FShownOnce = true;
            FShownVersion = FRich->DocumentVersion();
            FShownOn = rgb;
            RtfToTextDocument(FRich->Document(), *edit->document(), ScreenFamily);
            MakeColoursReadable(*edit->document(), FRich->Color());
            edit->moveCursor(QTextCursor::Start);
        }
    }

private:
    // Words with a colour of their own keep its hue and become as much darker or lighter as the
    // box's background needs for them to be read.
    static void MakeColoursReadable(QTextDocument& document, TColor background)
    {
        // Document positions, with To exclusive: a fragment at 10 of length 5 gives 10 and 15,
        // which selects its five characters.
        struct TRun {
            int From, To;
            QColor Shown;
        };
        std::vector<TRun> runs; // gathered first: changing a format may merge fragments
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                // No brush means no colour of its own; such text follows the palette's Text colour
                // set in SyncState.
                if (format.foreground().style() == Qt::NoBrush)
                    continue;
                const QColor own = format.foreground().color();
                const TColor readable = ColorToRGB(ReadableOn(RGB(own.red(), own.green(), own.blue()), background));
                const QColor shown(GetRValue(readable), GetGValue(readable), GetBValue(readable));
                if (shown != own)
                    runs.push_back({fragment.position(), fragment.position() + fragment.length(), shown});
            }
        for (const TRun& run : runs) {
            QTextCursor cursor(&document);
            cursor.setPosition(run.From);
            cursor.setPosition(run.To, QTextCursor::KeepAnchor);
            // Only the foreground is set, so merging keeps each run's font, weight and underline.
            QTextCharFormat change;
            change.setForeground(run.Shown);
            cursor.mergeCharFormat(change);
        }
    }

    TRichEdit* FRich;
    // The resolved RGB, not the control's colour value, so a system colour that now resolves
    // differently is noticed at the next sync.
    TColor FShownOn = 0;
    unsigned FShownVersion = 0;
    bool FShownOnce = false;
};

} // namespace

std::unique_ptr<TWidgetHandle> CreateRichEditHandle(TRichEdit* control)
{
    return std::make_unique<TRichEditHandle>(control);
}
