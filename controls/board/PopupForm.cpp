#include "controls/board/PopupForm.h"

#include <algorithm>
#include <cstdint>

#include "controls/board/BoardHighlight.h"
#include "controls/board/BoardImage.h"
#include "controls/jumpers/RadioPanel.h"
#include "platform/forms/Application.h"
#include "platform/controls/Button.h"
#include "platform/controls/Memo.h"
#include "platform/core/Object.h"
#include "platform/os/OsServices.h"
#include "platform/forms/Screen.h"
#include "platform/controls/StatusBar.h"

namespace {

// The largest size a window or control takes. A panel's MemoHeight accepts any value; the popup's
// arithmetic uses it within this range, where every sum and difference of sizes fits an int.
constexpr int64_t kMaxExtent = 16777215;

int WithinExtent(int64_t v)
{
    return static_cast<int>(std::clamp<int64_t>(v, -kMaxExtent, kMaxExtent));
}

} // namespace

TPopupForm::TPopupForm(TComponent* owner) : TForm(owner) {}

void TPopupForm::FocusWindow()
{
    Activate();
}

void TPopupForm::WMActivate(TMessage& message)
{
    const bool active = message.WParam != WA_INACTIVE;
    if (FHighlight != nullptr)
        FHighlight->SetPopupActive(active, true);
    message.Result = 0;
    // The form's own activation step is not run; the panel's handlers still hear about it.
    Raise(active ? OnActivate : OnDeactivate, this);
}

void TPopupForm::CMMouseLeave(TMessage& message)
{
    const TPoint cursor = CursorPos();
    const TPoint p{cursor.X - Left(), cursor.Y - Top()};
    if (Rect(0, 0, Width(), Height()).Contains(p) || !FCloseOnLeave) {
        TForm::CMMouseLeave(message);
        return;
    }
    Close();
}

void TPopupForm::FrameChanged()
{
    // The smallest size was set with the frame described for the border style; the real frame
    // keeps the client area and so may take the outer size below it.
    TSizeConstraints& c = Constraints();
    if (c.MinWidth <= 0 && c.MinHeight <= 0)
        return;
    c.MinWidth = std::max(c.MinWidth, kPopupMinOuterWidth);
    c.MinHeight = std::max(c.MinHeight, kPopupMinOuterHeight);
    if (Width() < c.MinWidth || Height() < c.MinHeight)
        SetBounds(Left(), Top(), Width(), Height());
}

namespace {

TButton* AddButton(TPopupForm* popup, const char* name, const char* caption, int left, int top, TAnchors anchors,
                   TNotifyEvent onClick)
{
    auto* button = new TButton(popup);
    button->SetName(name);
    button->SetCaption(caption);
    button->SetParent(popup);
    button->SetBounds(left, top, 58, 25);
    button->SetAnchors(anchors);
    button->OnClick = std::move(onClick);
    return button;
}

} // namespace

