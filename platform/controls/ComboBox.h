#pragma once

#include "platform/core/Strings.h"
#include "platform/controls/WinControl.h"

enum TComboBoxStyle : uint8_t { csDropDown, csSimple, csDropDownList };

// A drop-down list with an edit field. Selecting an item from code raises no change event and
// selecting the selected item does nothing; the user's choice or typing raises OnChange.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);

    TStrings& Items() { return FItems; }
    const TStrings& Items() const { return FItems; }
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle style);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int v) { FItemHeight = v; }
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int v) { FDropDownCount = v; }

    TNotifyEvent OnChange;

    // Named by its label, or else by the window it is in (a popup's caption is its setting).
    std::string AccessibleName() const override;

    // What the user did, as the realisation reports it.
    void UserSelected(int index);
    void UserEdited(const std::string& text);

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;
    void TextChanged() override;

private:
    TStrings FItems;
    int FItemIndex = -1;
    TComboBoxStyle FStyle = csDropDown;
    int FItemHeight = 13;
    int FDropDownCount = 8;
};
