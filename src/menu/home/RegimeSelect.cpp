/*
 * Shows one league at a time on the home card and decides whether play is open, while the buttons
 * around it follow the player's races, level and unclaimed rewards. CurrentLeagueData is the state
 * they meet in: OnWake fills it, the arrows replace it through SetCurrentRegime and ShowCard, and
 * EvaluateAcceptButton reads it. Collecting comes before racing: while NotifyController holds
 * collectables, the play area is hidden and a press of play leads back to collecting. OnEnable
 * adds listeners that OnDisable removes, whereas those added in OnStart stay.
 */
#include "menu/home/RegimeSelect.h"

#include "core/profile/PlayerProfile.h"
#include "core/session/GameManager.h"
#include "data/GameData.h"
#include "data/content/VersionScriptaleObject.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "garage/setup/RaceSetupScreen.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/ProgressRibbon.h"
#include "leagues/RegimeProfile.h"
#include "leagues/select/RaceTypeSelectionScreen.h"
#include "leagues/ui/LeagueSelectUi.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/notifications/RewardMessages.h"
#include "menu/notifications/WelcomeMessages.h"
#include "menu/popups/CollectablesView.h"
#include "menu/tournament/TournamentPopup.h"
#include "missions/menu/MissionController.h"
#include "missions/menu/MissionProfile.h"
#include "online/ads/AdvertisementController.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/chests/LootTab.h"
#include "rewards/chests/RaceChest.h"
#include "rewards/daily/DailyRewardProfile.h"
#include "rewards/timed/TimedRewards.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "shop/ShopProfile.h"
#include "shop/VipSubscriptionController.h"

#include <algorithm>

// The four in FIELDS are used without a null check, so the card cannot work without them.
REFLECT(RegimeSelect, FIELDS(leftArrow, rightArrow, acceptButton, leagueSelectUi),
        OPTIONAL(_2xCoinButton, luckyWheelButton, missionsOpenButton, tournamentButton, tournamentLeagueButton,
                 dailyRewardButton, VipButton, progressButton, secondProgressButton, quickRaceButton, crownImage,
                 playScreen, kesit, CollectablesView),
        HANDLERS(OnPressedQuickRaceButton, OnPressedDoubleCoinButton, OnPressedRightArrow, OnPressedLeftArrow,
                 OnPressedBossEventsButton, PressedLuckWheel, OnPressedTournamentLeague, OnPressedTestButton,
                 OnPressedAcceptButton))

namespace {

/// The rating request waits for a player past the first levels.
constexpr int RateFromTrophyLevel = 2;
constexpr int StarterPackRace = 4;
constexpr int QuickRaceFromLevel = 2;
constexpr int TournamentFromLevel = 3;
constexpr float DoubleCoinDelay = 1;
constexpr int WelcomeChestFromRace = 2;
constexpr const char* WelcomeCarId = "s_72";
constexpr size_t StarSlots = 4;

void SetShown(const Ref<Button>& button, bool shown)
{
    if (button)
        button->SetActive(shown);
}

void SetWarning(const Ref<Button>& button, bool shown)
{
    if (!button)
        return;
    // A button without a child of this name simply has no mark to show.
    if (const Ref<Object> warning = button->GetObject()->Find("Warning"))
        warning->SetActive(shown);
}

// Turns a version into a pair that can be compared: "1.4.2" with build "31" becomes (142, 31). If
// either part does not read as an integer, the result is empty rather than a partial version.
std::optional<std::pair<long long, long long>> VersionOf(const VersionData& version)
{
    std::string digits = version.versionNumber;
    std::erase(digits, '.');
    const auto number = Text::ParseInt(digits);
    const auto build = Text::ParseInt(version.buildNumber);
    if (!number || !build)
        return std::nullopt;
    return std::pair<long long, long long>(*number, *build);
}

} // namespace

