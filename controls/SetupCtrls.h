#pragma once

// The program's own components.
#include "controls/board/BoardHighlight.h"
#include "controls/board/BoardImage.h"
#include "controls/board/PopupForm.h"
#include "controls/jumpers/RadioPanel.h"
#include "controls/supporter/SetupSupporter.h"
#include "controls/supporter/HelpForm.h"
#include "controls/supporter/PCIForm.h"
#include "controls/supporter/TechForm.h"
#include "controls/jumpers/ThreeJumper.h"
#include "controls/jumpers/TwoJumper.h"

// Registers the components' classes and published properties for stored layouts.
void RegisterSetupControls();
