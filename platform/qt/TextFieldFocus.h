#pragma once

#include <QObject>

class QComboBox;

// An option list's text field keeps its text unselected when Tab brings the focus to the list: the
// toolkit would select it all, and a screen reader announces every selection as it happens, so the
// list's value would be heard twice on arrival ("Terminate Tx", "selected", then the list with its
// value) and the selection's end heard on the next choice ("Text unselected"). The caret stays
// where it was; typing still edits the text.
class TTextFieldFocus : public QObject {
public:
    // Watches the combo box, which owns the filter.
    explicit TTextFieldFocus(QComboBox* comboBox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
