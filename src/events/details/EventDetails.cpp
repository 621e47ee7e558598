/*
 * Shows one event's standings, remaining time and prizes, and pays the prize when the player
 * claims a won place. ActivateDetailScreen fills the rewards, settles the event's state, builds
 * the rows and then counts in any score gained from a race. While the event runs, OnFrame counts
 * down to the next CheckFinishedState; once it has finished, CheckRewardState offers either the
 * claim or the leave. Score updates arrive through EventLeadearboardUpdated and move the rows,
 * with updates during a move held back until it ends. The profile is read from EventProfile again
 * at each step, so changes have to be saved before the next step runs. Closing, leaving and
 * claiming end in DeactivateDetailScreen, which destroys the object.
 */
#include "events/details/EventDetails.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "core/util/Collections.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "events/EventProfile.h"
#include "events/details/EventDetailsRewardSlot.h"
#include "events/details/EventLeaderBoardSlot.h"
#include "events/details/RewardVisualize.h"
#include "events/popup/EventTutorialPopup.h"
#include "events/remote/EventRemoteController.h"
#include "events/screen/EventScreen.h"
#include "events/screen/EventScreenManager.h"
#include "events/screen/EventSlot.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/BottomHeader.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "rewards/chests/LootProfile.h"

#include <algorithm>

REFLECT(EventDetails,
        FIELDS(eventDetailsRewardSlot, _eventTitleText, _remainingTimeText, _raceButton, _claimButton, _leaveButton,
               topEventStart, leaderboardSlotParent, leaderboardSlotPrefab, rewardVisualizePrefab, RewardPopUps),
        HANDLERS(HandlePressedClose, HandlePressedLeave, HandlePressedClaim, HandlePressedRace, HandlePressedResults,
                 HandlePressedDetails, OpenRewardInfo))
REFLECT(HurryToWinDetails, OPTIONAL(_currentLapText, Players))

