#pragma once

/// The VIP subscription's controller, which the start scene creates anew at each start.
class VipSubscriptionController {
public:
    /// Creates the controller afresh; the subscription itself comes with the shop's VIP offer.
    static void CreateVipSubscriptionController();

    /// The player's VIP membership runs.
    inline static bool isVip = false;
};
