// Realisations of the standard controls on the toolkit's own widgets.
#include <QComboBox>
#include "platform/qt/Guarded.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/forms/Application.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Memo.h"
#include "platform/qt/ComboBoxStyle.h"
#include "platform/qt/FrameLeaveWatch.h"
#include "platform/qt/Realisations.h"
#include "platform/qt/QtHandle.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/TextFieldFocus.h"

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Shows the combo's items, index and text, and reports the user's choices and typing back to it.
// SyncState compares items and text before writing them, so a repeated sync does not disturb what
// the user is typing.
class TComboBoxHandle : public TQtHandle {
public:
    explicit TComboBoxHandle(TComboBox* combo)
        : TQtHandle(combo, new QComboBox(ParentWidgetFor(combo))), FCombo(combo)
    {
        QComboBox* box = Box();
        box->setFocusPolicy(Qt::StrongFocus);
        box->setStyle(ComboBoxStyle());
        new TListCloseWatch(box);
        new TTextFieldFocus(box);
        // activated comes only from the user's choice, not from setCurrentIndex, so an index set
        // from code is not reported back as a selection.
        QObject::connect(box, qOverload<int>(&QComboBox::activated), box,
                         [this](int index) { Guarded([&] { FCombo->UserSelected(index); }); });
        SyncState();
    }

    QComboBox* Box() const { return static_cast<QComboBox*>(Widget()); }

    void SyncState() override
    {
        QComboBox* box = Box();
        if (box == nullptr)
            return;
        // Refilling the list and moving the index would emit the box's change signals; they stay
        // blocked until the function returns.
        QSignalBlocker block(box);
        const bool editable = FCombo->Style() != csDropDownList;
        // Each switch to editable makes a new line edit, and a switch back destroys it along with
        // its connection. Connecting only on a change therefore gives each line edit one
        // connection. A fresh QComboBox is not editable, so the first sync of an editable style
        // connects too.
        if (box->isEditable() != editable) {
            box->setEditable(editable);
            // The items are the control's: Enter in the text field never makes the typed text one.
            box->setInsertPolicy(QComboBox::NoInsert);
            if (editable)
                QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [this](const QString& text) {
                    Guarded([&] { FCombo->UserEdited(text.toStdString()); });
                });
        }
        QStringList items;
        for (const std::string& s : FCombo->Items().Lines())
            items << Q(s);
        QStringList current;
        for (int i = 0; i < box->count(); ++i)
            current << box->itemText(i);
        // clear() also drops the current index and text, so an unchanged list is left alone.
        if (current != items) {
            box->clear();
            box->addItems(items);
        }
        // The index goes before the text: selecting an item writes its text into an editable
        // field, and the control's Text must have the last word, for example when it matches no
        // item.
        box->setCurrentIndex(FCombo->ItemIndex());
        if (editable && box->currentText() != Q(FCombo->Text()))
            box->setEditText(Q(FCombo->Text()));
        // A choice made from code shows the start of a long item, as a user's choice does.
        if (editable && !box->lineEdit()->hasFocus())
            box->lineEdit()->setCursorPosition(0);
        box->setFont(ToQFont(FCombo->Font()));
    }
    void SyncText() override { SyncState(); }

private:
    TComboBox* FCombo;
};

class TButtonHandle : public TQtHandle {
public:
    explicit TButtonHandle(TButton* button)
        : TQtHandle(button, new QPushButton(ParentWidgetFor(button))), FButton(button)
    {
        auto* push = static_cast<QPushButton*>(Widget());
        // A push button inside a QDialog is auto-default from the start and would take over Enter
        // when focused; with this off, setDefault in SyncState decides.
        push->setAutoDefault(false);
        push->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(push, &QPushButton::clicked, push, [this] { Guarded([&] { FButton->Click(); }); });
        SyncState();
    }

    void SyncState() override
    {
        auto* push = static_cast<QPushButton*>(Widget());
        if (push == nullptr)
            return;
        push->setText(Q(FButton->Caption()));
        push->setDefault(FButton->Default());
        push->setFont(ToQFont(FButton->Font()));
    }
    void SyncText() override { SyncState(); }

private:
    TButton* FButton;
};

// textChanged fires for code as well as for typing, so FSyncing marks the stretch in which
// SyncState itself writes and keeps the model's own text from returning as a user's edit.
class TMemoHandle : public TQtHandle {
public:
    explicit TMemoHandle(TMemo* memo) : TQtHandle(memo, new QPlainTextEdit(ParentWidgetFor(memo))), FMemo(memo)
    {
        auto* edit = static_cast<QPlainTextEdit*>(Widget());
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
            if (FSyncing)
                return;
            auto* e = static_cast<QPlainTextEdit*>(Widget());
            Guarded([&] { FMemo->UserEdited(e->toPlainText().toStdString()); });
        });
        SyncState();
    }

    void SyncState() override
    {
        auto* edit = static_cast<QPlainTextEdit*>(Widget());
        if (edit == nullptr)
            return;
        FSyncing = true;
        edit->setReadOnly(FMemo->ReadOnly());
        edit->setLineWrapMode(FMemo->WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        const TScrollStyle bars = FMemo->ScrollBars();
        edit->setVerticalScrollBarPolicy(bars == ssVertical || bars == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                              : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(bars == ssHorizontal || bars == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                                  : Qt::ScrollBarAlwaysOff);
        // Newlines go between lines, not after the last: lines a and b give a, newline, b. No
        // lines and a single empty line both give an empty text.
        QString text;
        const auto& lines = FMemo->Lines().Lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                text += '\n';
            text += Q(lines[i]);
        }
        // setPlainText resets the cursor and the undo history, so text that already matches is not
        // written again.
        if (edit->toPlainText() != text)
            edit->setPlainText(text);
        edit->setFont(ToQFont(FMemo->Font()));
        FSyncing = false;
    }

private:
    TMemo* FMemo;
    bool FSyncing = false;
};

} // namespace

// The caller owns the handle, and the handle's destructor disposes of the widget.
std::unique_ptr<TWidgetHandle> CreateComboBoxHandle(TComboBox* control)
{
    return std::make_unique<TComboBoxHandle>(control);
}

std::unique_ptr<TWidgetHandle> CreateButtonHandle(TButton* control)
{
    return std::make_unique<TButtonHandle>(control);
}

std::unique_ptr<TWidgetHandle> CreateMemoHandle(TMemo* control)
{
    return std::make_unique<TMemoHandle>(control);
}