namespace {

// Null when no menu exists, so callers test the result.
Ref<MenuController> Menu()
{
    return MenuController::Existing();
}

void ShowSettingsButton(bool shown)
{
    if (const Ref<MenuController> menu = Menu(); menu && menu->settingsButton)
        menu->settingsButton->SetActive(shown);
}

template <class Gift>
void QueueGift(std::shared_ptr<Gift> gift)
{
    NotifyController::PlayerProfileEventListenerAddFirst(std::move(gift), false);
}

/// Picks one at random; the list is not empty.
template <class T>
T& AnyOf(std::vector<T>& list)
{
    return list[size_t(Random::Range(0, int(list.size())))];
}

/// Adds `amount` to `count` of a booster drawn from `pool` for each of a reward's (draws, amount) pairs, and lists
/// what each draw gave.
PairList<std::string, int> DrawBoosters(std::vector<PlayerBoosterData>& pool, const PairList<int, int>& rewards,
                                        int PlayerBoosterData::*count)
{
    PairList<std::string, int> given;
    for (const auto& [draws, amount] : rewards)
        for (int i = 0; i < draws; ++i) {
            // A reference into the pool, so that repeated draws add up: a booster with 3 that is
            // drawn twice for 5 is saved as 8 and then as 13. A copy would start from 3 both times
            // and lose one gift.
            PlayerBoosterData& booster = AnyOf(pool);
            booster.*count += amount;
            PlayerProfile::SavePlayerAbilityData(booster, true);
            // One entry per draw, so a booster drawn twice is listed twice. The pair (2, 5) gives
            // two entries of 5.
            given.push_back({booster.boosterID, amount});
        }
    return given;
}

/// Pays a won place's prize, queuing a gift notice for each kind it holds.
void PayReward(const EventDataReward& reward)
{
    if (reward.coinAmount > 0) {
        PlayerProfile::SetCoin(PlayerProfile::Coin() + reward.coinAmount);
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->coinAmount = reward.coinAmount;
        QueueGift(gift);
    }
    if (reward.diamondAmount > 0) {
        PlayerProfile::SetDiamond(PlayerProfile::Diamond() + reward.diamondAmount);
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->diamondAmount = reward.diamondAmount;
        QueueGift(gift);
    }
    // A pair grants as many chests as it shows.
    for (const auto& [chestType, count] : reward.chestReward)
        for (int i = 0; i < count; ++i) {
            LootData chest = GameData::GetCertainChestData(RegimeProfile::PlayerLevel(), chestType);
            chest.noCardAd = true;
            chest.rewardType = "";
            LootProfile::SaveGiftLoot(chest, true, false, true);
        }

    // Consumables go to counted boosters that the player has collected; they raise the remaining
    // amount, not the number of cards.
    std::vector<PlayerBoosterData> countable;
    for (PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        if (booster.abilityCollected > 0 && std::ranges::any_of(GameData::AllAbilities(), [&](const auto& preset) {
                return preset->AbilityId == booster.boosterID && preset->countedBooster;
            }))
            countable.push_back(booster);
    // AnyOf needs at least one element, so a player without a fitting booster gets nothing for
    // this part of the prize.
    if (!countable.empty()) {
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->countableBoosterPair =
            DrawBoosters(countable, reward.consumableBoosterCount, &PlayerBoosterData::remainingAmount);
        // A reward without consumables draws nothing, and an empty gift is not queued.
        if (!gift->countableBoosterPair.empty())
            QueueGift(gift);
    }

    std::vector<PlayerCarData> cars;
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.carCollectedAmount > 0)
            cars.push_back(car);
    auto carGift = std::make_shared<CollectableGiftMessageEvent>();
    for (const auto& [carType, amount] : reward.carCardRewards) {
        // Shuffled anew for each pair, so the first car of the right type is a random one. The
        // result replaces the list, which keeps the amounts added for earlier pairs.
        cars = ExtensionMethods::ShakeElements(cars);
        const auto car =
            std::ranges::find_if(cars, [&](const PlayerCarData& c) { return Lists::Contains(c.CarTypes(), carType); });
        // Without an owned car of this type the pair is skipped; the others are still paid.
        if (car == cars.end())
            continue;
        car->carCollectedAmount += amount;
        PlayerProfile::SavePlayerCarData(*car, true);
        carGift->carCardsPairs.push_back({car->carId, amount});
    }
    if (!carGift->carCardsPairs.empty())
        QueueGift(carGift);

    // Read here and not before the consumable draws, since a save writes the whole record and an
    // earlier copy would bring back the old remaining amount.
    std::vector<PlayerBoosterData> boosters;
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        if (booster.abilityCollected > 0)
            boosters.push_back(booster);
    if (!boosters.empty()) {
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        // Card rewards raise abilityCollected, and this pool also includes boosters that are not
        // counted.
        gift->boostersPairs = DrawBoosters(boosters, reward.boosterCardRewards, &PlayerBoosterData::abilityCollected);
        if (!gift->boostersPairs.empty())
            QueueGift(gift);
    }
    if (reward.perfectLaunchCount > 0) {
        PlayerProfile::SetPerfectLaunchBoosterCount(
            MathExtentions::SaturatingAdd(PlayerProfile::PerfectLaunchBoosterCount(), reward.perfectLaunchCount));
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->perfectLaunchBooster = reward.perfectLaunchCount;
        QueueGift(gift);
    }
    if (reward.instantBoosterCount > 0) {
        PlayerProfile::SetInstantBoosterCount(
            MathExtentions::SaturatingAdd(PlayerProfile::InstantBoosterCount(), reward.instantBoosterCount));
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->instantBooster = reward.instantBoosterCount;
        QueueGift(gift);
    }
}

} // namespace

// Highest score first. The sort is stable, so equal scores keep the order of GetAllRacerData: 5,
// 8, 5 becomes 8, then the first 5, then the second. Rows and places both come from here, which
// keeps them in agreement.
std::vector<EventRacerData> EventDetails::StandingsOrder(const EventProfileData& profile)
{
    std::vector<EventRacerData> racers = EventProfile::GetAllRacerData(profile);
    std::ranges::stable_sort(racers, std::greater{}, &EventRacerData::score);
    return racers;
}

