#pragma once

#include "platform/controls/CustomMemo.h"
#include "platform/core/Strings.h"

// A multi-line text box of plain lines.
class TMemo : public TCustomMemo {
public:
    explicit TMemo(TComponent* owner);

    TStrings& Lines() { return FLines; }
    const TStrings& Lines() const { return FLines; }

    // What the user typed, as the realisation reports it.
    void UserEdited(const std::string& text);

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    TStrings FLines;
    bool FEditing = false;
};
