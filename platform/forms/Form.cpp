#include "platform/forms/Form.h"

#include <algorithm>
#include <climits>

#include "platform/forms/Application.h"
#include "platform/controls/Button.h"
#include "platform/forms/FrameModel.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Screen.h"
#include "platform/controls/HandleFactory.h"

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
    if (Screen != nullptr)
        Screen->AddForm(this);
}

TForm::~TForm()
{
    if (Screen != nullptr)
        Screen->RemoveForm(this);
    if (FMenu != nullptr)
        FMenu->SetWindow(nullptr);
}

int TForm::ClientWidth() const
{
    return Width() - Frame().Width();
}

int TForm::ClientHeight() const
{
    return Height() - Frame().Height() - (HasMenuBar() ? FMenuBarHeight : 0);
}

void TForm::SetClientWidth(int v)
{
    SetWidth(v + (Width() - ClientWidth()));
}

void TForm::SetClientHeight(int v)
{
    SetHeight(v + (Height() - ClientHeight()));
}

TPoint TForm::ClientOrigin() const
{
    const TFrameExtents frame = Frame();
    return {frame.Left, frame.Top + (HasMenuBar() ? FMenuBarHeight : 0)};
}

void TForm::FrameReported(const TFrameExtents& frame, int menuBarHeight)
{
    if (FFrameKnown && frame == FFrame && menuBarHeight == FMenuBarHeight)
        return;
    Reframe(frame, true, menuBarHeight);
}

void TForm::MenuBarMeasured(int menuBarHeight)
{
    if (menuBarHeight != FMenuBarHeight)
        Reframe(Frame(), FFrameKnown, menuBarHeight);
}

void TForm::Reframe(const TFrameExtents& frame, bool known, int menuBarHeight)
{
    const int clientW = ClientWidth(), clientH = ClientHeight();
    const int oldW = Width(), oldH = Height();
    const TFrameExtents oldFrame = Frame();
    FFrame = frame;
    FFrameKnown = known;
    FMenuBarHeight = menuBarHeight;
    int w = clientW + frame.Width();
    int h = clientH + frame.Height() + (HasMenuBar() ? menuBarHeight : 0);
    // The window manager sized a maximised window's inside (menu bar and client area) and draws the
    // frame around it: the outer size follows the frame, and the menu bar's height is the client's.
    if (FWindowState == wsMaximized) {
        w = oldW - oldFrame.Width() + frame.Width();
        h = oldH - oldFrame.Height() + frame.Height();
    }
    TSizeConstraints& c = Constraints();
    const auto shift = [](int& limit, int by) {
        if (limit > 0)
            limit = std::max(1, limit + by);
    };
    shift(c.MinWidth, w - oldW);
    shift(c.MaxWidth, w - oldW);
    shift(c.MinHeight, h - oldH);
    shift(c.MaxHeight, h - oldH);
    const TRect before = BoundsRect();
    SetBounds(Left(), Top(), w, h);
    if (BoundsRect() == before && (ClientWidth() != clientW || ClientHeight() != clientH)) {
        ClientResized(clientW, clientH);
        if (Handle())
            Handle()->SyncBounds();
    }
    FrameChanged();
}

void TForm::BoundsChanged()
{
    TWinControl::BoundsChanged();
    // A control that places itself by the window's outer size (a board image centring itself) is
    // drawn again, also when only the frame changed and the client area kept its size.
    if (Width() != FLastOuterWidth || Height() != FLastOuterHeight) {
        FLastOuterWidth = Width();
        FLastOuterHeight = Height();
        for (TControl* c : ControlList())
            if (c->IsWindowed())
                c->Invalidate();
    }
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    if (style == FBorderStyle)
        return;
    const int oldW = ClientWidth(), oldH = ClientHeight();
    FBorderStyle = style;
    FFrameKnown = false; // the window manager draws another frame now
    ClientResized(oldW, oldH);
    if (Handle())
        Handle()->SyncState();
}

void TForm::SetFormStyle(TFormStyle style)
{
    if (style == FFormStyle)
        return;
    FFormStyle = style;
    if (Handle())
        Handle()->SyncState();
}

void TForm::SetWindowState(TWindowState state)
{
    if (state == FWindowState)
        return;
    FWindowState = state;
    if (Visible()) {
        FPlaced = false;
        ApplyPlacement();
    }
    if (Handle())
        Handle()->SyncState();
}

bool TForm::HasMenuBar() const
{
    return FMenu != nullptr && FMenu->Items()->Count() > 0;
}

void TForm::SetMenu(TMainMenu* menu)
{
    if (menu == FMenu)
        return;
    if (FMenu != nullptr)
        FMenu->SetWindow(nullptr);
    FMenu = menu;
    if (FMenu != nullptr)
        FMenu->SetWindow(this);
    MenuChanged();
}

