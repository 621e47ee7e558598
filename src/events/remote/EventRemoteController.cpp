#include "events/remote/EventRemoteController.h"

void EventRemoteController::InitiliazeRemoteData() {}
