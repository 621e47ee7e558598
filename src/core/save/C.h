#pragma once

/// Names in the saved data. The backend's copy uses them too, so they stay as they are, misspelt or not.
namespace C {

inline constexpr float KMHMult = 3.6f;
inline constexpr float MPHMult = 2.236936f;
/// One of the two above, by the player's setting; 0 until a race has been set up.
inline float valueSpeedCross = 0;

/// Turns metres per second into the shown speed.
inline float KPHMult()
{
    return valueSpeedCross;
}

// Currencies, stocks and counters.
inline constexpr char COIN[] = "Coin";
inline constexpr char Diamond[] = "Diamond";
inline constexpr char Gem[] = "Gem";
inline constexpr char STAR[] = "Star";
inline constexpr char EarnedCoin[] = "EarnedCoin";
inline constexpr char SpentCoin[] = "SpentCoin";
inline constexpr char InstantBoosterCount[] = "InstantBoosterCount";
inline constexpr char PerfectLaunchBoosterCount[] = "PerfectLaunchBoosterCount";
inline constexpr char RaceCount[] = "RACECOUNT";
inline constexpr char CompletedRace[] = "completed_race";
inline constexpr char FirstWinCount[] = "FIRSTWINCOUNT";
inline constexpr char SecondWinCount[] = "SECONDWINCOUNT";
inline constexpr char ThirdWinCount[] = "THIRDWINCOUNT";

// What waits to be shown in the menu.
inline constexpr char MCoin[] = "MCoin";
inline constexpr char MStar[] = "MStar";
inline constexpr char TrophyXpValueVariable[] = "troph_xp_value_gained";
inline constexpr char OfferHalfCoinOfBet[] = "offer_half_of_bet_coin";

// Joined to a car's id.
inline constexpr char LEVEL[] = "Level";
inline constexpr char CARWON[] = "CarWon";
inline constexpr char CARLOST[] = "CarLost";
inline constexpr char CarSkin[] = "carSkin";
inline constexpr char CarColors[] = "carColors";
inline constexpr char CarColorID[] = "carColorID";
inline constexpr char CurrentCarSkin[] = "currentCarSkin";
inline constexpr char IsCarUpdated[] = "Is_Car_Updated";

// Tutorials and one-time popups.
inline constexpr char IsFirstOpenGame[] = "IsFirstOpenGame";
inline constexpr char IsNameChanged[] = "IsNameChanged";
inline constexpr char IsMakeRaceTutorialCompleted[] = "MakeRaceTutorialCompleted";
inline constexpr char IsGameTutorialCompleted[] = "GameTutorialCompleted";
inline constexpr char IsGarageTutorialCompleted[] = "GarageTutorialCompleted";
inline constexpr char CollectTutorailCompleted[] = "CollectTutorialCompleted";
inline constexpr char IsForthBooosterTutorialCompleted[] = "IsForthBoosterCompleted";
inline constexpr char ShowChangeName[] = "ShowChangeName";
inline constexpr char IsLootSlotTutorialCompleted[] = "IsLootTutorialCompleted";
inline constexpr char IsMissionCompletedTutorial[] = "MissionClaimTutorialCompleted";
inline constexpr char IsProgressPopupTutorialCompleted[] = "isProgressPopupTutorialCompleted";
inline constexpr char ShowGiftTime[] = "show_gift_time";
inline constexpr char IsShowShopReview[] = "is_show_shop_review";
inline constexpr char IsInstantBoosterSignShowed[] = "IsInstantBoosterSignShowed";
inline constexpr char AndroidAppRated[] = "AndroidAppRated";
inline constexpr char RuzoveShowedNotificationIds[] = "RuzoveShowedNotificationIds";

// The account and what was bought.
inline constexpr char NICKNAME[] = "NickName";
inline constexpr char FLAGNAME[] = "FlagName";
inline constexpr char IsOverrideDatas[] = "isOverrideDatas";
inline constexpr char DenyAppleIdEnter[] = "DenyAppleIdEnter";
inline constexpr char DenyGoogleIdEnter[] = "DenyGoogleIdEnter";
inline constexpr char NoAdsConstant[] = "NoAds";
inline constexpr char VipCycleNumberConstant[] = "VipCycleNumberConstant";
inline constexpr char VipCycleDate[] = "VipCycleDate";
inline constexpr char AnyConsumablePurchased[] = "AnyConsumablePurchased";

// Leagues and regimes.
inline constexpr char SentInvitedMessageOfBossesLeagueIds[] = "SentInvitedMessageOfBossesLeagueIds";
inline constexpr char BattlePassLegendRewardIndexs[] = "BattlePassLegendRewardIndexs";
inline constexpr char LastCompletedRaceOfRegimeBetAmount[] = "Last_Completed_Race_Of_Regime_Bet_Amount";
inline constexpr char TargetTrack[] = "target_track_of_level";

// A race set-up that the player backed out of.
inline constexpr char IsPlayerLeftBetSelect[] = "is_player_left_bet_select";
inline constexpr char LastSelectedCarLeftedBet[] = "last_selected_car_left_bet";
inline constexpr char LeftOpponentCarFromBet[] = "opponent_lefted_from_bet_selected";
inline constexpr char LeftedOpponentCarLevel[] = "lefted_opponent_car_level";
inline constexpr char LeftedOppenentCarProfile[] = "lefted_opend_car_profile";
inline constexpr char LeftedOpponentCarBooster[] = "lefted_booster";
inline constexpr char LeftedOpponentCarBoosterLevel[] = "lefted_opponent_car_booster_level";

// Animation triggers and object tags.
inline constexpr char ShowTrigger[] = "Show";
inline constexpr char HideTrigger[] = "Hide";
inline constexpr char ResetDriftTag[] = "ResetDriftCollision";
inline constexpr char ResetCarTriggerTag[] = "ResetCarTrigger";

} // namespace C
