#pragma once

#include <memory>

#include "controls/jumpers/Orientation.h"
#include "platform/controls/BorderStyle.h"
#include "platform/controls/GraphicControl.h"

class TCanvas;
class TJumperBase;

// A parent that groups the jumpers drawn on it: it hears each click (after the jumper has changed its
// state, before the jumper's OnClick) and gives the colour the drawings are laid on. The jumpers know
// only this, never the parent's class.
class TJumperGroup {
public:
    virtual void JumperClicked(TJumperBase& jumper) = 0;
    virtual TColor JumperBackground() const = 0;

protected:
    ~TJumperGroup() = default;
};

// What the two- and three-pin jumper drawings share: colours, orientation, border, and the drawing
// pipeline (draw in a landscape frame, turn into the orientation, copy to the screen in one block).
class TJumperBase : public TGraphicControl {
public:
    explicit TJumperBase(TComponent* owner);
    ~TJumperBase() override;

    TColor BaseColor() const { return FBaseColor; }
    void SetBaseColor(TColor c);
    TColor PinColor() const { return FPinColor; }
    void SetPinColor(TColor c);
    TColor JumperColor() const { return FJumperColor; }
    void SetJumperColor(TColor c);
    TOrientationType Orientation() const { return FOrientation; }
    void SetOrientation(TOrientationType o);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle s);

    bool SwapPending() const { return FSwapPending; }
    // Whether the jumper has been prepared for its first paint.
    bool Painted() const { return FPainted; }
    const TBitmap& FrameBitmap() const { return *FFrameBitmap; }
    const TBitmap& OutputBitmap() const { return *FOutputBitmap; }

    // The state as one number, for code that keeps or restores any jumper's state (open 0 or
    // closed 1; where the shunt sits); set from such a number, as a change of the user's.
    virtual int StateNumber() const = 0;
    virtual void SetStateNumber(int state) = 0;
    // Whether the drawing has a pin 1, at its frame's left end (the three-pin jumper's).
    virtual bool HasPinOne() const { return false; }

    // Changes the state as its kind does (toggles, moves the shunt on), tells the group it stands
    // in, then raises OnClick.
    void Click() override;

    void Prepare() override;
    void Paint() override;

    // The picture as a surface at device scale `scale` (device pixels per logical pixel) shows it: the
    // figures drawn by their rules on a landscape frame of round(scale * Wf) x round(scale * Hf) device
    // pixels and turned into the orientation, so that `picture` becomes round(scale * Width) x
    // round(scale * Height). The control is left as it is (size, pending turn, state, paint requests).
    void DrawPicture(TBitmap& picture, double scale) const;

    // Tab reaches a jumper inside its panel; Enter or Space is a click.
    bool KeyFocusable() const override { return Visible() && Enabled(); }
    // Named by its label and its state ("LDxO jumper, closed"), which it speaks when it changes.
    std::string AccessibleName() const override;
    TAccessibleState AccessibleState() const override;

protected:
    // Moves the state on as a click does.
    virtual void Toggle() = 0;
    // The state in words, as the name ends.
    virtual std::string StateText() const = 0;
    virtual bool Shunted() const = 0;
    // The drawing changed state: assistive technology hears the new name and state.
    void StateChanged();
    // The background: the group's colour on a parent that groups jumpers, the button face elsewhere.
    TColor BackgroundColor() const;
    // Draws the jumper's figures into the frame canvas of size wf x hf (background already drawn).
    virtual void DrawFigures(TCanvas& frame, int wf, int hf) const = 0;
    // Draws the picture of a control `width` x `height` logical pixels at device scale `scale`: the
    // frame into `frame`, turned into `output`.
    void RenderPicture(TBitmap& frame, TBitmap& output, int width, int height, double scale) const;

    std::unique_ptr<TBitmap> FFrameBitmap;
    std::unique_ptr<TBitmap> FOutputBitmap;
    bool FSwapPending = false;
    // The size the next paint's picture is made for, taken by Prepare before a pending turn.
    int FPictureWidth = 0;
    int FPictureHeight = 0;
    bool FPainted = false;
    TColor FBaseColor;
    TColor FPinColor;
    TColor FJumperColor;
    TOrientationType FOrientation = otUp;
    TBorderStyle FBorderStyle = bsSingle;
};
