#include "tutorial/menu/TutorialCarSelectMode.h"

REFLECT(TutorialCarSelectMode, OPTIONAL(tutorialLeftHand))