void TForm::MenuChanged()
{
    const bool bar = HasMenuBar();
    if (bar != FMenuBarShown) {
        FMenuBarShown = bar;
        ClientResized(ClientWidth(), ClientHeight() + (bar ? FMenuBarHeight : -FMenuBarHeight));
    }
    if (Handle())
        Handle()->SyncState();
}

void TForm::ApplyPlacement()
{
    if (FPlaced)
        return;
    FPlaced = true;
    const TRect screen = Screen->ScreenRect();
    const TRect work = Screen->WorkAreaRect();
    switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
        SetBounds((screen.Width() - Width()) / 2, (screen.Height() - Height()) / 2, Width(), Height());
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
        if (FPosition == poOwnerFormCenter && dynamic_cast<TForm*>(Owner()) != nullptr)
            main = static_cast<TForm*>(Owner());
        if (main != nullptr && main != this)
            SetBounds(main->Left() + (main->Width() - Width()) / 2,
                      main->Top() + (main->Height() - Height()) / 2, Width(), Height());
        else
            SetBounds((screen.Width() - Width()) / 2, (screen.Height() - Height()) / 2, Width(), Height());
        break;
    }
    case poDefault:
    case poDefaultPosOnly:
        PlaceWhereTheSystemPutsNewWindows();
        break;
    default:
        break;
    }
    if (Align() == alClient || FWindowState == wsMaximized)
        SetBounds(work.Left, work.Top, work.Width(), work.Height());
}

void TForm::PlaceWhereTheSystemPutsNewWindows()
{
    // A secondary window opens at the top-left corner of the main window's client area: clear of
    // its menu bar and of a window centred over it (the help window). Each further one placed there
    // while the first shows steps one caption bar lower and to the right, as the original platform
    // cascades them. The main window's own place is the window manager's.
    TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
    if (main == nullptr || main == this)
        return;
    TPoint place = main->ClientToScreen({0, 0});
    const int step = std::max(1, Frame().Top);
    for (bool taken = true; taken;) {
        taken = false;
        for (int i = 0; i < Screen->FormCount(); ++i) {
            const TForm* other = Screen->Forms(i);
            if (other != this && other->Visible() && other->Left() == place.X && other->Top() == place.Y) {
                place = {place.X + step, place.Y + step};
                taken = true;
            }
        }
    }
    SetBounds(place.X, place.Y, Width(), Height());
}

void TForm::ShowForm()
{
    ApplyPlacement();
    SetVisible(true);
    if (Handle())
        Handle()->BringToFront();
}

void TForm::VisibleChanged()
{
    if (Visible()) {
        ApplyPlacement();
        HandleNeeded();
    }
    TWinControl::VisibleChanged();
    Raise(Visible() ? OnShow : OnHide, this);
}

void TForm::Close()
{
    if (FClosing)
        return;
    FClosing = true;
    const bool isMain = Application != nullptr && Application->MainForm() == this;
    TCloseAction action = isMain ? caFree : caHide;
    try {
        Raise(OnClose, this, action);
    } catch (...) {
        FClosing = false;
        throw;
    }
    FClosing = false;
    if (action == caNone)
        return;
    if (isMain) {
        Application->Terminate();
        return;
    }
    Hide();
}

bool TForm::OffersMinimize() const
{
    if (FBorderStyle == bsNone || FBorderStyle == bsDialog || FBorderStyle == bsToolWindow
        || FBorderStyle == bsSizeToolWin)
        return false;
    const bool isMain = Application != nullptr && Application->MainForm() == this;
    if (FFormStyle == fsStayOnTop && !isMain)
        return false;
    return (FBorderIcons & biMinimize) != 0;
}

bool TForm::MinimizedBySystem()
{
    const bool isMain = Application == nullptr || Application->MainForm() == this;
    if (isMain || OffersMinimize())
        return false;
    Close();
    return true;
}

void TForm::FocusControl(TWinControl* control)
{
    if (control == FActiveControl || control == this)
        return;
    if (control != nullptr && (!ContainsControl(control) || !control->CanFocus()))
        return;
    // A container hands the focus to its first control: where that one has it already, it stays.
    if (control != nullptr && FActiveControl != nullptr && control->FirstTabChild() == FActiveControl)
        control = FActiveControl;
    else
        FocusMovedTo(control);
    if (control == nullptr || FActiveControl != control)
        return; // cleared, or a handler moved the focus on
    if (TWinControl* first = control->FirstTabChild()) {
        FocusMovedTo(first);
        if (FActiveControl != first)
            return;
        control = first;
    }
    if (control->Handle() != nullptr)
        control->Handle()->SetFocus();
}

void TForm::RestoreFocus(TWinControl* control)
{
    if (control == nullptr || !ContainsControl(control) || !control->CanFocus())
        return;
    if (control != FActiveControl) {
        TWinControl* old = FActiveControl;
        FActiveControl = control;
        if (old != nullptr && FActive)
            old->KeyChildFocus(false);
        if (FActive)
            control->KeyChildFocus(true);
    }
    // The toolkit reports the move back; the control is already the active one then.
    if (control->Handle() != nullptr)
        control->Handle()->SetFocus();
}