// Counts from 0, so the winner has place 0; -1 means that the player has no racer data. It relies
// on GetAllRacerData listing the player, as an id that is not found gives the number of racers.
int EventDetails::PlayerPlace(const EventProfileData& profile)
{
    if (!profile.playerEventRacerData)
        return -1;
    const auto racers = StandingsOrder(profile);
    const auto player = std::ranges::find(racers, profile.playerEventRacerData->playerId, &EventRacerData::playerId);
    return int(player - racers.begin());
}

void EventDetails::OnEnable()
{
    EventRemoteController::EventLeadearboardUpdated.Add(this, &EventDetails::HandleEventLeaderboardUpdated);
    ShowSettingsButton(false);
}

void EventDetails::OnDisable()
{
    EventRemoteController::EventLeadearboardUpdated.RemoveAll(this);
}

void EventDetails::OnFrame()
{
    // Tried each frame because the layout may get its size, or change it, after the screen has
    // opened.
    FitRowsToWidth();
    // A press while a reward popup is open just closes it. The countdown below skips that one
    // frame.
    if (_isRewardPopupActive && Input::PointerPressed()) {
        if (size_t(_currentRewardPopupIndex) < RewardPopUps.size() && RewardPopUps[size_t(_currentRewardPopupIndex)])
            RewardPopUps[size_t(_currentRewardPopupIndex)]->_infoPopUp->SetActive(false);
        _isRewardPopupActive = false;
        return;
    }
    // Zero or less means that no check is due. CheckFinishedState sets the counter again while the
    // event runs and leaves it alone once it has finished, which ends the checks.
    if (timeCounter > 0) {
        timeCounter -= Time::Delta();
        if (timeCounter <= 0)
            CheckFinishedState();
    }
}

// The order counts: the finish check may settle and save the final scores, so it comes before the
// rows are built. The gained score is added after the rows, so that they first show the old score
// and then move.
void EventDetails::ActivateDetailScreen()
{
    if (const Ref<MenuController> menu = Menu(); menu && menu->bottomHeader)
        menu->bottomHeader->SetActive(false);
    // The label is captured by itself and tested, since the text may arrive after this screen has
    // gone.
    LocalizationController::GetTranslateText("Event", _eventData._eventName,
                                             [label = _eventTitleText](const auto& text) {
                                                 if (label)
                                                     label->SetText(text);
                                             });
    SetActive(true);
    CreateRewards();
    CheckFinishedState();
    BuildRows();

    // Read after CheckFinishedState, which may have saved a settled profile.
    EventProfileData profile = EventProfile::GetEventProfileData(_eventData);
    if (profile.gainedScoreFromRace > 0 && profile.playerEventRacerData) {
        Log::Debug("Gained Score {}", profile.gainedScoreFromRace);
        profile.playerEventRacerData->score += profile.gainedScoreFromRace;
        // Moved into the score and saved at once, not after the animation. Closing the screen
        // early loses nothing, and opening it again does not add the points twice.
        profile.gainedScoreFromRace = 0;
        EventProfile::SaveEventProfileData(profile);
        StartRoutine(CountGainedScore());
    } else {
        Log::Debug("No Gained Score");
    }
}

Routine EventDetails::CountGainedScore()
{
    co_await Seconds(GainedScoreDelay);
    HandleEventLeaderboardUpdated(_eventData);
    // The added points can change the player's place, so a finished event judges the reward again.
    // CheckFinishedState would not do it, as it returns at once after its first finished pass.
    if (EventProfile::IsEventFinished(_eventData))
        CheckRewardState();
}

