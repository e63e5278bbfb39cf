#pragma once

#include "platform/core/Strings.h"
#include "platform/controls/WinControl.h"

enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text box.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);

    TStrings& Lines() { return FLines; }
    const TStrings& Lines() const { return FLines; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool v);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle v);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool v);
    // Enter goes to the text (a new line, or nothing when read-only), not to the default button.
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool v) { FWantReturns = v; }
    bool WantsReturns() const override { return FWantReturns; }

    // What the user typed, as the realisation reports it.
    void UserEdited(const std::string& text);

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    void Sync();
    TStrings FLines;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    bool FWantReturns = true;
    bool FEditing = false;
};
