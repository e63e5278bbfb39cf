#include "platform/qt/TextFieldFocus.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>

TTextFieldFocus::TTextFieldFocus(QComboBox* comboBox) : QObject(comboBox)
{
    comboBox->installEventFilter(this);
}

bool TTextFieldFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    // The combo box hands its focus to the text field as it came; the field selects all only for
    // focus from the keys, so the focus is handed on as focus from elsewhere.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
        return false;
    QFocusEvent other(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(watched, &other);
    return true;
}
