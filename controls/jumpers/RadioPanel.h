#pragma once

#include "platform/controls/CustomPanel.h"
#include "platform/core/Strings.h"

class TTwoJumper;

using TRadioPanelChangeEvent = TNotifyEvent;

// The height of the explanation under a panel in its popup, unless the panel gives its own.
constexpr int kDefaultMemoHeight = 58;

// The container of one topic of the guide: option lists, labels and jumper drawings, with the
// explanation shown under it in its popup. Hidden on the main window until a popup takes it in.
class TRadioPanel : public TCustomPanel {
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

    // Set by the popup once it has moved the panel into itself; never cleared.
    bool FPlaced = false;

    void Paint() override;

    // A group named by the setting it shows: the caption of its popup.
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Grouping; }
    std::string AccessibleName() const override;

private:
    bool FRadioEnabled = false;
    TStrings FLines;
    int FMemoHeight = kDefaultMemoHeight;
    TAnchors FFinalAnchors = akLeft | akTop;
};
