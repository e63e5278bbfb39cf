/*
 * Declares a panel whose look is held in plain fields that Paint reads. The bevel and border
 * setters live in the source file because they also request a repaint, while the inline setters
 * only store their value.
 */
#pragma once

#include "platform/controls/BorderStyle.h"
#include "platform/controls/WinControl.h"

enum TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

// A windowed container with a background colour, optional bevels and a centred caption.
class TCustomPanel : public TWinControl {
public:
    explicit TCustomPanel(TComponent* owner);

    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut v);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut v);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int v);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int v);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle v);
    bool FullRepaint() const { return FFullRepaint; }
    void SetFullRepaint(bool v) { FFullRepaint = v; }
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool v) { FCtl3D = v; }
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool v) { FParentCtl3D = v; }
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool v) { FParentBiDiMode = v; }
    TNotifyEvent OnCanResize;
    TNotifyEvent OnConstrainedResize;

    // Needs the canvas that the painting parent sets for the duration of the call, since it is
    // used without a null check.
    void Paint() override;

protected:
    // Panels show their name as caption until told otherwise.
    bool FSetCaptionFromName = true;
    void NameChanged(const std::string& oldName, const std::string& newName) override;

private:
    // With these defaults Paint draws a single raised ring, one pixel wide, and leaves no gap
    // inside it.
    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    bool FFullRepaint = true;
    bool FCtl3D = true;
    bool FParentCtl3D = true;
    bool FParentBiDiMode = true;
};
