#include "menu/notifications/NotifyPopupController.h"

REFLECT(NotifyPopupController)
