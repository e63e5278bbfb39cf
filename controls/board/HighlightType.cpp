/*
 * Keeps the fixed look, menu group and legend words of each circle kind.
 */
#include "controls/board/HighlightType.h"

#include "platform/core/Translation.h"

const THighlightStyle& HighlightStyle(THighlightType kind)
{
    // The kind is the index, so the rows must stay in the order of the enum.
    static const THighlightStyle styles[] = {
        {0xFF0000, 0.25f, 0.5f, 1.0f, TrMark("THighlightType", "&Options"), TrMark("THighlightType", "Blue"), TrMark("THighlightType", "information on standard and optional features")},
        {0x00FFFF, 0.5f, 0.75f, 1.0f, TrMark("THighlightType", "&Settings"), TrMark("THighlightType", "Yellow"), TrMark("THighlightType", "jumpers and switches to set")},
        {0x0000FF, 0.5f, 0.75f, 1.0f, TrMark("THighlightType", "&Calibration"), TrMark("THighlightType", "Red"), TrMark("THighlightType", "calibration, run with the card installed")},
    };
    // A value beyond the last kind gets the settings row instead of reading past the table.
    return styles[kind <= htCalibration ? kind : htSettings];
}
