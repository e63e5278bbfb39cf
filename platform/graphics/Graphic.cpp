/*
 * Switches a graphic's transparency, raising OnChange only when the value differs.
 */
#include "platform/graphics/Graphic.h"

void TGraphic::SetTransparent(bool v)
{
    if (v == FTransparent)
        return;
    FTransparent = v;
    Changed();
}