// Creates a row per racer in standing order, invisible at first but active, so the grid can
// already place it. RevealRows then fades them in.
void EventDetails::BuildRows()
{
    const auto racers = StandingsOrder(EventProfile::GetEventProfileData(_eventData));
    std::vector<Ref<CanvasGroup>> unseen;
    for (size_t i = 0; i < racers.size(); ++i) {
        const Ref<EventLeaderBoardSlot> row = Instantiate(leaderboardSlotPrefab, leaderboardSlotParent);
        // The background takes the place from 0, the label below shows it from 1.
        row->SetBackground(racers[i].isPlayer, int(i));
        row->SetLeaderBoardSlot(racers[i]);
        row->SetOrderLabel(int(i) + 1);
        row->GetObject()->SetName(racers[i].isPlayer ? "EventPlayerRow" : "EventRow" + std::to_string(i + 1));
        row->SetActive(true);
        unseen.push_back(row->GetObject()->GetOrAddComponent<CanvasGroup>());
        unseen.back()->SetAlpha(0);
        // Rows are found by player id, since their order changes with the scores.
        keyValuePairs[racers[i].playerId] = row;
    }
    StartRoutine(RevealRows(std::move(unseen)));
}

Routine EventDetails::RevealRows(std::vector<Ref<CanvasGroup>> rows)
{
    for (const Ref<CanvasGroup>& row : rows) {
        // The screen may close while the rows are still appearing, so each row is tested after the
        // wait.
        if (row)
            Tween::Fade(row, 1, RowFadeTime);
        co_await Seconds(RowRevealGap);
    }
}

// HandlePressedClose and HandlePressedLeave still use members after this call, so they rely on
// Destroy leaving the object usable until they return.
void EventDetails::DeactivateDetailScreen()
{
    if (const Ref<MenuController> menu = Menu(); menu && menu->bottomHeader)
        menu->bottomHeader->SetActive(true);
    // The claim and the leave end here too, and the bar's settings come back with the tab.
    ShowSettingsButton(true);
    Destroy(GetObject());
}

void EventDetails::HandlePressedClose()
{
    DeactivateDetailScreen();
    OnPressedClose.SafeInvoke();
    // Repeated after the listeners, so the button ends up shown whatever they did to it.
    ShowSettingsButton(true);
}

void EventDetails::HandlePressedLeave()
{
    DeactivateDetailScreen();
    OnPressedLeave.SafeInvoke();
}

void EventDetails::HandlePressedDetails()
{
    if (const Ref<EventScreenManager> manager = EventScreenManager::Instance())
        manager->GetEventTutorialPopUp()->Init(_eventData);
    OnPressedDetails.SafeInvoke();
}

void EventDetails::SetTimeSpanToText(const Ref<Label>& text, TimeSpan timeSpan)
{
    text->SetText(EventSlot::TimeLeftText(timeSpan));
}

// Runs its finished part once and is then closed by _isFinished. While the event is running it
// refreshes the time text and sets the delay to the next check.
void EventDetails::CheckFinishedState()
{
    if (_isFinished)
        return;
    _timerActive = false;
    if (!EventProfile::IsEventFinished(_eventData)) {
        _remainingTimeText->SetActive(true);
        _leaveButton->SetActive(false);
        _claimButton->SetActive(false);
        _raceButton->SetActive(true);
        _timerActive = true;
        TimeSpan left;
        if (const auto finish = DateTime::TryParse(_eventData._eventFinishTime))
            left = *finish - EventProfile::Now();
        // A finish time already past leaves the old text standing, so no negative time appears
        // before IsEventFinished agrees.
        if (left.TotalMinutes() >= 0) {
            _remainingTimeText->SetActive(true);
            SetTimeSpanToText(_remainingTimeText, left);
        }
        // LongCheck is both limit and interval: it is used when more than that many seconds
        // remain, so a long wait cannot skip over the finish. Closer to the end the short interval
        // applies.
        timeCounter = left.TotalSeconds() > EventSlot::LongCheck ? EventSlot::LongCheck : EventSlot::ShortCheck;
        return;
    }
    // The rivals' pass comes once a minute; details opened in between would place the player against old scores.
    if (EventProfileData profile = EventProfile::GetEventProfileData(_eventData);
        profile.isJoined && EventProfile::SettleFinishedEvent(profile, EventProfile::Now())) {
        // Saved before listeners are told, because HandleEventLeaderboardUpdated reads the stored
        // profile. On the first opening no rows exist yet, so this screen's own refresh finds
        // nothing to move.
        EventProfile::SaveEventProfileData(profile);
        EventRemoteController::EventLeadearboardUpdated.SafeInvoke(_eventData);
    }
    _remainingTimeText->SetActive(false);
    _raceButton->SetActive(false);
    CheckRewardState();
    _isFinished = true;
}

