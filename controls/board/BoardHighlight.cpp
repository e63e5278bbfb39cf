/*
 * Runs the shaded circles over a board picture and the popup that a group of linked circles
 * shares. Mouse entry lights a circle, opens the popup and passes the message on with WParam 1,
 * which keeps the receivers from passing it on again. A click pins the popup, leaving closes an
 * unpinned one, and PopupClosed puts the group to rest. Only the circle that made the popup holds
 * it in FPopup, so most actions walk the whole group to reach it. Prepare has to build the three
 * bitmaps before Paint chooses among them.
 */
#include "controls/board/BoardHighlight.h"

#include <cctype>

#include "controls/board/BoardImage.h"
#include "controls/board/PopupForm.h"
#include "controls/jumpers/RadioPanel.h"
#include "controls/board/ShadeEllipse.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DeviceScale.h"
#include "platform/core/Component.h"
#include "platform/core/Hotkey.h"
#include "platform/core/Object.h"
#include "platform/forms/Screen.h"
#include "platform/os/OsServices.h"

namespace {

// Plain range tests, so the locale has no influence and bytes outside ASCII count as neither
// letter nor digit.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// A valid identifier comes back unchanged. Otherwise everything before the first ASCII letter or
// underscore is dropped, then every character that is not a letter, digit or underscore: "&1st
// Port-A" becomes "stPortA". Different titles can end in the same result, and a text without a
// usable first character gives an empty one.
std::string TitleToIdentifier(const std::string& text)
{
    if (text.empty() || IsValidIdent(text))
        return text;
    size_t start = 0;
    while (start < text.size() && !(IsAsciiLetter(text[start]) || text[start] == '_'))
        ++start;
    if (start == text.size())
        return std::string();
    std::string out(1, text[start]);
    for (size_t i = start + 1; i < text.size(); ++i)
        if (IsAsciiLetter(text[i]) || IsAsciiDigit(text[i]) || text[i] == '_')
            out += text[i];
    return out;
}

TBoardHighlight::TBoardHighlight(TComponent* owner)
    : TGraphicControl(owner),
      FRestBitmap(std::make_unique<TBitmap>()),
      FAccentBitmap(std::make_unique<TBitmap>()),
      FLitBitmap(std::make_unique<TBitmap>())
{
    // With an odd size the ellipse has a middle pixel: at scale 1, ShadeEllipse gets 64 and its
    // centre falls on pixel 32.
    SetBounds(Left(), Top(), 65, 65);
    // The kind field starts at htOptions, so this always fills colour and opacities.
    SetHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight()
{
    // Its entries stay in the menu, leading nowhere.
    if (TBoardImage* board = BoardParent())
        board->MenuEntries().Forget(this);
    FRestBitmap.reset();
    FAccentBitmap.reset();
    FLitBitmap.reset();
}

void TBoardHighlight::SetHighlightType(THighlightType kind)
{
    if (kind == FHighlightType)
        return;
    // The kind is also part of what links circles, so this can move the circle to another group.
    // Once the images are built at run time they keep their old shading, because Prepare does not
    // take it again.
    FHighlightType = kind;
    const THighlightStyle& style = HighlightStyle(kind);
    FCircleColor = style.CircleColor;
    FRestOpacity = style.RestOpacity;
    FLitOpacity = style.LitOpacity;
    FAccentOpacity = style.AccentOpacity;
    Invalidate();
}

// Keeps three forms of the title: the raw text links circles, the caption names the popup and
// finds an open one, and the stem serves component names. "&Clock Rate" has the stem "ClockRate".
void TBoardHighlight::SetTitle(const std::string& title)
{
    if (title == FTitle)
        return;
    FTitle = title;
    FPopupCaption = StripHotkey(title);
    FNameStem = TitleToIdentifier(title);
}

// A panel may be shared only by circles of the same title and kind. A conflicting assignment
// leaves the old panel in place, with a message only in a designer. Null is always accepted, and
// without a parent there are no siblings to check.
void TBoardHighlight::SetRadioPanel(TRadioPanel* panel)
{
    if (panel == FRadioPanel)
        return;
    if (panel == nullptr) {
        FRadioPanel = nullptr;
        return;
    }
    if (TWinControl* parent = Parent()) {
        for (TControl* c : parent->ControlList()) {
            auto* other = dynamic_cast<TBoardHighlight*>(c);
            if (other == nullptr || other == this || other->FRadioPanel != panel)
                continue;
            if (other->FTitle != FTitle || other->FHighlightType != FHighlightType) {
                if (parent->IsDesigning())
                    MessageBox(panel->Name() + " has already been assigned to " + other->Name() + ".", "", MB_OK | MB_ICONERROR);
                return;
            }
        }
    }
    FRadioPanel = panel;
    if (IsDesigning() && !IsLoading()) {
        ForEachLinked(
            [&](TBoardHighlight* other) {
                // Writes the field directly, so the linked circle does not start the check and the
                // questions over again.
                if (other->FRadioPanel != panel
                    && MessageBox(Name() + "'s RadioPanel property changed. Synchronize linked component " + other->Name() + "?",
                                  "", MB_YESNO | MB_ICONQUESTION)
                           == IDYES)
                    other->FRadioPanel = panel;
            },
            false);
    }
}

TBoardImage* TBoardHighlight::BoardParent() const
{
    return IsExactly<TBoardImage>(Parent()) ? static_cast<TBoardImage*>(Parent()) : nullptr;
}

bool TBoardHighlight::IsLinkedWith(const TBoardHighlight* other) const
{
    // Comes before the board test, so a circle is linked with itself on any parent; linking with
    // others needs a board image as parent.
    if (other == this)
        return true;
    return other != nullptr && BoardParent() != nullptr && other->Parent() == Parent() && other->FTitle == FTitle
           && other->FHighlightType == FHighlightType;
}

// The images are built from the photograph as the board paints it beneath the circle, once at run
// time (whatever changes later) and on every paint in a layout designer.
void TBoardHighlight::Prepare()
{
    if (IsDesigning()) {
        TakeShading();
        BuildImages();
    } else if (!FImagesBuilt) {
        TakeShading();
        BuildImages();
        FImagesBuilt = true;
    } else if (FImagesScale != DeviceScale()) {
        // The window went to a screen of another device scale: the images of the first paint, made
        // again over the photograph at the new resolution.
        BuildImages();
    }
}

void TBoardHighlight::Paint()
{
    // The keyboard focus lights a circle as the mouse does.
    const bool lit = FLit || FKeyLit;
    // Neither lit nor active shows the rest image, exactly one of the two the lit image, both
    // together the accent image.
    const TBitmap* image = FRestBitmap.get();
    if (lit && FPopupActive)
        image = FAccentBitmap.get();
    else if (lit || FPopupActive)
        image = FLitBitmap.get();
    Canvas()->DrawDevicePicture({0, 0}, *image);
    PaintFocusRing();
}

void TBoardHighlight::TakeShading()
{
    // The order rest, accent, lit must match the steps in BuildImages, which reads the opacities
    // by index.
    FImagesColor = FCircleColor;
    FImagesOpacity[0] = FRestOpacity;
    FImagesOpacity[1] = FAccentOpacity;
    FImagesOpacity[2] = FLitOpacity;
}

// At the surface's device scale k: what lies beneath at that resolution, shaded by the rule applied
// to the ellipse of round(k * W) x round(k * H) device pixels.
void TBoardHighlight::BuildImages()
{
    TBitmap beneath;
    FImagesScale = DeviceScale();
    if (TWinControl* parent = Parent())
        parent->PaintBeneath(this, beneath);
    else
        beneath.SetSize(ToDevice(Width(), FImagesScale), ToDevice(Height(), FImagesScale));
    const int w = beneath.Width(), h = beneath.Height();
    struct {
        TBitmap* Image;
        bool Accent;
        float Opacity;
    } const steps[] = {{FRestBitmap.get(), false, FImagesOpacity[0]},
                       {FAccentBitmap.get(), true, FImagesOpacity[1]},
                       {FLitBitmap.get(), false, FImagesOpacity[2]}};
    for (const auto& step : steps) {
        *step.Image = beneath;
        // Each image starts from a fresh copy, so shadings never add up. The size is passed less
        // one because ShadeEllipse includes both ends: 65 pixels run from 0 to 64.
        ShadeEllipse(*step.Image, w - 1, h - 1, step.Accent, FImagesColor, step.Opacity);
    }
}

void TBoardHighlight::Click()
{
    TGraphicControl::Click();
    Pin();
}

void TBoardHighlight::MouseEnterNotification(TMessage& message)
{
    if (FLit)
        return;
    // Set before anything is passed on, so the walk below, which includes this circle, returns at
    // once when it comes back here.
    FLit = true;
    Invalidate();
    NotifyAccessible(TAccessibleChange::State);
    // Opened before the linked circles are told, so their own OpenPopup finds this window and
    // makes no second one.
    if (FCreatePopup)
        OpenPopup();
    if (message.WParam == 1 || BoardParent() == nullptr)
        return;
    ForEachLinked([](TBoardHighlight* other) { other->Perform(CM_MOUSEENTER, 1, 0); }, true);
}

// Does not put out the light itself; Unlight does that when the popup reports its closing.
void TBoardHighlight::MouseLeaveNotification(TMessage& message)
{
    if (!FLit)
        return;
    if (FPopup != nullptr && !FPinned) {
        const TPoint cursor = CursorPos();
        // Cursor relative to the popup: a cursor at (310, 220) over a popup at (300, 200) gives
        // (10, 20). Inside its bounds the user has moved onto the popup, so it is kept and pinned.
        const TPoint p{cursor.X - FPopup->Left(), cursor.Y - FPopup->Top()};
        if (Rect(0, 0, FPopup->Width(), FPopup->Height()).Contains(p)) {
            FPopup->CloseWhenLeft();
            Pin();
        } else {
            FPopup->Close();
        }
    }
    if (message.WParam == 1 || BoardParent() == nullptr)
        return;
    // The circle being left may not be the one holding the popup; this message reaches the one
    // that does.
    ForEachLinked([](TBoardHighlight* other) { other->Perform(CM_MOUSELEAVE, 1, 0); }, true);
}

void TBoardHighlight::Pin()
{
    if (FPopup != nullptr) {
        FPinned = true;
        SetMenuCheck(true);
    }
    // The clicked circle may hold no popup, so the whole group is asked and the holder pins and
    // focuses it.
    if (BoardParent() != nullptr)
        ForEachLinked([](TBoardHighlight* other) { other->PinAndFocus(); }, true);
}

void TBoardHighlight::PinAndFocus()
{
    if (FPopup == nullptr)
        return;
    FPinned = true;
    SetMenuCheck(true);
    // The pinned state belongs to the group, so each linked circle announces the change.
    ForEachLinked([](TBoardHighlight* other) { other->NotifyAccessible(TAccessibleChange::State); }, true);
    FPopup->FocusWindow();
}

void TBoardHighlight::SetPopupActive(bool active, bool propagate)
{
    FPopupActive = active;
    BringToFront();
    Invalidate();
    // Linked circles are called with propagate false, or they would call each other without end.
    if (propagate)
        ForEachLinked([active](TBoardHighlight* other) { other->SetPopupActive(active, false); }, false);
}

void TBoardHighlight::PopupClosed()
{
    // FPinned keeps its value here; OpenPopup clears it on finding the popup hidden.
    SetMenuCheck(false);
    Unlight();
    ForEachLinked([](TBoardHighlight* other) { other->Unlight(); }, false);
    RestFromKeys();
}

void TBoardHighlight::Unlight()
{
    // FKeyLit is untouched, so a circle holding the keyboard focus still paints lit.
    FLit = false;
    Invalidate();
    NotifyAccessible(TAccessibleChange::State);
}

void TBoardHighlight::Tour(TMessage& message)
{
    MouseEnterNotification(message);
    // Pins before the leave step, which would otherwise close the popup.
    Click();
    MouseLeaveNotification(message);
}

void TBoardHighlight::OpenPopup()
{
    if (FPopup != nullptr) {
        // A popup still showing keeps its pin; one that was hidden starts unpinned.
        if (!FPopup->Visible())
            FPinned = false;
        FPopup->ShowAgain();
        return;
    }
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TForm* form = Screen->Forms(i);
        // Caption and kind together identify a group's popup, here one made by another circle.
        if (form->Caption() == FPopupCaption && form->Tag() == static_cast<intptr_t>(FHighlightType))
            return;
    }

    // The popup stands where the panel stood relative to the board's place in the layout, moved
    // with the board; without a panel, above the board.
    TRadioPanel* panel = FRadioPanel;
    TWinControl* board = Parent();
    int dx = 0, dy = 0;
    if (auto* image = BoardParent()) {
        // Subtracted from the board's position below, this moves the panel's place along with the
        // board: design left 200, panel left 500 and board now at 260 give dx -300 and a popup at
        // 560.
        dx = image->DesignLeft() - (panel != nullptr ? panel->Left() : 0);
        dy = image->DesignTop() - (panel != nullptr ? panel->Top() : 0);
    }
    if (panel == nullptr && board != nullptr) {
        dx = 0;
        // The negative offset is subtracted later, so a board at top 20 with height 400 puts the
        // popup at 458.
        dy = -(board->Height() + 38);
    }
    const int boardLeft = board != nullptr ? board->Left() : 0;
    const int boardTop = board != nullptr ? board->Top() : 0;

    // Stored before Open, so anything Open calls back into already finds the popup here.
    FPopup = new TPopupForm(this, *this);
    FPinned = false;
    // The board's client position is used as a screen position as it stands.
    FPopup->Open(FPopupCaption, static_cast<intptr_t>(FHighlightType), panel, {boardLeft - dx, boardTop - dy});
}
