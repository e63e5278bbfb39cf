#pragma once

#include "platform/controls/GraphicControl.h"

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

// Static text painted on the parent's surface; sizes itself to its text unless told not to.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment a);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool v);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool v);

    void Paint() override;
    // Static text (or what the label was told it is), named by its caption.
    TAccessibleRole AccessibleRole() const override;
    std::string AccessibleName() const override;
    bool CanAutoSize(int& newWidth, int& newHeight) override;
    // A stored width was measured with the font of the machine that stored it.
    void Loaded() override;

private:
    TAlignment FAlignment = taLeftJustify;
    bool FTransparent = false;
    bool FWordWrap = false;
};
