#pragma once

#include "controls/jumpers/JumperBase.h"
#include "platform/controls/CustomPanel.h"
#include "platform/core/Strings.h"

class TTwoJumper;

using TRadioPanelChangeEvent = TNotifyEvent;

// The height of the explanation under a panel in its popup, unless the panel gives its own.
constexpr int kDefaultMemoHeight = 58;

// The container of one topic of the guide: option lists, labels and jumper drawings, with the
// explanation shown under it in its popup. Hidden on the main window until a popup takes it in.
// With RadioEnabled its two-pin jumpers are one choice: a click closes the one clicked alone.
class TRadioPanel : public TCustomPanel, public TJumperGroup {
public:
    explicit TRadioPanel(TComponent* owner);
    ~TRadioPanel() override;

    bool RadioEnabled() const { return FRadioEnabled; }
    void SetRadioEnabled(bool v) { FRadioEnabled = v; }
    TStrings& Lines() { return FLines; }
    const TStrings& Lines() const { return FLines; }
    // Copies the given lines; the caller keeps its list.
    void SetLines(const TStrings& lines);
    int MemoHeight() const { return FMemoHeight; }
    void SetMemoHeight(int v) { FMemoHeight = v; }
    TAnchors FinalAnchors() const { return FFinalAnchors; }
    void SetFinalAnchors(TAnchors anchors);

    TRadioPanelChangeEvent OnRadioChange;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

    // Makes the given two-pin jumper the only closed one on the panel.
    void SelectJumper(TTwoJumper* jumper);

    // Whether a popup has taken the panel in (see Place); never undone.
    bool Placed() const { return FPlaced; }
    // Called by the popup once it has moved the panel into itself: the final anchors take effect,
    // and the panel is named by the popup's caption.
    void Place();

    // A panel of exactly this class lends its jumpers its Color and, with RadioEnabled, makes a
    // clicked two-pin jumper the only closed one; a derived class is no such group.
    void JumperClicked(TJumperBase& jumper) override;
    TColor JumperBackground() const override;

    // A group named by the setting it shows: the caption of its popup.
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Grouping; }
    std::string AccessibleName() const override;

private:
    bool FPlaced = false;
    bool FRadioEnabled = false;
    TStrings FLines;
    int FMemoHeight = kDefaultMemoHeight;
    TAnchors FFinalAnchors = akLeft | akTop;
};
