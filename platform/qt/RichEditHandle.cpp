// The rich-text box on the toolkit's text editor, showing the document the model read.
#include <QPalette>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/controls/RichEdit.h"
#include "platform/qt/Realisations.h"
#include "platform/qt/QtHandle.h"
#include "platform/qt/RtfToTextDocument.h"

namespace {

class TRichEditHandle : public TQtHandle {
public:
    explicit TRichEditHandle(TRichEdit* rich)
        : TQtHandle(rich, new QTextEdit(ParentWidgetFor(rich))), FRich(rich)
    {
        Edit()->setAcceptRichText(true);
        Edit()->setFocusPolicy(Qt::StrongFocus);
        SyncState();
    }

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
        if (FShownVersion != FRich->DocumentVersion() || !FShownOnce) {
            FShownOnce = true;
            FShownVersion = FRich->DocumentVersion();
            RtfToTextDocument(FRich->Document(), *edit->document());
            edit->moveCursor(QTextCursor::Start);
        }
    }

private:
    TRichEdit* FRich;
    unsigned FShownVersion = 0;
    bool FShownOnce = false;
};

} // namespace

std::unique_ptr<TWidgetHandle> CreateRichEditHandle(TRichEdit* control)
{
    return std::make_unique<TRichEditHandle>(control);
}
