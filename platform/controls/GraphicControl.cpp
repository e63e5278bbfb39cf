/*
 * Passes the owner to TControl and does no further set-up.
 */
#include "platform/controls/GraphicControl.h"

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}
