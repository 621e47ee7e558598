#include "tutorial/GamePlayTutorialController.h"

REFLECT(TutorialMessageBoxes)
REFLECT(GamePlayTutorialController)
