#pragma once
// The behaviours GAME refers to, complete, for the code that reaches into them.
#include "aids/ClueHighlight.h"
#include "aids/FindInfo.h"
#include "aids/FoundImagePopup.h"
#include "core/PencilControl.h"
#include "progress/SectionRewardControl.h"
#include "services/AdsController.h"
#include "tutorial/FingerShowScroll.h"
#include "tutorial/TutorialPinchZoom.h"
#include "ui/FadeControl.h"
