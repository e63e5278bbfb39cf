#pragma once

#include <vector>

#include "platform/core/Types.h"

class TForm;

// The screen: its size and work area, and the application's top-level windows in creation order.
class TScreen {
public:
    int Width() const { return ScreenRect().Width(); }
    int Height() const { return ScreenRect().Height(); }
    TRect ScreenRect() const;
    TRect WorkAreaRect() const;
    int PixelsPerInch() const { return 96; }

    int FormCount() const { return static_cast<int>(FForms.size()); }
    TForm* Forms(int index) const { return FForms.at(index); }
    TForm* ActiveForm() const { return FActiveForm; }
    void SetActiveForm(TForm* form) { FActiveForm = form; }

    void AddForm(TForm* form);
    void RemoveForm(TForm* form);

private:
    std::vector<TForm*> FForms;
    TForm* FActiveForm = nullptr;
};

extern TScreen* Screen;
