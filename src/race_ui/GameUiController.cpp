#include "race_ui/GameUiController.h"

REFLECT(GameUiController)
