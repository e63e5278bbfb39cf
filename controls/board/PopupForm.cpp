#include "controls/board/PopupForm.h"

#include <algorithm>

#include "controls/board/PopupOwner.h"
#include "controls/jumpers/RadioPanel.h"
#include "platform/controls/Button.h"
#include "platform/controls/Memo.h"
#include "platform/controls/StatusBar.h"
#include "platform/core/NewNamed.h"
#include "platform/core/Translation.h"
#include "platform/controls/TextFit.h"
#include "platform/core/Hotkey.h"
#include "platform/forms/CaptionFit.h"
#include "platform/graphics/TextRendering.h"
#include "platform/forms/Screen.h"
#include "platform/os/OsServices.h"

namespace {

// The largest size a window or control takes. A panel's MemoHeight accepts any value; the popup's
// arithmetic uses it within this range, where every sum and difference of sizes fits an int.
constexpr int64_t kMaxExtent = 16777215;
constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 25;
constexpr int kStatusHeight = 19;

int WithinExtent(int64_t v)
{
    return static_cast<int>(std::clamp<int64_t>(v, -kMaxExtent, kMaxExtent));
}

TButton* AddButton(TPopupForm* popup, const char* name, const std::string& caption, int left, int top, int width,
                   TAnchors anchors, TNotifyEvent onClick)
{
    auto* button = NewNamed<TButton>(popup, name);
    button->SetCaption(caption);
    button->SetParent(popup);
    button->SetBounds(left, top, width, kButtonHeight);
    button->SetAnchors(anchors);
    button->OnClick = std::move(onClick);
    return button;
}

// The width a button of the popup needs for `text`, in the popup's font.
int TextWidthOfButton(const TPopupForm* popup, const std::string& text)
{
    return MeasureTextWidth(popup->Font(), StripHotkey(text)) + kButtonTextMargin;
}

} // namespace

TPopupForm::TPopupForm(TComponent* owner, IPopupOwner& popupOwner) : TForm(owner), FOwner(popupOwner) {}

void TPopupForm::Open(const std::string& caption, intptr_t tag, TRadioPanel* panel, TPoint at)
{
    Build(caption, tag, panel, at);
    ShowForm();
    if (FPanel != nullptr)
        FocusControl(FPanel);
    else
        FocusControl(FDoneButton);
}

void TPopupForm::ShowAgain()
{
    const bool hidden = !Visible();
    ShowForm();
    // The choice made before stays, since the user entered nothing.
    if (!hidden)
        return;
    TWinControl* start = FDoneButton;
    if (FPanel != nullptr && FPanel->Parent() == this)
        start = FPanel->FirstTabChild() != nullptr ? FPanel->FirstTabChild() : FPanel;
    RestoreFocus(start);
}

void TPopupForm::Build(const std::string& caption, intptr_t tag, TRadioPanel* panel, TPoint at)
{
    SetAutoScroll(false);
    SetBorderStyle(bsSizeToolWin);
    SetFormStyle(fsStayOnTop);

    FPanel = panel;
    int memoHeight = kDefaultMemoHeight;
    if (panel != nullptr) {
        memoHeight = WithinExtent(panel->MemoHeight());
        OnActivate = panel->OnActivate;
        OnDeactivate = panel->OnDeactivate;
        panel->SetBounds(0, 0, panel->Width(), panel->Height());
        panel->SetVisible(true);
        SetClientWidth(panel->Width());
        SetClientHeight(WithinExtent(int64_t{panel->Height()} + memoHeight + 51));
        panel->SetParent(this);
        panel->Place();
    } else {
        SetBounds(Left(), Top(), kPopupMinOuterWidth, 141);
    }
    SetCaption(caption);
    const std::string previous = Tr("TPopupForm", "Previous"), next = Tr("TPopupForm", "Next"), doneText = Tr("TPopupForm", "Done");
    int buttonWidth = kButtonWidth;
    if (Translating()) {
        // Translated words widen the buttons, their row the popup, and the caption its outer width.
        for (const std::string& text : {previous, next, doneText})
            buttonWidth = std::max(buttonWidth, TextWidthOfButton(this, text));
        SetClientWidth(std::max(ClientWidth(), 3 * buttonWidth + 4 * 6));
        FitCaption(this);
    }
    SetBounds(Left(), Top(), std::max(kPopupMinOuterWidth, Width()), std::max(kPopupMinOuterHeight, Height()));
    Constraints().MinWidth = Width();
    Constraints().MinHeight = Height();
    SetTag(tag);
    SetPosition(poDesigned);
    SetBounds(at.X, at.Y, Width(), Height());
    OnClose = [this](TObject*, TCloseAction&) {
        FCloseOnLeave = false;
        FOwner.PopupClosed();
    };

    const int cw = ClientWidth(), ch = ClientHeight();
    auto* status = NewNamed<TStatusBar>(this, "PopupStatus");
    status->Panels().push_back(TStatusPanel{"", bvNone, 50});
    status->SetParent(this);
    status->SetAlign(alNone);
    status->SetBounds(0, ch - kStatusHeight, cw, kStatusHeight);
    status->SetAnchors(akLeft | akRight | akBottom);
    FPopupStatus = status;

    const int buttonTop = ch - 44;
    AddButton(this, "PreviousButton", previous, 6, buttonTop, buttonWidth, akLeft | akBottom,
              [this](TObject*) { FOwner.StepEntry(-1); });
    AddButton(this, "NextButton", next, (cw - buttonWidth) / 2, buttonTop, buttonWidth, akBottom,
              [this](TObject*) { FOwner.StepEntry(1); });
    FDoneButton = AddButton(this, "DoneButton", doneText, cw - buttonWidth - 6, buttonTop, buttonWidth, akRight | akBottom,
                              [this](TObject*) { Close(); });
    // Escape in the popup is Done.
    FDoneButton->SetCancel(true);

    auto* memo = NewNamed<TMemo>(this, "StatusMemo");
    memo->SetAccessibleName(Substitute(Tr("TPopupForm", "About %1"), {caption}));
    memo->SetReadOnly(true);
    memo->SetScrollBars(ssVertical);
    memo->Lines().Clear();
    memo->SetParent(this);
    // Within the extent, the memo's top ch - 50 - M fits an int as it is.
    memo->SetBounds(6, ch - 50 - memoHeight, cw - 12, memoHeight);
    memo->SetAnchors(akLeft | akTop | akRight | akBottom);
    if (panel != nullptr)
        memo->Lines().Assign(panel->Lines());

    KeepOnScreen();
}

void TPopupForm::KeepOnScreen()
{
    const int sw = Screen->Width(), sh = Screen->Height();
    int left = Left(), top = Top();
    if (left < 0)
        left = 0;
    else if (left + Width() > sw)
        left = sw - Width();
    if (top < 0)
        top = 0;
    else if (top + Height() > sh)
        top = sh - Height();
    SetBounds(left, top, Width(), Height());
}

void TPopupForm::FocusWindow()
{
    Activate();
}

void TPopupForm::WMActivate(TMessage& message)
{
    const bool active = message.WParam != WA_INACTIVE;
    FOwner.PopupActivated(active);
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