// Places 0 to 2 win: place 2 is the third and may claim, place 3 gets just the leave button. It
// can run a second time after CountGainedScore, so it sets both buttons in either case.
void EventDetails::CheckRewardState()
{
    const int place = PlayerPlace(EventProfile::GetEventProfileData(_eventData));
    topEventStart->SetActive(false);
    eventDetailsRewardSlot->SetSlot(_eventData);
    if (place >= 0 && place < 3) {
        _claimButton->SetActive(true);
        _leaveButton->SetActive(false);
        eventDetailsRewardSlot->SetWinnedDescription(_eventData, place);
        // An event may list fewer prizes than winning places; the description is then shown
        // without a prize.
        if (size_t(place) < _eventData._eventRewardData.size())
            eventDetailsRewardSlot->SetEventDetailsRewardSlot(_eventData._eventRewardData[size_t(place)]);
    } else {
        eventDetailsRewardSlot->eventRewardSlotParent->SetActive(false);
        eventDetailsRewardSlot->SetLoseDescription(_eventData);
        _claimButton->SetActive(false);
        _leaveButton->SetActive(true);
    }
    eventDetailsRewardSlot->SetActive(true);
}

Ref<GridLayout> EventDetails::Grid() const
{
    return leaderboardSlotParent->GetComponent<GridLayout>();
}

// The rows take the standings' whole width, which a tall phone's canvas makes narrower than the reference.
void EventDetails::FitRowsToWidth()
{
    const Ref<GridLayout> grid = Grid();
    // Once set, the width compares equal, so the following frames stop here until the standings
    // change their size. A width of 0 means that the layout has not been done yet.
    const auto rect = leaderboardSlotParent->GetComponent<RectLayout>();
    if (!grid || !rect || rect->Size().x <= 0 || grid->cellSize.x == rect->Size().x)
        return;
    grid->cellSize.x = rect->Size().x;
    // A grid lays its cells out again when they or it change size, not when only the cell size does.
    if (grid->IsEnabled())
        LayoutGroup::Rebuild(leaderboardSlotParent);
}

// Updates of other events are ignored. During a move it is enough to note that something came:
// several updates end in one refresh, which reads the latest profile.
void EventDetails::HandleEventLeaderboardUpdated(const EventData& eventData)
{
    if (eventData._eventId != _eventData._eventId)
        return;
    if (inRefreshLearboardAnim) {
        refresh = true;
        return;
    }
    RefreshLeaderboard();
}

void EventDetails::RefreshLeaderboard()
{
    const EventProfileData profile = EventProfile::GetEventProfileData(_eventData);
    const auto fresh = StandingsOrder(profile);
    // Compares the score shown in a row with the stored one, and starts no animation when they
    // agree. Racers without a row do not count as a change.
    const bool changed = std::ranges::any_of(fresh, [&](const EventRacerData& racer) {
        const auto row = keyValuePairs.find(racer.playerId);
        return row != keyValuePairs.end() && row->second &&
               row->second->scoreText->Text() != std::to_string(racer.score);
    });
    if (!changed) {
        refresh = false;
        inRefreshLearboardAnim = false;
        return;
    }
    // Set before the move and cleared by LayoutBack, so two moves never run over the same rows.
    inRefreshLearboardAnim = true;
    keyValuePairs = ReorderLeaderBoardSlots(keyValuePairs, fresh, Grid(), RowMoveTime);
    StartRoutine(LayoutBack());
}

