#pragma once

#include <QWidget>

#include "platform/forms/FrameModel.h"
#include "platform/qt/MenuBarSync.h"

class QMenuBar;
class TForm;
class TControlWidget;
class TFrameLeaveWatch;

// The top-level window of a form: the menu bar above the client area. The window's place and
// size follow the model; what the window manager or the user does comes back as the form's events.
class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm* form);

    TControlWidget* Client() const { return FClient; }
    QMenuBar* MenuBar() const { return FMenuBar; }
    void SyncGeometry();
    void SyncFlags();
    void SyncMenu();
    void SyncMenuNow();
    // Makes a secondary window transient for the main window before it is mapped.
    void AttachToMainWindow();
    // Tells the form the real frame and menu bar height once the window manager has framed it.
    void ReportFrame();
    // The window manager's frame as the model takes it, in logical pixels.
    TFrameExtents MeasuredFrame() const;
    // A property of the window changed: it may be the frame, read once pending events are handled.
    void FramePropertyChanged();
    // A drop-down list in the window closed: a pointer already outside the window has left it.
    void ListClosed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab walk the window's controls and, after a panel's own controls, the
    // windowless controls it carries the focus for.
    bool focusNextPrevChild(bool next) override;

private:
    void LayoutChildren();
    bool Secondary() const;
    bool ToolWindow() const;
    QWidget* MainWindow() const;
    // The window without a minimise of its own that a minimise the window manager applied to the
    // guide's transient group was asked for, if any.
    TFormWindow* MinimiseTarget() const;
    // The window's own minimise: closed as by its close box, the main window back as it was.
    void TakeOwnMinimise();
    // A maximise this window does not offer: back at once, unpainted meanwhile.
    void RefuseMaximise();
    // The window's place and size, as the window manager or the user left them, into the model.
    void TakeWindowGeometry();

    TForm* FForm;
    QMenuBar* FMenuBar;
    TMenuBarSync FMenuSync;
    TControlWidget* FClient;
    TFrameLeaveWatch* FLeaveWatch;
    bool FSyncing = false;
    bool FMenuPending = false;
    bool FSystemPlaced = false;
    bool FRestoring = false;
    bool FFramePending = false;
    // While the model takes the window manager's geometry or frame of the main window.
    bool FFollowingSystem = false;
};
