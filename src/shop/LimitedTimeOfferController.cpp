#include "shop/LimitedTimeOfferController.h"

// The shop's offers come with the shop; until then there are none to load.
void LimitedTimeOfferController::InitiliazeRemoteData(const Action& completed)
{
    if (completed)
        completed();
}
