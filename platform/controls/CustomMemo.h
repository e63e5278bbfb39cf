#pragma once

#include "platform/controls/WinControl.h"

enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

// What every multi-line text box shares, the plain one (TMemo) and the rich-text one (TRichEdit):
// a white, tab-stop box of 185 x 89 that may be read-only, wraps its lines and scrolls as set.
class TCustomMemo : public TWinControl {
public:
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

protected:
    explicit TCustomMemo(TComponent* owner);
    // Hands the changed state to the realisation, if there is one yet.
    void Sync();

private:
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    bool FWantReturns = true;
};
