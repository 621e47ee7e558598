#include "tutorial/menu/TutorialCarSelectMode.h"

REFLECT(TutorialCarSelectMode, OPTIONAL(tutorialLeftHand))

// The lessons themselves come with the menu's onboarding; until then the menu has nothing to lock or unlock.
void TutorialCarSelectMode::OpenLootTutorial() {}

void TutorialCarSelectMode::ActivateButtons() {}
