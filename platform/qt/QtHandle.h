#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/controls/WidgetHandle.h"

class TWinControl;

// Base of the toolkit realisations: one widget per windowed control.
class TQtHandle : public TWidgetHandle {
public:
    TQtHandle(TWinControl* control, QWidget* widget);
    ~TQtHandle() override;

    QWidget* Widget() const { return FWidget.data(); }
    // The widget that the control's windowed children are put into.
    virtual QWidget* Container() const { return FWidget.data(); }
    TWinControl* Control() const { return FControl; }

    void SyncBounds() override;
    void SyncVisible() override;
    void SyncEnabled() override;
    void SyncTabOrder() override;
    void Update(const TRect* area) override;
    void RepaintNow() override;
    void SetFocus() override;
    void BringToFront() override;

    // The parent widget for a control: its parent control's container.
    static QWidget* ParentWidgetFor(TWinControl* control);
    // The control a widget (or the nearest of its parents) realises.
    static TWinControl* ControlOf(QWidget* widget);
    // The control this very widget realises, or null.
    static TWinControl* ControlFor(const QWidget* widget);
    // The widget that realises a control, or null (no control, or not realised by the toolkit).
    static QWidget* WidgetOf(TWinControl* control);

protected:
    TWinControl* FControl;
    QPointer<QWidget> FWidget;
};
