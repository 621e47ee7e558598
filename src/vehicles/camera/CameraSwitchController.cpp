#include "vehicles/camera/CameraSwitchController.h"

REFLECT(CameraSwitchController)
