/*
 * Keeps yes-or-no facts about the player's lessons, gifts and popups, one stored value per fact.
 * The getters and setters written inline work on the private StoredFlag constants at the bottom,
 * which say where and in what form a value is kept and hold no player state themselves. A setter
 * takes one of two paths: a plain Set on its flag, or SetAndSendGroup, which also brings in the
 * backend. That path is chosen in the setter and not in the constant, so a new flag needs a
 * decision in both places.
 */
#pragma once

#include "core/save/C.h"
#include "core/save/StoredValue.h"

/// PlayerProfile: which lessons and one-time popups the player has been through.
class ProfileFlags {
public:
    // Setting one of these also sends the tutorial group to the backend. The first two only ever move one way, whatever
    // the value: to "opened before" and to "completed".
    static bool IsFirstOpenGame();
    static void SetIsFirstOpenGame(bool value);
    static bool IsGameTutorialCompleted();
    static void SetIsGameTutorialCompleted(bool value);
    static bool IsMakeRaceTutorialCompleted() { return makeRaceTutorial.Get(); }
    // A plain makeRaceTutorial.Set here would store the value but skip the sending of the group,
    // so the setters of this block go through SetAndSendGroup instead.
    static void SetIsMakeRaceTutorialCompleted(bool value) { SetAndSendGroup(makeRaceTutorial, value); }
    static bool IsGarageTutorialCompleted() { return garageTutorial.Get(); }
    static void SetIsGarageTutorialCompleted(bool value) { SetAndSendGroup(garageTutorial, value); }
    static bool IsCollectTutorialCompleted() { return collectTutorial.Get(); }
    static void SetIsCollectTutorialCompleted(bool value) { SetAndSendGroup(collectTutorial, value); }
    static bool IsNameChanged() { return nameChanged.Get(); }
    static void SetIsNameChanged(bool value) { SetAndSendGroup(nameChanged, value); }
    static bool IsCompletedFourthBoosterTutorial() { return fourthBoosterTutorial.Get(); }
    static void SetIsCompletedFourthBoosterTutorial(bool value) { SetAndSendGroup(fourthBoosterTutorial, value); }
    static bool IsProgressPopupTutorialCompleted() { return progressPopupTutorial.Get(); }
    static void SetIsProgressPopupTutorialCompleted(bool value) { SetAndSendGroup(progressPopupTutorial, value); }
    static bool CoinDouble() { return coinDouble.Get(); }
    static void SetCoinDouble(bool value) { SetAndSendGroup(coinDouble, value); }

    // The other lessons.
    static bool ShowChangeName() { return changeName.Get(); }
    // The inline setters from here down call Set on the flag itself and don't pass through
    // SetAndSendGroup. Moving a flag between the two blocks therefore changes what its setter
    // does, not just where it stands.
    static void SetShowChangeName(bool value) { changeName.Set(value); }
    static bool IsLootSlotTutorialCompleted() { return lootSlotTutorial.Get(); }
    static void SetIsLootSlotTutorialCompleted(bool value) { lootSlotTutorial.Set(value); }
    static bool IsRageUseTutorialCompleted() { return rageTutorial.Get(); }
    static void SetIsRageUseTutorialCompleted(bool value) { rageTutorial.Set(value); }
    static bool IsSwipeSlamTutorialCompleted() { return slamTutorial.Get(); }
    static void SetIsSwipeSlamTutorialCompleted(bool value) { slamTutorial.Set(value); }
    static bool IsSwipeSlamTutorialCompleted_2() { return secondSlamTutorial.Get(); }
    // Works on a key of its own, so finishing the first slam lesson leaves this one untouched, and
    // either can be set back alone.
    static void SetIsSwipeSlamTutorialCompleted_2(bool value) { secondSlamTutorial.Set(value); }

    // Gifts and popups.
    static bool IsShowGiftTime() { return giftTime.Get(); }
    static void SetIsShowGiftTime(bool value) { giftTime.Set(value); }
    static bool IsShowShopReview() { return shopReview.Get(); }
    static void SetIsShowShopReview(bool value) { shopReview.Set(value); }
    static bool IsWelcomeCarClaimed() { return welcomeCar.Get(); }
    static void SetIsWelcomeCarClaimed(bool value) { welcomeCar.Set(value); }
    static bool WelcomeChestGived() { return welcomeChest.Get(); }
    static void SetWelcomeChestGived(bool value) { welcomeChest.Set(value); }
    static bool InstantWelcome() { return instantWelcome.Get(); }
    static void SetInstantWelcome(bool value) { instantWelcome.Set(value); }
    static bool ShowSelectedFirstCar() { return firstCarChoice.Get(); }
    static void SetShowSelectedFirstCar(bool value) { firstCarChoice.Set(value); }
    static bool IsUsedShowRoomUseButton() { return showRoomButton.Get(); }
    static void SetIsUsedShowRoomUseButton(bool value) { showRoomButton.Set(value); }
    static bool ShowedBuyNoMoreAdPopup() { return noMoreAdPopup.Get(); }
    static void SetShowedBuyNoMoreAdPopup(bool value) { noMoreAdPopup.Set(value); }
    static bool IsShowedAppRateMessageEvent() { return ratePopup.Get(); }
    static void SetIsShowedAppRateMessageEvent(bool value) { ratePopup.Set(value); }
    static bool IsInstantBoosterSignShowed() { return instantBoosterSign.Get(); }
    static void SetIsInstantBoosterSignShowed(bool value) { instantBoosterSign.Set(value); }
    static bool IsAndroidAppRated() { return appRated.Get(); }
    static void SetIsAndroidAppRated(bool value) { appRated.Set(value); }
    static bool ShowRuzoveWelcomeMessage() { return guideWelcome.Get(); }
    static void SetShowRuzoveWelcomeMessage(bool value) { guideWelcome.Set(value); }
    static bool ShowRuzoveWelcomeBossesMessage() { return guideBosses.Get(); }
    static void SetShowRuzoveWelcomeBossesMessage(bool value) { guideBosses.Set(value); }

