#pragma once

#include <QWidget>

class QMenuBar;
class TForm;
class TControlWidget;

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

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab walk the window's controls and, after a panel's own controls, the
    // windowless controls it carries the focus for.
    bool focusNextPrevChild(bool next) override;

private:
    void LayoutChildren();

    TForm* FForm;
    QMenuBar* FMenuBar;
    TControlWidget* FClient;
    bool FSyncing = false;
    bool FMenuPending = false;
    bool FSystemPlaced = false;
};
