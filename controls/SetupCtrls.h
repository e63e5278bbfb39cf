#pragma once

// The program's own components.
#include "controls/BoardHighlight.h"
#include "controls/BoardImage.h"
#include "controls/PopupForm.h"
#include "controls/RadioPanel.h"
#include "controls/SetupSupporter.h"
#include "controls/SupporterForms.h"
#include "controls/ThreeJumper.h"
#include "controls/TwoJumper.h"

// Registers the components' classes and published properties for stored layouts.
void RegisterSetupControls();
