#pragma once

#include "engine/base/Event.h"

/// Loads the shop's limited-time offers from the title data, before the catalog that sells some of them is read.
class LimitedTimeOfferController {
public:
    static constexpr char LimitedTimeOfferDatasPlayfabTableName[] = "LimitedTimeOffers";

    /// An offer list has been loaded in this run.
    inline static bool IsRemoteDatasInitilized = false;

    /// Loads the offers of the title data, and then calls `completed`, whether they loaded or not.
    static void InitiliazeRemoteData(const Action& completed);
    /// Reads {"Items": [...]} into the offers in use; false, leaving them as they were, for text it cannot read.
    static bool ApplyOffers(const std::string& text);
};
