#pragma once

#include <functional>
#include <memory>

#include "platform/core/Events.h"
#include "platform/core/Types.h"

class TCanvas;

// A picture that can draw itself into a rectangle of a canvas.
class TGraphic {
public:
    virtual ~TGraphic() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool v);

    // True-colour graphics carry no palette; the flags exist for callers that realise palettes.
    virtual bool HasPalette() const { return false; }
    bool PaletteModified() const { return FPaletteModified; }
    void SetPaletteModified(bool v) { FPaletteModified = v; }
    virtual bool IsMetafileOrIcon() const { return false; }

    // Draws the graphic scaled to `dest` (canvas coordinates).
    virtual void Draw(TCanvas& canvas, const TRect& dest) const = 0;
    virtual std::unique_ptr<TGraphic> Clone() const = 0;
    virtual const char* ClassName() const = 0;

    std::function<void()> OnChange;

protected:
    TGraphic() = default;
    TGraphic(const TGraphic& other) : FTransparent(other.FTransparent), FPaletteModified(other.FPaletteModified) {}
    TGraphic& operator=(const TGraphic&) = delete;
    void Changed()
    {
        Raise(OnChange);
    }

private:
    bool FTransparent = false;
    bool FPaletteModified = false;
};
