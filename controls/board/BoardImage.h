#pragma once

#include <memory>

#include "controls/board/MenuEntries.h"
#include "platform/controls/CustomPanel.h"
#include "platform/graphics/Picture.h"

class IBoardCircle;
class TMainMenu;

// Private message that starts the guided tour at the First circle.
constexpr uint32_t WM_STARTTOUR = 1186;

// The card photograph on a container panel, carrying the highlight circles as children. It records
// where the layout put it before its first paint, so that popups can be placed relative to that, and
// centres itself on its parent then and whenever the parent's size or its own changes. The circles'
// menu entries are made when the layout is loaded; which circle made which entry is kept here.
class TBoardImage : public TCustomPanel {
public:
    explicit TBoardImage(TComponent* owner);
    ~TBoardImage() override;

    IBoardCircle* First() const { return FFirst; }
    void SetFirst(IBoardCircle* first) { FFirst = first; }
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* menu) { FMenu = menu; }
    bool CenterOnForm() const { return FCenterOnForm; }
    void SetCenterOnForm(bool v) { FCenterOnForm = v; }
    bool Scale() const { return FScale; }
    void SetScale(bool v);
    bool Center() const { return FCenter; }
    void SetCenter(bool v);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool v);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool v);
    TPicture* Picture() const { return FPicture.get(); }
    // Copies the given picture into the panel's own.
    void SetPicture(const TPicture* picture);

    // Left and Top before the first paint; undefined until then.
    int DesignLeft() const { return FDesignLeft; }
    int DesignTop() const { return FDesignTop; }
    bool DesignPosSaved() const { return FDesignPosSaved; }
    double AspectRatio() const { return FAspectRatio; }

    TRect DestinationRect() const;
    bool CanAutoSize(int& newWidth, int& newHeight) override;

    // Each circle, in child-list order, adds its group and entry to Menu (done once, at load).
    void AddMenuEntries();
    TMenuEntries& MenuEntries() { return FMenuEntries; }
    const TMenuEntries& MenuEntries() const { return FMenuEntries; }

    void Loaded() override;
    void Prepare() override;
    void Paint() override;

    // The circles in the order of their entries in the main menu, linked circles in layout order.
    std::vector<TControl*> KeyFocusOrder() const override;
    // The photograph, for assistive technology; its name is given by whoever knows the card.
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Graphic; }

protected:
    void WndProc(TMessage& message) override;
    void HandlePictureChange();
    void BoundsChanged() override;
    void ParentSizeChanged() override;
    // One of the circles' menu entries is being destroyed.
    void Notification(TComponent* component) override;

private:
    void StartTour(TMessage& message);
    void CentreOnParent();

    std::unique_ptr<TPicture> FPicture;
    TMenuEntries FMenuEntries;
    IBoardCircle* FFirst = nullptr;
    TMainMenu* FMenu = nullptr;
    bool FCenterOnForm = true;
    bool FScale = true;
    bool FCenter = false;
    bool FStretch = false;
    bool FTransparent = false;
    double FAspectRatio = 1.0;
    bool FPainting = false;
    bool FDesignPosSaved = false;
    int FDesignLeft = 0;
    int FDesignTop = 0;
    // The size the panel was last centred with.
    int FCentredWidth = -1;
    int FCentredHeight = -1;
};
