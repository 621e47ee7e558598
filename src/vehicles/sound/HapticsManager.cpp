#include "vehicles/sound/HapticsManager.h"

REFLECT(HapticsManager)