std::optional<bool> RegimeSelect::IsNewerVersionLive(const VersionData& running, const std::vector<VersionData>& remote)
{
    const auto mine = VersionOf(running);
    if (!mine)
        return std::nullopt;
    bool newer = false;
    for (const VersionData& entry : remote) {
        // Entries that are not live are passed over before they are parsed, so an unreadable one
        // among them does no harm.
        if (!entry.isLive)
            continue;
        const auto theirs = VersionOf(entry);
        // One unreadable live entry makes the whole answer empty, even after a newer one was
        // found. That is why the loop does not stop at the first newer entry.
        if (!theirs)
            return std::nullopt;
        // Pairs compare by number first and by build only on a tie: against a running (142, 31),
        // both (142, 32) and (143, 1) are newer, while an equal pair is not.
        newer = newer || *theirs > *mine;
    }
    return newer;
}

bool RegimeSelect::IsOpenToPlay(const LeagueData& league)
{
    return RaceTypeSelectionScreen::IsOpenToRace(league);
}

std::shared_ptr<LeagueData> RegimeSelect::LeagueToPlay()
{
    return RaceTypeSelectionScreen::NormalLeagueToRace();
}

void RegimeSelect::OnWake()
{
    // A league set before waking is kept. With no league at all ShowCard returns at once and the
    // card stays as it was.
    if (!CurrentLeagueData)
        CurrentLeagueData = LeagueToPlay();
    ShowCard(CurrentLeagueData);
}

void RegimeSelect::OnStart()
{
    // OnDisable does not take these listeners away, so missions, daily rewards and tournament
    // marks go on being updated while the tab is hidden.
    PlayerProfile::OnRegimeStateChanged.Add(this, [this](const std::string&) { OnRegimeUpdated(); });
    MissionProfile::OnMissionAdded.Add(this, [this](const MissionData&) { EvaluteMissionButton(); });
    DailyRewardProfile::OnSavedDailyRewardDatas.Add(this, [this] { EvaluateDailyRewards(); });
    PlayfabTournamentsController::Instance()->TournamentUpdated.Add(this, [this] { EvaluateTournamentMark(); });
}

void RegimeSelect::OnEnable()
{
    EvaluteMissionButton();
    Init();
    EvaluateTournamentMark();
    EvaluateDailyRewards();
    // The request is queued once, as the flag lives in GameManager and outlasts this component.
    // Level 2 does not qualify yet; level 3 does.
    if (PlayerProfile::RaceCount() > 0 && !GameManager::showedRatePopup &&
        RegimeProfile::PlayerLevel() > RateFromTrophyLevel) {
        NotifyController::Append<AppRateMessageEvent>();
        GameManager::showedRatePopup = true;
    }
    CheckApplicationVersion();
    ShowCrown(VipSubscriptionController::isVip);
    if (PlayerProfile::RaceCount() <= 0)
        for (const Ref<Button>& button :
             {missionsOpenButton, VipButton, tournamentButton, dailyRewardButton, luckyWheelButton})
            SetShown(button, false);
    // An exact match, not a minimum: the notice is sent on enabling with four races done, and no
    // longer with five.
    if (PlayerProfile::RaceCount() == StarterPackRace)
        ShopProfile::SendStartPackNotify();
    // Added on every enabling, so OnDisable has to remove both listeners; otherwise each return to
    // the tab would add another pair.
    VipSubscriptionController::OnVipSubsciptionStateChanged.Add(this, [this](bool vip) { ShowCrown(vip); });
    RegimeProfile::OnRegimeTrophyChanged.Add(this, [this](const RegimeData&) { CheckButtons(); });
    if (const Ref<MenuController> menu = MenuController::Existing())
        menu->UpdateEventMessage();
    // Comes after EvaluteMissionButton, so that on enabling the stricter race count in
    // CheckButtons has the last word on the missions button.
    CheckButtons();
    OfferWelcomeChest();
}

void RegimeSelect::OnDisable()
{
    // EvaluateAcceptButton may have hidden the play area for collecting and does not show it again
    // itself, so it is restored here for the next visit.
    if (const Ref<Object> area = PlayArea())
        area->SetActive(true);
    VipSubscriptionController::OnVipSubsciptionStateChanged.RemoveAll(this);
    RegimeProfile::OnRegimeTrophyChanged.RemoveAll(this);
}

