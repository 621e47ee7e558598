#include "shop/VipSubscriptionController.h"

void VipSubscriptionController::CreateVipSubscriptionController() {}
