#pragma once

#include <memory>
#include <string>

#include "controls/board/BoardCircle.h"
#include "controls/board/HighlightType.h"
#include "controls/board/PopupOwner.h"
#include "platform/graphics/Bitmap.h"
#include "platform/controls/GraphicControl.h"
#include "platform/controls/WinControl.h"

class TRadioPanel;
class TPopupForm;
class TMainMenu;
class TMenuItem;

// A translucent circle over one place of the card photograph. Moving onto it lights it and every
// linked circle (same board image, title and kind) and opens the group's popup; a click pins the
// popup. Its shaded images are built once, before its first paint, from the photograph beneath it;
// its menu entry when the layout is loaded.
class TBoardHighlight : public TGraphicControl, public IBoardCircle, public IPopupOwner {
public:
    explicit TBoardHighlight(TComponent* owner);
    ~TBoardHighlight() override;

    bool CreatePopup() const { return FCreatePopup; }
    void SetCreatePopup(bool v) { FCreatePopup = v; }
    THighlightType HighlightType() const { return FHighlightType; }
    void SetHighlightType(THighlightType kind);
    TRadioPanel* RadioPanel() const { return FRadioPanel; }
    void SetRadioPanel(TRadioPanel* panel);
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& title);

    // State, read by the popup, the menus and tests.
    bool Lit() const { return FLit; }
    bool Pinned() const { return FPinned; }
    bool PopupActive() const { return FPopupActive; }
    bool ImagesBuilt() const { return FImagesBuilt; }
    TPopupForm* Popup() const { return FPopup; }
    const std::string& PopupCaption() const { return FPopupCaption; }
    const std::string& NameStem() const { return FNameStem; }
    TMainMenu* MainMenu() const { return FMainMenu; }
    TColor CircleColor() const { return FCircleColor; }
    float RestOpacity() const { return FRestOpacity; }
    float LitOpacity() const { return FLitOpacity; }
    float AccentOpacity() const { return FAccentOpacity; }
    const TBitmap& RestBitmap() const { return *FRestBitmap; }
    const TBitmap& LitBitmap() const { return *FLitBitmap; }
    const TBitmap& AccentBitmap() const { return *FAccentBitmap; }

    void Prepare() override;
    void Paint() override;
    void Click() override;

    // Keyboard: the focus lights the group as the mouse does; Enter or Space opens the popup
    // pinned and focused, as the guided tour does.
    bool KeyFocusable() const override { return Visible(); }
    void ActivateByKey() override;
    void KeyFocusChanged(bool focused) override;
    bool KeyLit() const { return FKeyLit; }
    // A popup of the group closed: the circles without the focus rest again.
    void RestFromKeys();
    // Where the entry of this circle stands in the main menu (group, then entry), for the order in
    // which the keys move between circles; circles without an entry come last.
    int MenuRank() const override;

    // A button named by its title and its place among its linked circles ("Port Termination, A1"),
    // pressed and checked while pinned, expanded while its popup shows.
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Button; }
    std::string AccessibleName() const override;
    // A circle opens its setting's window: said in words, since a button that opens a window is no
    // tree to expand.
    std::string AccessibleDescription() const override;
    TAccessibleState AccessibleState() const override;
    // What tells this circle apart from its linked circles: the end of its component name that
    // they do not share ("A1" for TermHighlightA1); empty for a circle without linked ones.
    std::string PlaceName() const;
    // The circle of the group that owns the popup, or null.
    TBoardHighlight* GroupOwner();

    // The mouse-enter and mouse-leave notifications; WParam is the linked marker.
    void MouseEnterNotification(TMessage& message);
    void MouseLeaveNotification(TMessage& message);

    void Pin();
    void SetPopupActive(bool active, bool propagate);
    void Unlight();

    // The circle's group and entry in the menu, made once when the layout is loaded.
    void AddMenuEntries(TMainMenu* menu) override;
    // Chosen in the menu: opens the group's popup pinned, or closes it when the entry is checked.
    void ChooseFromMenu(TObject* sender) override;
    // The guided tour's enter, click and leave.
    void Tour(TMessage& message) override;

    // Whether the other circle is linked with this one (itself included).
    bool IsLinkedWith(const TBoardHighlight* other) const;
    // The parent, when it is exactly a board image.
    class TBoardImage* BoardParent() const;

protected:
    // What the popup tells its circle.
    void PopupActivated(bool active) override { SetPopupActive(active, true); }
    void PopupClosed() override;
    void StepEntry(int step) override;

    void CMMouseEnter(TMessage& message) override { MouseEnterNotification(message); }
    void CMMouseLeave(TMessage& message) override { MouseLeaveNotification(message); }
private:
    void BuildImages();
    void SetKeyLit(bool on);
    // Keeps the colour and strengths the images are made with from now on.
    void TakeShading();
    void PinAndFocus();
    void OpenPopup();
    void SetMenuCheck(bool checked);
    TMenuItem* NewMenuItem(const std::string& caption, const std::string& stem);
    // Calls f on every linked circle, in child-list order, each exactly once even if the list
    // changes under the walk.
    template <class F>
    void ForEachLinked(F f, bool includeSelf);

    std::unique_ptr<TBitmap> FRestBitmap;
    std::unique_ptr<TBitmap> FAccentBitmap;
    std::unique_ptr<TBitmap> FLitBitmap;
    float FRestOpacity = 0;
    float FAccentOpacity = 0;
    float FLitOpacity = 0;
    TColor FCircleColor = 0;
    THighlightType FHighlightType = htOptions;
    bool FLit = false;
    TPopupForm* FPopup = nullptr;
    std::string FTitle;
    std::string FPopupCaption;
    std::string FNameStem;
    TMainMenu* FMainMenu = nullptr;
    bool FImagesBuilt = false;
    bool FMenuEntriesAdded = false;
    // The device scale the images were made for, and the colour and strengths they were made with:
    // a surface of another scale gets the same images again at its resolution.
    double FImagesScale = 0;
    TColor FImagesColor = 0;
    float FImagesOpacity[3] = {0, 0, 0};
    bool FCreatePopup = true;
    bool FPinned = false;
    TRadioPanel* FRadioPanel = nullptr;
    bool FPopupActive = false;
    bool FKeyLit = false;
    // A popup of the group closed while this circle held the focus: the focus coming back lights
    // only this circle.
    bool FKeyLightsAlone = false;
};

template <class F>
inline void TBoardHighlight::ForEachLinked(F f, bool includeSelf)
{
    TWinControl* parent = Parent();
    if (parent == nullptr) {
        if (includeSelf)
            f(this);
        return;
    }
    // A snapshot: a call may move circles within the child list.
    const std::vector<TControl*> children = parent->ControlList();
    for (TControl* c : children) {
        auto* other = dynamic_cast<TBoardHighlight*>(c);
        if (other == nullptr || (other == this && !includeSelf) || other->Parent() != parent || !IsLinkedWith(other))
            continue;
        f(other);
    }
}

// The text reduced to an identifier (the stem of a menu entry's component name).
std::string TitleToIdentifier(const std::string& text);
