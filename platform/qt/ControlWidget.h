#pragma once

#include <QWidget>

#include "platform/graphics/Bitmap.h"

class TWinControl;

// The widget of a painted windowed control (panel, board image, form client area): paints the
// control and its windowless children into an off-screen surface and blits it in one copy (a form's
// surface covers its windowless children only, the rest is filled with its colour); passes mouse
// movement, presses and leaving on to the control.
class TControlWidget : public QWidget {
public:
    TControlWidget(TWinControl* control, QWidget* parent);

    // The surface last painted: the control's drawn area (TWinControl::DrawnArea).
    const TBitmap& Surface() const { return FSurface; }
    TWinControl* Control() const { return FControl; }
    // Whether the control carries the focus for windowless children (then Tab reaches it).
    bool HasKeyChildren() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    TWinControl* FControl;
    TBitmap FSurface;
};
