#include "vehicles/effects/FXController.h"

REFLECT(FXController)