void RegimeSelect::ShowCrown(bool vip)
{
    if (crownImage)
        crownImage->SetActive(vip);
}

void RegimeSelect::Init()
{
    // The trophy bar is on the player's strip, which is shown just after the tab.
    if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->profileBar)
        if (const auto ribbon = menu->profileBar->GetComponentInChildren<ProgressRibbon>(Hidden::Include))
            ribbon->InitView(RegimeProfile::GetRegimeData(GameData::StreetRegimeId));
    EvaluateAcceptButton();
}

void RegimeSelect::OnRegimeUpdated()
{
    EvaluateAcceptButton();
}

Ref<Object> RegimeSelect::PlayArea() const
{
    // The area is found through the button, so moving acceptButton to another parent changes what
    // gets hidden and shown.
    return acceptButton->GetObject()->Parent();
}

// Called whenever the league, the regime or the queue may have changed. With nothing to collect it
// only sets the play button's state; with something to collect it swaps the play area for the
// collectables and queues one event to gather them.
void RegimeSelect::EvaluateAcceptButton()
{
    if (!NotifyController::IsHaveCollectable()) {
        SetShown(_2xCoinButton, false);
        // The road to a race comes with the race setup: until then the play button stands grey.
        acceptButton->SetInteractable(CurrentLeagueData && IsOpenToPlay(*CurrentLeagueData) &&
                                      PlayScreen::raceRoadOpen);
        return;
    }
    if (const Ref<Object> area = PlayArea())
        area->SetActive(false);
    const std::vector<NotifyController::Message> collectables = NotifyController::GetCollectableMessages();
    if (CollectablesView) {
        CollectablesView->SetActive(true);
        CollectablesView->SetView();
    }
    // This method can run several times while the same collectables wait. An automatic collection
    // already in the queue stops a second one from being added for them.
    const bool collecting = std::ranges::any_of(NotifyController::messages, [](const NotifyController::Message& m) {
        return bool(std::dynamic_pointer_cast<AutomaticCollectMessageEvent>(m));
    });
    if (collectables.empty() || collecting)
        return;
    auto collect = std::make_shared<AutomaticCollectMessageEvent>();
    collect->collectableMesages = collectables;
    NotifyController::PlayerProfileEventListener(collect, true);
}

void RegimeSelect::SetStateAcceptButton(bool playButtonState)
{
    // Before the first race the area stays hidden, even when the caller asks for it to be shown.
    if (const Ref<Object> area = PlayArea())
        area->SetActive(playButtonState && PlayerProfile::RaceCount() > 0);
}

// Puts a league on the card without remembering it as the last one; SetCurrentRegime does both.
// That lets OnWake show a starting league without touching the saved choice.
void RegimeSelect::ShowCard(const std::shared_ptr<LeagueData>& league)
{
    if (!league)
        return;
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    // Must be set before EvaluateAcceptButton, which decides from this field whether play is open.
    CurrentLeagueData = league;
    EvaluateAcceptButton();
    const auto at =
        std::ranges::find_if(normal, [&](const auto& entry) { return entry->leagueId == league->leagueId; });
    // With five leagues the third has index 2 and both arrows work; the last has index 4, and 4 +
    // 1 < 5 fails, so the right arrow goes grey. A league that is not in the list gets index 5,
    // which also closes the right arrow.
    const int index = int(at - normal.begin());
    const int count = int(normal.size());
    leftArrow->SetInteractable(index > 0);
    rightArrow->SetInteractable(index + 1 < count);
    leagueSelectUi->SetLegue(league, true);
    // Leagues that are not open can still be browsed: they show as locked here, and the play
    // button is greyed by the same test.
    leagueSelectUi->SetLockedState(!IsOpenToPlay(*league));
}

void RegimeSelect::SetCurrentRegime(std::shared_ptr<LeagueData> leagueData)
{
    if (!leagueData)
        return;
    Leagues::SaveLastLeagueId(leagueData->leagueId);
    ShowCard(leagueData);
}