    // The guide's one-time notifications.
    static std::vector<std::string> GetShowedRuzoveNotificationIds();
    static bool IsRuzoveCompletedNotification(const std::string& notificationId);
    static void AddShowedRuzoveNotificationId(const std::string& notificationId);

private:
    using enum StoredFlag::Form;
    using enum Storage;

    // Receives the flag as a description of where to write, so one body serves all seven inline
    // setters that use it. Being private, it can't be reached with a flag from outside: a flag
    // joins the group by getting a setter in this class.
    static void SetAndSendGroup(const StoredFlag& flag, bool value);

    // The arguments are the key, the form, the storage and a further switch, and the trailing ones
    // may be left out. The inline getters can name these constants before their declaration
    // because member function bodies are compiled against the complete class. A key ties the flag
    // to existing saves: under a changed key, a value stored earlier would no longer be found.
    static constexpr StoredFlag makeRaceTutorial{C::IsMakeRaceTutorialCompleted, YesNo};
    // Local is written out because arguments are matched by position, and the fourth one can't be
    // given without the third.
    static constexpr StoredFlag garageTutorial{C::IsGarageTutorialCompleted, YesNo, Local, true};
    static constexpr StoredFlag collectTutorial{C::CollectTutorailCompleted, YesNo};
    static constexpr StoredFlag nameChanged{C::IsNameChanged, YesNo, Local, true};
    // Both sent with the tutorial group by its setter and declared Mirrored, unlike the other
    // inline flags of that group.
    static constexpr StoredFlag fourthBoosterTutorial{C::IsForthBooosterTutorialCompleted, YesNo, Mirrored};
    static constexpr StoredFlag progressPopupTutorial{C::IsProgressPopupTutorialCompleted, YesNo};
    // The setter sends the tutorial group, yet the form is IsOne where the other flags passed to
    // SetAndSendGroup have YesNo. The form belongs to the stored key, so it shouldn't be evened
    // out with its neighbours.
    static constexpr StoredFlag coinDouble{"DoubledCoin", IsOne};
    static constexpr StoredFlag changeName{C::ShowChangeName, YesNo};
    static constexpr StoredFlag lootSlotTutorial{C::IsLootSlotTutorialCompleted, YesNo};
    static constexpr StoredFlag rageTutorial{"isRageUseTutorialCompleted", NotZero, Mirrored};
    static constexpr StoredFlag slamTutorial{"isSwipeSlamTutorialCompleted", NotZero, Mirrored};
    static constexpr StoredFlag secondSlamTutorial{"isSwipeSlamTutorialCompleted_2", NotZero, Mirrored};
    static constexpr StoredFlag giftTime{C::ShowGiftTime, IsOne, Mirrored, true};
    static constexpr StoredFlag shopReview{C::IsShowShopReview, IsOne, Mirrored, true};
    static constexpr StoredFlag welcomeCar{"isWelcomeCarClaimed", IsOne, Mirrored};
    static constexpr StoredFlag welcomeChest{"welcomeChestGived", IsOne, Mirrored};
    // Takes the form NotZero, while the two welcome gifts above take IsOne. The form decides how a
    // saved value is read, so copying a line to add a flag means choosing it anew.
    static constexpr StoredFlag instantWelcome{"instantWelcomeGived", NotZero, Mirrored};
    // Set to 1 at the end of the first race; any other value is not the game's, and brings the choice back to a
    // player who has made it.
    static constexpr StoredFlag firstCarChoice{"showSelectedFirstCar", IsOne, Mirrored};
    static constexpr StoredFlag showRoomButton{"isUsedShowRoomUseButton", NotZero, Mirrored};
    static constexpr StoredFlag noMoreAdPopup{"NoMoreAdPopupShowed", NotZero, Mirrored};
    static constexpr StoredFlag ratePopup{"RatePopupShowed", NotZero, Mirrored};
    static constexpr StoredFlag instantBoosterSign{C::IsInstantBoosterSignShowed, NotZero, Mirrored};
    // This flag and the two below give nothing but a key, so their form and storage are the
    // defaults of StoredFlag. A change to those defaults would change how all three are kept.
    static constexpr StoredFlag appRated{C::AndroidAppRated};
    static constexpr StoredFlag guideWelcome{"ShowRuzoveWelcomeMessage"};
    static constexpr StoredFlag guideBosses{"ShowRuzoveWelcomeBossesMessage"};
};
