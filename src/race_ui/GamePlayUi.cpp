#include "race_ui/GamePlayUi.h"

REFLECT(GamePlayUi)
