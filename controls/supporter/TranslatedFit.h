#pragma once

class TControl;
class TForm;

// In a translated guide, grows `form` to its texts and its caption and widens its text box `box`
// to the new width, keeping the box's margins; the English windows are laid out to fit already.
void FitTranslatedWindow(TForm* form, TControl* box);