void RegimeSelect::OnPressedRightArrow()
{
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    const auto at =
        std::ranges::find_if(normal, [&](const auto& l) { return l->leagueId == CurrentLeagueData->leagueId; });
    // Both tests are needed because OpenArrowButtons can enable the arrow at the end of the list;
    // a press there then does nothing. The neighbour is saved as the last league even when it is
    // locked.
    if (at != normal.end() && at + 1 != normal.end())
        SetCurrentRegime(*(at + 1));
}

void RegimeSelect::OnPressedLeftArrow()
{
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    const auto at =
        std::ranges::find_if(normal, [&](const auto& l) { return l->leagueId == CurrentLeagueData->leagueId; });
    if (at != normal.end() && at != normal.begin())
        SetCurrentRegime(*(at - 1));
}

// Checks in order: waiting collectables first, then the one-time warning about full slots, then
// the race. Passing true skips only the warning.
void RegimeSelect::OnPressedAcceptButton(bool passWihtLootstart)
{
    playButtonPressedAfter = false;
    if (NotifyController::IsHaveCollectable()) {
        EvaluateAcceptButton();
        return;
    }
    // Once per install, a player whose four slots are full is told that the next chest would be lost.
    if (!passWihtLootstart && LootProfile::GetAllStarLoot().size() >= size_t(LootProfile::SlotCount) &&
        !LootTab::IsShowedFullSlotsPopupWarning()) {
        // The warning is marked as shown only when there is a LootTab to show it. Without one the
        // press goes on to the race and the warning remains for a later press.
        if (const auto bar = Scenes::Find<LootTab>()) {
            LootTab::SetIsShowedFullSlotsPopupWarning(true);
            bar->OpenFilledPopup();
            return;
        }
    }
    playScreen->SkipRaceSetupScreen();
}

void RegimeSelect::OnPressedQuickRaceButton()
{
    const Ref<MenuController> menu = MenuController::Existing();
    const Ref<RaceTypeSelectionScreen> raceType =
        menu && menu->raceTypeSelectionScreen ? menu->raceTypeSelectionScreen->GetComponent<RaceTypeSelectionScreen>()
                                              : Ref<RaceTypeSelectionScreen>();
    // Returns before fromQuickRace is set, so the flag is not left raised when there is no screen
    // to open.
    if (!raceType)
        return;
    // Straight into the set-up of the league last raced; cancel then comes back here.
    const std::string last = LeaguesProfile::LastLeagueIdBossOrNormalLeague();
    const Leagues& leagues = *GameData::GetLeagues();
    RaceSetupScreen::fromQuickRace = true;
    // Neither screen call takes a league, so the choice is passed on through the saved id, which
    // is written first. Normal leagues are searched before boss leagues.
    if (std::ranges::any_of(leagues.NormalLeagues(), [&](const auto& league) { return league->leagueId == last; })) {
        Leagues::SaveLastLeagueId(last);
        raceType->OnPressedLeaguesScreen();
    } else if (std::ranges::any_of(leagues.BossLeagues(),
                                   [&](const auto& league) { return league->leagueId == last; })) {
        Leagues::SaveLastBossLeague(last);
        raceType->OnPressedBossScreen();
    } else {
        // The last raced id is in neither list, for instance when nothing has been raced yet. The
        // last normal league is then stored in its place and opened.
        LeaguesProfile::SetLastLeagueIdBossOrNormalLeague(Leagues::GetLastLeagueId());
        raceType->OnPressedLeaguesScreen();
    }
}

void RegimeSelect::OnPressedTutorialAcceptButton()
{
    // The remembered normal league, else the first; the play screen falls back to the first when it is above the
    // reached level, and a tutorial race goes straight to its track.
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    const std::string last = Leagues::GetLastLeagueId();
    // The projection works on the shared pointers in the list because std::invoke dereferences
    // them to reach the member.
    const auto remembered = std::ranges::find(normal, last, &LeagueData::leagueId);
    playScreen->SkipRaceSetupScreenWithTargetLeague(false, remembered != normal.end() ? *remembered : nullptr);
}

void RegimeSelect::OnPressedBossEventsButton()
{
    if (NotifyController::IsHaveCollectable()) {
        EvaluateAcceptButton();
        return;
    }
    playScreen->SkipRaceSetupScreen();
}

