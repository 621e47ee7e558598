/*
 * Plays the count of finished races as a timed sequence: after a short delay, DelayEvent moves one
 * race per step from the uncounted number into the profile's total. Each change of the total comes
 * back through the profile's event to CompletedRaceCountChanged, which updates the label and the
 * home tab's chest. Without a chest the popup passes on once the races are counted; with one, the
 * count stops there and PrizeRoutine ends the turn after a pause.
 */
#include "menu/payout/RaceCompletedMessageEventPopup.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/chests/LootData.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/widgets/BasicSlider.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/chests/RaceChest.h"
#include "vehicles/sound/FillSoundController.h"

#include <algorithm>

REFLECT(RaceCompletedMessageEventPopup, OPTIONAL(countText))

namespace {

constexpr float StartDelay = 0.3f;
constexpr float StepTime = 0.4f;
constexpr float PrizeDelay = 1;
constexpr float ChestPunch = 0.85f;

Ref<NotifyPopupController> NotifyPopup(const Component& view)
{
    return view.GetComponentInParent<NotifyPopupController>();
}

// The search includes hidden objects, since the home tab need not be showing. An empty result only
// drops the chest's effects; the races are still counted.
Ref<RaceChest> HomeRaceChest()
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu)
        return {};
    for (const Ref<BaseScreen>& screen : menu->screens)
        if (const auto play = screen ? screen->GetComponent<PlayScreen>() : nullptr)
            return play->GetComponentInChildren<RaceChest>(Hidden::Include);
    return {};
}

} // namespace

void RaceCompletedMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto view = Instantiate<RaceCompletedMessageEventPopup>(RaceCompletedMessageEventPopup::Path,
                                                                  Placement(notifyPopup.GetObject()));
    // The count is handed over before activation, because OnEnable starts the counting.
    view->raceCount = raceCount;
    view->SetActive(true);
}

void RaceCompletedMessageEventPopup::OnEnable()
{
    // The band starts at the total so far, and each counted race moves it on by one.
    if (countText)
        countText->SetText(std::to_string(PlayerProfile::CompletedRace()));
    raceChest = HomeRaceChest();
    // Subscribed before the counting starts, so that the first step already reaches the label and
    // the chest.
    PlayerProfile::OnCompletedRaceValueChanged.Add(this, &RaceCompletedMessageEventPopup::CompletedRaceCountChanged);
    ImplementMessage();
}

void RaceCompletedMessageEventPopup::OnDestroy()
{
    // Whatever happens to the popup, the races go on being announced.
    RaceChest::DontSendNotification = false;
}

void RaceCompletedMessageEventPopup::ImplementMessage()
{
    if (const auto popup = NotifyPopup(*this))
        popup->SetBackgroundEnabled(false);
    StartRoutine(DelayEvent(StartDelay));
}

Routine RaceCompletedMessageEventPopup::DelayEvent(float delay)
{
    co_await Seconds(delay);
    RaceChest::DontSendNotification = true;
    extra = raceCount;
    // With a total of 8 and a raceCount of 5, the steps store 9 and 10; the tenth race earns a
    // chest, so the loop ends with extra at 3.
    for (int counted = 0; counted < raceCount;) {
        co_await Seconds(StepTime);
        // The total, the races left and a chest that the total earns are stored together, so a game closed here
        // neither counts a race twice nor loses the chest.
        const int total = MathExtentions::SaturatingAdd(PlayerProfile::CompletedRace(), 1);
        // As the widget's reaction reads it: a damaged total below one earns no chest, which nothing would open.
        const bool chestReached = total >= 1 && total % RaceChest::RacesPerChest == 0;
        if (chestReached)
            GivePrize();
        PlayerProfile::SetCompletedRace(total);
        PlayerProfile::SetMemoryCompletedRace(PlayerProfile::MemoryCompletedRace() - 1);
        --extra;
        ++counted;
        if (chestReached) {
            exit = true;
            break;
        }
    }
    RaceChest::DontSendNotification = false;
    // PrizeRoutine, started by the change of the total, ends the turn in this case; passing on
    // here would cut the chest's moment short.
    if (exit)
        co_return;
    PlayerProfile::SetMemoryCompletedRace(0);
    PassOn();
}

void RaceCompletedMessageEventPopup::CompletedRaceCountChanged(int value)
{
    if (countText) {
        countText->SetText(std::to_string(value));
        Tween::PunchScale(countText, 0.3f, 0.25f, 6, 0.5f);
    }
    const bool chestReached = value >= 1 && value % RaceChest::RacesPerChest == 0;
    // Started before the check for the chest widget: DelayEvent leaves without passing on when a
    // chest is reached, so this routine must run even when there is no widget to animate.
    if (chestReached)
        StartRoutine(PrizeRoutine());
    if (!raceChest)
        return;
    if (value >= 1)
        if (const auto sounds = FillSoundController::Instance())
            sounds->PlayChestSound();
    if (!chestReached) {
        raceChest->SetDefault(true);
        return;
    }
    const Ref<Object> chestImage = raceChest->chestImage->GetObject();
    if (const auto source = chestImage->GetComponent<AudioSource>())
        source->Play();
    const Ref<RaceChest> chest = raceChest;
    // The callback holds the chest and not this popup, so it needs nothing of the popup when the
    // punch ends.
    Tween::PunchScale(chestImage, chestImage->LocalScale() * ChestPunch, 0.45f, 1, 1).OnComplete(chest, [chest] {
        chest->SetDefault(false);
    });
    raceChest->BasicSlider->InitValue(RaceChest::RacesPerChest, RaceChest::RacesPerChest);
}

void RaceCompletedMessageEventPopup::GivePrize()
{
    const int trophyLevel =
        RegimeProfile::GetRegimeTrophyLevel(RegimeProfile::GetRegimeData(GameData::StreetRegimeId).regimeTrophy);
    // The level is kept within the drawn range: a trophy level of 0 gives a chest of level 1, and
    // one of 20 gives level 15.
    const int level = std::clamp(trophyLevel, 1, MostChestLevel);
    LootData loot = GameData::GetCertainChestData(level, ChestType::RaceChest);
    loot.rewardType = RaceChest::RewardType;
    LootProfile::SaveGiftLoot(loot, true, true, false);
}

Routine RaceCompletedMessageEventPopup::PrizeRoutine()
{
    // The chest was stored with the count that earned it; this is its moment on the screen.
    co_await Seconds(PrizeDelay);
    // The flag covers both passing on and storing the races left, and no wait lies between setting
    // and clearing it, so it does not stay raised across frames.
    RaceChest::AddFirstMessage = true;
    exit = true;
    PassOn();
    PlayerProfile::SetMemoryCompletedRace(extra);
    RaceChest::AddFirstMessage = false;
}

void RaceCompletedMessageEventPopup::PassOn()
{
    // The turn can end only once; a second call finds the flag set and does nothing.
    if (std::exchange(passed, true))
        return;
    PlayerProfile::OnCompletedRaceValueChanged.RemoveAll(this);
    if (const auto popup = NotifyPopup(*this)) {
        popup->SetBackgroundEnabled(true);
        popup->SkipNewNonCollectableMessage(GetObject(), true);
    } else {
        Destroy(GetObject());
    }
}
