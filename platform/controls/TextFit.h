#pragma once

class TControl;
class TWinControl;

// Room a control's frame takes around its text, as the toolkit draws it: a button's bevel and
// margins, an option list's frame and drop-down button.
constexpr int kButtonTextMargin = 16;
constexpr int kComboBoxTextMargin = 32;

// The width `control` needs to show its text whole: a label's caption, a button's caption, an option
// list's widest item with its drop-down button; 0 for a control without such text.
int TextFitWidth(const TControl* control);

// Grows the controls of `container` (and of the containers inside it) whose text does not fit them,
// moves every control right of a grown one by its growth, so none overlaps, and grows `container`
// to hold them. Meant for a translated layout: the English one is laid out to fit already.
void FitTexts(TWinControl* container);
