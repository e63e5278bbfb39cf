#pragma once

#include <cstdint>

// What assistive technology is told about a control, in the toolkit's terms but without its types.
enum class TAccessibleRole : uint8_t {
    Default, // whatever the realisation's widget says
    Button,
    CheckBox,
    RadioButton,
    StaticText,
    Heading,
    Graphic,
    Grouping,
    Window,
    Dialog,
};

struct TAccessibleState {
    bool Focusable = false;
    bool Focused = false;
    bool Checkable = false;
    bool Checked = false;
    bool Pressed = false;
    bool HasPopup = false;
    bool Expanded = false;
    bool Lit = false;
};

// What changed, so that a screen reader speaks it.
enum class TAccessibleChange : uint8_t { Focus, State, Name, Description, Destroyed };
