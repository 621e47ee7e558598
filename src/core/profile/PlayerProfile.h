#pragma once

#include "core/profile/ProfileAccount.h"
#include "core/profile/ProfileCounters.h"
#include "core/profile/ProfileFlags.h"
#include "core/profile/ProfileGarage.h"
#include "core/profile/ProfileLeagues.h"
#include "core/profile/ProfileRaceHistory.h"
#include "core/profile/ProfileRewards.h"
#include "core/profile/ProfileWallet.h"

/// The player's saved state, one base class to a topic; always name it as `PlayerProfile::`. It holds no copy: a getter
/// reads the store, and a setter writes it and then raises its event.
class PlayerProfile : public ProfileWallet,
                      public ProfileCounters,
                      public ProfileGarage,
                      public ProfileFlags,
                      public ProfileAccount,
                      public ProfileLeagues,
                      public ProfileRaceHistory,
                      public ProfileRewards {
public:
    PlayerProfile() = delete;
};