void RegimeSelect::PressedLuckWheel()
{
    MenuController::Instance()->OnPressedLuckyWheelButton();
}

void RegimeSelect::OnPressedTestButton()
{
    playScreen->SkipTestScreen();
}

void RegimeSelect::OnPressedDoubleCoinButton()
{
    AnalyticController::Instance()->AdClick("X2(RaceEnd)");
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    if (!ads->IsRewardedVideoAvailable()) {
        NotifyController::Append<NoAdMessage>();
        return;
    }
    // Clears the listeners of earlier presses, since two of them would run the doubling twice for
    // one ad. It also removes those that other objects have added.
    ads->CoinRewardSuccesfullEvent.Clear();
    // The ad is given no coins of its own to pay; the gain is written by
    // HandleCollectAfterCoin2xAd.
    ads->rewardCoinAmount = 0;
    ads->CoinRewardSuccesfullEvent.Add(this, &RegimeSelect::OnAdCompletedSuccesfully);
    ads->ShowRewardedCoinAd("X2(RaceEnd)", "DoubleCoin", "Coin");
}

void RegimeSelect::OnAdCompletedSuccesfully()
{
    // Keeps the button from starting another ad during the second before the coins are doubled.
    if (_2xCoinButton)
        _2xCoinButton->SetInteractable(false);
    CallAfter(DoubleCoinDelay, [this] { HandleCollectAfterCoin2xAd(); });
}

// Doubles only the first coin notice in the queue and then returns. If the coins were collected
// during the delay, no notice is found and nothing is doubled.
void RegimeSelect::HandleCollectAfterCoin2xAd()
{
    for (const NotifyController::Message& message : NotifyController::GetCollectableMessages()) {
        const auto coins = std::dynamic_pointer_cast<CoinMessage>(message);
        if (!coins)
            continue;
        // The notice with the undoubled amount must go. The amount can still be read afterwards,
        // because coins shares ownership of it.
        NotifyController::RemoveInfoMessage(message);
        // A notice of 300 coins with a last fee of 100 gives 2 * 300 - 100 = 500. This replaces
        // the waiting coins rather than adding to them.
        PlayerProfile::SetMemoryCoin(
            DoubledCoins(coins->coinAmount, PlayerProfile::LastBetAmountOfRegimeCompletedRace()));
        PlayerProfile::SetCoinDouble(true);
        // The coins' flight to the counter comes with the race's results.
        EvaluateAcceptButton();
        return;
    }
}

void RegimeSelect::CloseArrowButton()
{
    leftArrow->SetInteractable(false);
    rightArrow->SetInteractable(false);
}

// Enables both arrows wherever the league stands in the list; the next ShowCard sets them by
// position again.
void RegimeSelect::OpenArrowButtons()
{
    leftArrow->SetInteractable(true);
    rightArrow->SetInteractable(true);
}

void RegimeSelect::ClosePlayButton()
{
    acceptButton->SetInteractable(false);
}

// Holds until EvaluateAcceptButton next runs with nothing to collect, which works the state out
// afresh.
void RegimeSelect::OpenPlayButton()
{
    acceptButton->SetInteractable(true);
}

void RegimeSelect::SetInteractableStateOfProgressButton(bool state)
{
    for (const Ref<Button>& button : {progressButton, secondProgressButton})
        if (button)
            button->SetInteractable(state);
}

void RegimeSelect::EvaluteMissionButton()
{
    // A new player's first missions arrive on the menu's first frame; the button still waits for the first race.
    SetShown(missionsOpenButton, PlayerProfile::RaceCount() > 0);
    SetCompletedMissionWarning();
}

void RegimeSelect::SetCompletedMissionWarning()
{
    SetWarning(missionsOpenButton, MissionController::Instance()->IsCompletedMission());
}

void RegimeSelect::EvaluateTournamentMark()
{
    // A finished tournament whose prize waits.
    const auto tournament = PlayfabTournamentsController::Existing();
    // No controller, or one that is not yet initialised, counts as no mark; TournamentUpdated
    // calls this again later.
    SetWarning(tournamentButton,
               tournament && tournament->TournamentControllerInitiliazed && !tournament->TournamentNew);
}

