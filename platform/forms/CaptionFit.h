#pragma once

class TForm;

// What a title bar takes besides its caption: the window menu's icon and the minimise, maximise and
// close buttons of the window managers we know, with their margins.
constexpr int kTitleBarButtons = 96;

// The outer width `form` needs for its caption to show whole in its title bar.
int CaptionFitWidth(const TForm* form);

// Grows `form`'s outer width, and with it the client area, until its caption fits the title bar as
// far as the window manager draws it as measured; the client's controls keep their places.
void FitCaption(TForm* form);