// Ends a row move by giving the rows back to the grid, then carries out a refresh that was held
// back. LayoutBackDelay has to cover the move, or the grid would take over rows still on their
// way.
Routine EventDetails::LayoutBack()
{
    co_await Seconds(LayoutBackDelay);
    if (const Ref<GridLayout> grid = Grid())
        grid->SetEnabled(true);
    if (refresh) {
        refresh = false;
        // Cleared before the refresh, which sets it again itself if scores have really changed.
        // That refresh starts a new LayoutBack, so a chain of updates ends when no score differs.
        inRefreshLearboardAnim = false;
        RefreshLeaderboard();
    } else {
        inRefreshLearboardAnim = false;
    }
}

void EventDetails::ResetRewards()
{
    for (const Ref<DetailsRewardPopUp>& popup : RewardPopUps)
        if (popup)
            popup->Clear();
}

void EventDetails::CreateRewards()
{
    // Emptied first, so that filling again does not add to the old rewards.
    ResetRewards();
    const auto* pictures = EventScreenManager::Pictures();
    // Stops at the shorter of the two lists: prizes without a popup are not shown, and popups
    // without a prize stay empty.
    for (size_t i = 0; i < _eventData._eventRewardData.size() && i < RewardPopUps.size(); ++i) {
        RewardPopUps[i]->Fill(_eventData._eventRewardData[i], rewardVisualizePrefab, rewardPrefabWidth, pictures);
        if (!RewardPopUps[i]->_rewards.empty())
            rewardVisual = RewardPopUps[i]->_rewards.back();
    }
}

// Closes every popup before opening one, so at most one is visible. An index outside the list
// leaves them all closed.
void EventDetails::OpenRewardInfo(int index)
{
    for (const Ref<DetailsRewardPopUp>& popup : RewardPopUps) {
        popup->_infoPopUp->SetActive(false);
        popup->_infoPopUp->SetLocalScale(0);
    }
    _currentRewardPopupIndex = 0;
    if (index < 0 || size_t(index) >= RewardPopUps.size())
        return;
    _currentRewardPopupIndex = index;
    // From here on OnFrame watches for the press that closes the popup.
    _isRewardPopupActive = true;
    const Ref<Object> shown = RewardPopUps[size_t(index)]->_infoPopUp;
    shown->SetLocalScale(0);
    shown->SetActive(true);
    Tween::Scale(shown, 1, RewardPopupTime).SetEase(Ease::OutCubic);
}

// Works out the place again from the stored profile instead of trusting that the button was shown.
// Without a winning place, or without a prize for it, the press counts as a leave.
void EventDetails::HandlePressedClaim()
{
    const EventProfileData profile = EventProfile::GetEventProfileData(_eventData);
    const int place = PlayerPlace(profile);
    if (place < 0 || place > 2 || size_t(place) >= _eventData._eventRewardData.size()) {
        HandlePressedLeave();
        return;
    }
    // The first press gets false and sets the flag in the same step, before anything is paid; a
    // further press on this screen stops here.
    if (std::exchange(claimed, true))
        return;
    const Ref<MenuController> menu = Menu();
    if (menu)
        if (const Ref<PlayScreen> play = menu->FindScreen<PlayScreen>())
            menu->OpenScreen(play);

    auto back = std::make_shared<PassTargetSceneMessageEvent>();
    // The message carries the events screen as its target, or none when there is no menu.
    if (menu)
        back->baseScreen = menu->FindScreen<EventScreen>();
    QueueGift(back);
    PayReward(_eventData._eventRewardData[size_t(place)]);
    NotifyController::PlayerProfileEventListenerAddFirst(std::make_shared<EmptyMessageEvent>(), true);
    // Comes last because it destroys the object, and the prize is read from _eventData above.
    HandlePressedLeave();
}
