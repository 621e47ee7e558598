#pragma once

#include "engine/base/Event.h"

/// The shop's limited-time offers.
class LimitedTimeOfferController {
public:
    /// Loads the offers of the title data, and then calls `completed`, whether they loaded or not.
    static void InitiliazeRemoteData(const Action& completed);
};