void TForm::FocusMovedTo(TWinControl* control)
{
    if (control == FActiveControl || control == this)
        return;
    TWinControl* focused = FActiveControl;
    // A handler of a move still running moves the focus on: the focus has only got as far as the
    // control whose handler runs, so that one is where the exits of this move start.
    TWinControl* old = FFocusReached.value_or(focused);
    FActiveControl = control;
    if (focused != nullptr && FActive)
        focused->KeyChildFocus(false);
    if (control != nullptr && FActive)
        control->KeyChildFocus(true);
    struct TReached {
        std::optional<TWinControl*>& Where;
        ~TReached() { Where.reset(); }
    } reached{FFocusReached};
    // Exits from the old control outward, up to the first parent that also holds the new one.
    for (TWinControl* c = old; c != nullptr && c != this; c = c->Parent()) {
        if (control != nullptr && c->ContainsControl(control))
            break;
        FFocusReached = c->Parent();
        c->DoExit();
        if (FActiveControl != control)
            return; // a handler moved the focus on
    }
    // Enters from the outermost newly entered parent inward.
    std::vector<TWinControl*> entered;
    for (TWinControl* c = control; c != nullptr && c != this; c = c->Parent()) {
        if (old != nullptr && c->ContainsControl(old))
            break;
        entered.push_back(c);
    }
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
        FFocusReached = *it;
        (*it)->DoEnter();
        if (FActiveControl != control)
            return;
    }
}

void TForm::ControlRemoved(TControl* control)
{
    if (FActiveControl != nullptr && control->IsWindowed()
        && static_cast<TWinControl*>(control)->ContainsControl(FActiveControl))
        FActiveControl = nullptr;
}

void TForm::ControlHidden(TWinControl* control)
{
    if (FActiveControl != nullptr && control->ContainsControl(FActiveControl))
        FActiveControl = nullptr;
}

void TForm::WindowActivated(bool active)
{
    if (active == FActive)
        return;
    // Active is the window system's fact; WM_ACTIVATE only tells the form about it.
    FActive = active;
    if (FActiveControl != nullptr)
        FActiveControl->KeyChildFocus(active);
    if (active)
        Screen->SetActiveForm(this);
    else if (Screen->ActiveForm() == this)
        Screen->SetActiveForm(nullptr);
    Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
}

void TForm::Activate()
{
    if (TForm* old = Screen->ActiveForm(); old != nullptr && old != this)
        old->WindowActivated(false);
    WindowActivated(true);
    if (Handle())
        Handle()->BringToFront();
}

void TForm::WndProc(TMessage& message)
{
    if (message.Msg == WM_ACTIVATE) {
        WMActivate(message);
        return;
    }
    TWinControl::WndProc(message);
}

void TForm::WMActivate(TMessage& message)
{
    Raise(message.WParam != WA_INACTIVE ? OnActivate : OnDeactivate, this);
}

namespace {

TButton* FindDialogButton(TWinControl* parent, bool cancel)
{
    for (TControl* c : parent->ControlList()) {
        if (auto* button = dynamic_cast<TButton*>(c)) {
            if ((cancel ? button->Cancel() : button->Default()) && button->CanFocus())
                return button;
        } else if (auto* w = dynamic_cast<TWinControl*>(c)) {
            if (TButton* found = FindDialogButton(w, cancel))
                return found;
        }
    }
    return nullptr;
}

} // namespace

bool TForm::DialogKey(bool escape)
{
    // Enter in a multi-line text is the text's.
    if (!escape && FActiveControl != nullptr && FActiveControl->WantsReturns())
        return false;
    TButton* button = FindDialogButton(this, escape);
    if (button == nullptr)
        return false;
    button->Click();
    return true;
}

void TForm::FitClientToChildren()
{
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (TControl* c : ControlList()) {
        if (!c->Visible())
            continue;
        left = std::min(left, c->Left());
        top = std::min(top, c->Top());
        right = std::max(right, c->Left() + c->Width());
        bottom = std::max(bottom, c->Top() + c->Height());
    }
    if (left == INT_MAX)
        return;
    if (left != 0 || top != 0)
        for (TControl* c : ControlList())
            c->SetBounds(c->Left() - left, c->Top() - top, c->Width(), c->Height());
    SetClientWidth(right - left);
    SetClientHeight(bottom - top);
}

std::unique_ptr<TWidgetHandle> TForm::CreateHandle()
{
    return HandleFactory().CreateFormHandle(this);
}

void TForm::TextChanged()
{
    if (Handle())
        Handle()->SyncText();
}

TAccessibleRole TForm::AccessibleRole() const
{
    return Application != nullptr && Application->MainForm() == this ? TAccessibleRole::Window : TAccessibleRole::Dialog;
}