void RegimeSelect::OnPressedTournamentLeague()
{
    // The popup is inactive until it is opened, so hidden objects have to be included in the
    // search.
    if (const auto popup = Scenes::Find<LapTimeTournamentPopup>(Hidden::Include))
        popup->SetActive(true);
}

void RegimeSelect::EvaluateDailyRewards()
{
    // The shop's free coins and chests and the watch-and-win row count too: they are daily rewards of their own.
    SetWarning(dailyRewardButton, DailyFreeCoinProfile::IsClaimable() || DailyLootProfile::IsClaimable() ||
                                      WatchAndWinProfile::IsClaimable() || DailyRewardProfile::IsClaimable() ||
                                      DailyRewardProfile::IsFirstDayWaiting());
}

void RegimeSelect::CheckApplicationVersion()
{
    // The flag is raised only when a newer version is found. While the list is empty, unreadable
    // or holds nothing newer, each enabling checks again; after one notice the checks end for this
    // run.
    if (isCheckhedApplicationVersion)
        return;
    const auto newer = IsNewerVersionLive(GameData::GetCurrentVersionData(), VersionScriptaleObject::playfabVersions);
    if (!newer || !*newer)
        return;
    isCheckhedApplicationVersion = true;
    NotifyController::Append<NewUpdateAvailableMessageEvent>();
}

void RegimeSelect::OfferWelcomeChest()
{
    // The argument is a null pointer that is never read; it only carries the type to look for.
    const auto queued = [](auto* kind) {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        return std::ranges::any_of(NotifyController::messages, [](const NotifyController::Message& m) {
            return bool(std::dynamic_pointer_cast<Kind>(m));
        });
    };
    // The offer needs two races, a chest not yet given, and no offer made in this run or still
    // queued. The cheap tests come first, before the slots and loots are fetched.
    if (PlayerProfile::RaceCount() < WelcomeChestFromRace || PlayerProfile::WelcomeChestGived() ||
        welcomeMessageAdded || queued(static_cast<WelcomeChestMessageEvent*>(nullptr)) ||
        queued(static_cast<WelcomeCarClaimMessageEvent*>(nullptr)))
        return;
    const std::vector<StarLoot> slots = LootProfile::GetAllStarLoot();
    const auto isWelcome = [](const LootData& loot) { return loot.ChestType == ChestType::WelcomeChest; };
    // A welcome chest already held, in a slot or among the other loots, rules out a second one. So
    // do four filled slots, as the chest would have no place.
    if (std::ranges::any_of(slots, [&](const StarLoot& slot) { return isWelcome(slot.lootData); }) ||
        std::ranges::any_of(LootProfile::GetAllLoots(), isWelcome) || slots.size() >= StarSlots)
        return;
    // A missing record counts as not owned, just like an amount of zero, so the offer still
    // stands.
    if (const auto car = PlayerProfile::GetPlayerCarData(WelcomeCarId); car && car->carCollectedAmount > 0)
        return;
    welcomeMessageAdded = true;
    NotifyController::Append<WelcomeChestMessageEvent>();
}

void RegimeSelect::CheckButtons()
{
    // Runs on enabling and again on each trophy change while the tab is enabled, so a button can
    // appear as soon as its level is reached.
    const int level = RegimeProfile::PlayerLevel();
    SetShown(quickRaceButton, level >= QuickRaceFromLevel);
    if (PlayerProfile::RaceCount() <= 1) {
        for (const Ref<Button>& button : {missionsOpenButton, luckyWheelButton, tournamentButton, dailyRewardButton})
            SetShown(button, false);
        // The race chest counts league races; it comes with the second. The star-chest row keeps its place: here
        // the race chest stands in the left column, not beside the slots.
        if (const Ref<RaceChest> chest = GetObject()->GetComponentInChildren<RaceChest>(Hidden::Include))
            chest->SetActive(false);
    }
    SetShown(tournamentButton, level >= TournamentFromLevel);
    // The tournament league shows the same tournament, so it comes with it.
    SetShown(tournamentLeagueButton, level >= TournamentFromLevel);
}
