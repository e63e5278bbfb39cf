/*
 * Keeps the items, the selected index and the text in step, and syncs the widget once it has a
 * handle. Setters called from code do not raise OnChange, while UserSelected and UserEdited do. An
 * index of -1 means that no item is selected.
 */
#include "platform/controls/ComboBox.h"

#include "platform/controls/FormFocus.h"
#include "platform/controls/HandleFactory.h"

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
    SetColor(clWindow);
    FItems.OnChange = [this] {
        // A shortened list can leave the index past its end: index 4 with three items becomes -1.
        if (FItemIndex >= FItems.Count())
            FItemIndex = -1;
        if (Handle())
            Handle()->SyncState();
    };
}

void TComboBox::SetItemIndex(int index)
{
    // An index out of range clears the selection here, whereas UserSelected ignores it.
    if (index < -1 || index >= FItems.Count())
        index = -1;
    if (index == FItemIndex)
        return;
    FItemIndex = index;
    FText = index >= 0 ? FItems[index] : std::string();
    if (Handle())
        Handle()->SyncState();
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    if (style == FStyle)
        return;
    FStyle = style;
    if (Handle())
        Handle()->SyncState();
}

void TComboBox::UserSelected(int index)
{
    if (index < -1 || index >= FItems.Count())
        return;
    FItemIndex = index;
    FText = index >= 0 ? FItems[index] : std::string();
    if (Handle())
        Handle()->SyncState();
    Raise(OnChange, this);
}

void TComboBox::UserEdited(const std::string& text)
{
    FText = text;
    FItemIndex = FItems.IndexOf(text);
    Raise(OnChange, this);
}

void TComboBox::TextChanged()
{
    FItemIndex = FItems.IndexOf(FText);
    if (Handle())
        Handle()->SyncState();
}

std::unique_ptr<TWidgetHandle> TComboBox::CreateHandle()
{
    return HandleFactory().CreateComboBoxHandle(this);
}

std::string TComboBox::AccessibleName() const
{
    std::string name = TWinControl::AccessibleName();
    if (name.empty())
        if (const auto* form = dynamic_cast<const TControl*>(ParentFormFocus()))
            name = form->Caption();
    return name;
}
