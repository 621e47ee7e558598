#pragma once

#include "core/save/StoredValue.h"

/// The stage game's own values. They stay on the device.
class ZorvathsProfile {
public:
    static constexpr char OnboardingCarId[] = "s_20";
    static constexpr char AfterOnboardingCarId[] = "s_4";
    static constexpr char OnboardingBoosterId[] = "turbo_1";
    static constexpr int CoinAdAmount = 200;
    static constexpr int GiftCoinAmount = 500;

    /// A date-time text, or "-" before the first share.
    static std::string GetLastShareTime();
    static void SetLastShareTime(const std::string& value);
    /// Sharing pays once in 24 hours.
    static bool IsShareGiveCoin();

    /// How many of the free restarts and time extensions have been used.
    static int IsFirstRewarded();
    static void SetIsFirstRewarded(int value);

    static bool IsOnboardingCompleted() { return isOnboardingCompleted.Get(); }
    static void SetIsOnboardingCompleted(bool value) { isOnboardingCompleted.Set(value); }
    /// From the end of the onboarding stages to the claim, so that a quit in between loses no coins.
    static bool IsWelcomeGiftDue() { return welcomeGiftDue.Get(); }
    static void SetIsWelcomeGiftDue(bool value) { welcomeGiftDue.Set(value); }
    /// What a finished stage has earned and its end panel has not paid yet. It is stored with the stage's result, so
    /// that a quit or a kill before the panel pays loses no coins.
    static int StageCoinsDue() { return stageCoinsDue.Get(); }
    /// Nothing due removes the key, and a profile that owes nothing reads as one from before there were debts.
    static void SetStageCoinsDue(int coins) { coins > 0 ? stageCoinsDue.Set(coins) : stageCoinsDue.Delete(); }
    static bool IsCityLockTutorialCompleted() { return cityLockTutorialCompletd.Get(); }
    static void SetIsCityLockTutorialCompleted(bool value) { cityLockTutorialCompletd.Set(value); }
    static bool IsCityInfoTutorialCompleted() { return cityInfoTutorialCompleted.Get(); }
    static void SetIsCityInfoTutorialCompleted(bool value) { cityInfoTutorialCompleted.Set(value); }

private:
    static constexpr StoredFlag isOnboardingCompleted{"isOnboardingCompleted"};
    static constexpr StoredFlag welcomeGiftDue{"welcomeGiftDue"};
    inline static const StoredInt stageCoinsDue{"stageCoinsDue"};
    static constexpr StoredFlag cityLockTutorialCompletd{"cityLockTutorialCompletd"};
    static constexpr StoredFlag cityInfoTutorialCompleted{"cityInfoTutorialCompleted"};
};