void TBoardHighlight::OpenPopup()
{
    if (FPopup != nullptr) {
        const bool hidden = !FPopup->Visible();
        if (hidden)
            FPinned = false;
        FPopup->ShowForm();
        // Shown again, the popup starts on its option list as it did the first time; the choice
        // made before stays, since the user entered nothing.
        if (hidden) {
            TWinControl* start = dynamic_cast<TWinControl*>(FPopup->FindComponent("DoneButton"));
            if (FRadioPanel != nullptr && FRadioPanel->Parent() == FPopup)
                start = FRadioPanel->FirstTabChild() != nullptr ? FRadioPanel->FirstTabChild() : FRadioPanel;
            FPopup->RestoreFocus(start);
        }
        return;
    }
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TForm* form = Screen->Forms(i);
        if (form->Caption() == FPopupCaption && form->Tag() == static_cast<intptr_t>(FHighlightType))
            return;
    }

    auto* popup = new TPopupForm(this);
    FPopup = popup;
    popup->FHighlight = this;
    popup->SetAutoScroll(false);
    popup->SetBorderStyle(bsSizeToolWin);
    popup->SetFormStyle(fsStayOnTop);
    FPinned = false;

    TRadioPanel* panel = FRadioPanel;
    int memoHeight = 58, pl = 0, pt = 0;
    if (panel != nullptr) {
        memoHeight = WithinExtent(panel->MemoHeight());
        popup->OnActivate = panel->OnActivate;
        popup->OnDeactivate = panel->OnDeactivate;
        pl = panel->Left();
        pt = panel->Top();
        panel->SetBounds(0, 0, panel->Width(), panel->Height());
        panel->SetVisible(true);
        popup->SetClientWidth(panel->Width());
        popup->SetClientHeight(WithinExtent(int64_t{panel->Height()} + memoHeight + 51));
        panel->SetParent(popup);
        panel->Place();
    } else {
        popup->SetBounds(popup->Left(), popup->Top(), kPopupMinOuterWidth, 141);
    }
    popup->SetCaption(FPopupCaption);
    popup->SetBounds(popup->Left(), popup->Top(), std::max(kPopupMinOuterWidth, popup->Width()),
                     std::max(kPopupMinOuterHeight, popup->Height()));
    popup->Constraints().MinWidth = popup->Width();
    popup->Constraints().MinHeight = popup->Height();
    popup->SetTag(static_cast<intptr_t>(FHighlightType));
    popup->SetPosition(poDesigned);

    TWinControl* board = Parent();
    int dx = 0, dy = 0;
    if (auto* image = BoardParent()) {
        dx = image->DesignLeft() - pl;
        dy = image->DesignTop() - pt;
    }
    if (panel == nullptr && board != nullptr) {
        dx = 0;
        dy = -(board->Height() + 38);
    }
    const int boardLeft = board != nullptr ? board->Left() : 0;
    const int boardTop = board != nullptr ? board->Top() : 0;
    // The board's client position is used as a screen position as it stands.
    popup->SetBounds(boardLeft - dx, boardTop - dy, popup->Width(), popup->Height());
    popup->OnClose = [this](TObject* sender, TCloseAction& action) { PopupClosed(sender, action); };

    const int cw = popup->ClientWidth(), ch = popup->ClientHeight();
    auto* status = new TStatusBar(popup);
    status->SetName("PopupStatus");
    status->Panels().push_back(TStatusPanel{"", bvNone, 50});
    status->SetParent(popup);
    status->SetAlign(alNone);
    status->SetBounds(0, ch - 19, cw, 19);
    status->SetAnchors(akLeft | akRight | akBottom);
    popup->PopupStatus = status;

    AddButton(popup, "PreviousButton", "Previous", 6, ch - 44, akLeft | akBottom,
              [this](TObject* s) { PreviousClick(s); });
    AddButton(popup, "NextButton", "Next", (cw - 58) / 2, ch - 44, akBottom, [this](TObject* s) { NextClick(s); });
    TButton* done = AddButton(popup, "DoneButton", "Done", cw - 64, ch - 44, akRight | akBottom,
                              [this](TObject* s) { DoneClick(s); });
    // Escape in the popup is Done.
    done->SetCancel(true);

    auto* memo = new TMemo(popup);
    memo->SetName("StatusMemo");
    memo->SetAccessibleName("About " + FPopupCaption);
    memo->SetReadOnly(true);
    memo->SetScrollBars(ssVertical);
    memo->Lines().Clear();
    memo->SetParent(popup);
    // Within the extent, the memo's top ch - 50 - M fits an int as it is.
    memo->SetBounds(6, ch - 50 - memoHeight, cw - 12, memoHeight);
    memo->SetAnchors(akLeft | akTop | akRight | akBottom);
    if (panel != nullptr)
        memo->Lines().Assign(panel->Lines());

    const int sw = Screen->Width(), sh = Screen->Height();
    int left = popup->Left(), top = popup->Top();
    if (left < 0)
        left = 0;
    else if (left + popup->Width() > sw)
        left = sw - popup->Width();
    if (top < 0)
        top = 0;
    else if (top + popup->Height() > sh)
        top = sh - popup->Height();
    popup->SetBounds(left, top, popup->Width(), popup->Height());

    popup->ShowForm();
    if (panel != nullptr)
        popup->FocusControl(panel);
    else
        popup->FocusControl(done);
}
