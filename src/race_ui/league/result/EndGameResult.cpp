/*
 * Runs the result screen from the finish of a race to the next scene. Open counts the race into
 * the shared run; OnLateFrame then lists finished cars one at a time, and MakeRibbon stores their
 * times as it builds their lines. The skip button lists whoever is left and starts
 * LeagueLeaderboard, which reorders the lines by total time and hands over to SettleRun for stars,
 * booking and the next button. That button leads to the next race or to Exit, and the scene
 * changes pass through LeaveThroughInterstitial. The run itself lives in RaceSettings, while
 * opened, stopOrder, booked and leaving keep the steps from being repeated.
 */
#include "race_ui/league/result/EndGameResult.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "core/util/LogHelper.h"
#include "core/util/Numbers.h"
#include "core/util/SetActiveIfBound.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "events/EventProfile.h"
#include "leagues/RegimeProfile.h"
#include "menu/loading/IntersitialScene.h"
#include "menu/loading/LoadingScreenUI.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/notifications/WelcomeMessages.h"
#include "menu/widgets/Confetti.h"
#include "menu/widgets/RewardedAd.h"
#include "missions/menu/MissionController.h"
#include "online/ads/AdBanner.h"
#include "online/ads/AdvertisementController.h"
#include "online/analytics/AnalyticController.h"
#include "online/analytics/RaceAnalyticData.h"
#include "online/leaderboards/LeaderboardRacerInfo.h"
#include "online/login/PlayFabLoginController.h"
#include "online/names/SwearWordCensorer.h"
#include "race/booking/RaceRewardBooking.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/WorldLoading.h"
#include "race_ui/GameUiController.h"
#include "race_ui/league/cards/ComboResultView.h"
#include "race_ui/league/cards/EndGameRewards.h"
#include "race_ui/league/result/EndGameResultCarInfo.h"
#include "race_ui/league/result/EndGameResultRacerRibbon.h"
#include "race_ui/league/result/EndGameResultRuzoveNotification.h"
#include "race_ui/league/result/GemRewardsPop.h"
#include "race_ui/results/EndGameResultObserver.h"
#include "rewards/chests/LootProfile.h"
#include "shop/messages/NoMoreAdPopupView.h"

REFLECT(EndGameResult,
        FIELDS(EndGameResultRacerRibbon, raceOrderParent, raceResultParent, starsParent, starImages, starFx,
               yourSlotsAreFull, winConfetti, winCheer, skipToNextRaceButton, skipToMenuButton, skipToMenuLabel,
               perfectLaunchButton, perfectLaunchAnim, leagueName, raceResultInfoText, rewardText, mainRibbon,
               endGameResultCarInfo, endGameRewards, gemRewardsPop, endGameResultRuzoveNotification, comboResultView),
        OPTIONAL(tutorialNextButton),
        HANDLERS(OnPressedSkipLeagueLeaderboard, OnPressedSkipToMainMenuButton, OnPressedPerfecLaunchButton,
                 OnPressedCarInfoClose, RestartGame, Activate, StartConfetti, AllStars))

namespace {

constexpr float LeaderboardWait = 2;
// The gained time slides for 0.8 s while its fade runs from 0.3 s to 0.7 s, so it is gone before
// the slide ends.
constexpr float GainedTimeMoveTime = 0.8f;
constexpr float GainedTimeFadeDelay = 0.3f;
constexpr float GainedTimeFadeTime = 0.4f;
constexpr float BeforeReorderWait = 0.5f;
constexpr float RibbonMoveTime = 0.5f;
constexpr float TotalTypeTime = 0.5f;
// Longer than both the ribbon move and the typing of the totals, 0.5 s each, so the board is at
// rest when SettleRun starts.
constexpr float AfterReorderWait = 0.6f;
constexpr float ComboDelay = 0.8f;
constexpr float StarsWait = 0.5f;
constexpr float StarStep = 0.3f;
constexpr float StarFxLead = 0.2f;
constexpr float PerfectLaunchAnimDelay = 1;
constexpr float AdBannerSeconds = 2;
/// The combo's coins are counted in tenths of the fourth place's gain.
constexpr size_t ComboGainPlace = 3;
constexpr int ComboGainDivisor = 10;
constexpr int TutorialStars = 3;
constexpr int LastPodiumPlace = 3;
/// The reward cards come from the fourth race of the game on.
constexpr int RacesBeforeRewardCards = 3;

// The run is shared state outside this screen, and a run must be selected before anything here is
// called.
RaceInfo& Run()
{
    return *RaceSettings::selectedLootInfo;
}

// Open has already counted the race just driven, so after the third race of three this compares 3
// with 3 and holds.
bool RunIsOver()
{
    return Run().completedRaceCount == Run().targetRaceCount;
}

bool IsEventLeague()
{
    return RaceSettings::selectedLeague && RaceSettings::selectedLeague->isEventLeague;
}

// gainedXp carries the race time in seconds, so the smallest total leads the league. A racer
// without results totals 0.
float TotalTime(const Racer& racer)
{
    float total = 0;
    for (const RaceResultOfRacer& result : racer.raceResults)
        total += result.gainedXp;
    return total;
}

/// "mm:ss", or "mm:ss:ff" with hundredths.
std::string FormatTime(float seconds, bool hundredths)
{
    // Fractions are cut, not rounded, which matches the whole-second comparisons that decide
    // whether hundredths are needed. 75.5 gives "01:15", or "01:15:50" with hundredths. Minutes
    // wrap at 100.
    const int whole = int(seconds);
    const std::string time = fmt::format("{:02}:{:02}", whole / 60 % 100, whole % 60);
    if (!hundredths)
        return time;
    return fmt::format("{}:{:02}", time, int((seconds - float(whole)) * 100));
}

/// What may come between a race and what follows it: a finished player who has bought nothing and seen no ad here.
bool MayInterrupt(bool cardAdWatched)
{
    return PlayerProfile::RaceCount() >= GameData::IntersitialMinRaceCount && !PlayerProfile::NOADS() &&
           !PlayerProfile::IsAnyConsumbalePurchased() && !cardAdWatched;
}

// Both values have to be in place before the interstitial scene is loaded. The continuation can
// run when this screen is gone, so it should not capture the screen.
void SetContinuation(std::function<void()> next, bool showAd)
{
    IntersitialScene::OnCompleted = std::move(next);
    IntersitialScene::ShowAd = showAd;
}

} // namespace

void EndGameResult::GiveRewards()
{
    RaceRewardBooking::GiveRewards(endGameRewardData);
}

void EndGameResult::CreateCarShopEvent()
{
    RaceRewardBooking::CreateCarShopEvent();
}

std::shared_ptr<RaceEntity> EndGameResult::RaceEntity() const
{
    return GameController::RaceEntity;
}

EndGameResult::Statistic EndGameResult::PlayerStatistics() const
{
    return RaceEntity()->PlayerStatistics;
}

std::shared_ptr<Racer> EndGameResult::RacerOf(const Statistic& statistic) const
{
    return RaceEntity::RacerOf(statistic->Car);
}

// Null for a racer whose car has not been listed yet, so callers check the result.
Ref<EndGameResultRacerRibbon> EndGameResult::RibbonOf(const std::shared_ptr<Racer>& racer) const
{
    const auto* found = carsRibbons.Find(racer->racerId);
    return found ? *found : nullptr;
}

void EndGameResult::OnEnable()
{
    // The screen can be hidden and shown again; the latch keeps a second enabling from counting
    // the race and its statistics twice.
    if (!std::exchange(opened, true))
        Open();
}

void EndGameResult::OnDestroy()
{
    // The time scale is global, so it is put back to normal for whatever comes after this screen.
    Time::SetScale(1);
}

void EndGameResult::Open()
{
    endGameRewardData = {};
    GameUiController::HideRaceControls();
    AdvertisementController::Instance()->LoadRewardedAd();
    RaceInfo& run = Run();
    // Counted before anything else asks RunIsOver, which compares this number with the target.
    ++run.completedRaceCount;
    starsParent->SetActive(false);
    PlayerProfile::DeleteUpdatedCard(run.playerRace->racerCar.racerCarId);
    completedCarStatistics.clear();
    carsRibbons.clear();
    raceTimes.clear();

    // A copy is sorted, so the race's own order stays as it was. With times 61, 58 and 63 and the
    // player at 61, the place is 2. Equal times keep the order of the race's list.
    auto byTime = RaceEntity()->CarsStatistics;
    std::ranges::stable_sort(byTime, std::less{}, &CarStatistic::TotalRaceTime);
    const int place = int(std::ranges::find(byTime, PlayerStatistics()) - byTime.begin()) + 1;
    if (place == 1)
        StartConfetti();
    raceResultParent->SetActive(true);

    // Tutorial and test races leave the player's win counts, race states and missions untouched.
    if (!RaceSettings::IsTutorial() && !RaceSettings::IsTest()) {
        PlayerProfile::AddRaceStates(place);
        if (place == 1)
            PlayerProfile::SetFirstWinCount(PlayerProfile::FirstWinCount() + 1);
        else if (place == 2)
            PlayerProfile::SetSecondWinCount(PlayerProfile::SecondWinCount() + 1);
        else if (place == 3)
            PlayerProfile::SetThirdWinCount(PlayerProfile::ThirdWinCount() + 1);
        MissionController::Instance()->TrackFinishPole(place);
    }

    AnalyticController& analytics = *AnalyticController::Instance();
    const std::string& league = RaceSettings::selectedLeague->LeagueName;
    analytics.RaceResult(league, run.completedRaceCount, place);
    analytics.RaceGuiEvent("League", league);
    analytics.RaceGuiEvent(
        "Level", GameData::GetLevelOfRegime(RegimeProfile::GetRegimeData(GameData::StreetRegimeId).regimeTrophy));
    analytics.SendRaceResultStartPosition(run.playerRace->pollPosition);

    if (!IsEventLeague() && !RaceSettings::IsTutorial() && RunIsOver())
        BookComboCoins();

    // This button also tells OnPressedSkipLeagueLeaderboard whether it may still run, so it must
    // be active from the start.
    skipToNextRaceButton->SetActive(true);
    LocalizationController::GetTranslateText("RegimeScene", "FinishText",
                                             [this](const std::string& text) { skipToMenuLabel->SetText(text); });
}

// Works out the coins for the player's combo at the end of a run and stores them in coinCross
// right away; the delayed view merely shows them.
void EndGameResult::BookComboCoins()
{
    RaceInfo& run = Run();
    Racer& player = *run.playerRace;
    // The halving is written back to the racer, so the multiplier here and the view below work
    // from the same score. Calling this twice would halve it again.
    if (!run.tracks.empty() && run.tracks.front().value == 2)
        player.racerCurrentComboScore /= 2;
    const int trackCount = int(run.tracks.size());
    const int multiplier = ComboResultView::GetCoinCross(trackCount, player.racerCurrentComboScore);
    const auto& gains = RaceSettings::selectedLeague->gainAmounts;
    // A fourth-place gain of 250 gives a base of 25. A league with fewer than four gains gives 0,
    // and so no combo coins.
    const int comboBase = gains.size() > ComboGainPlace ? gains[ComboGainPlace] / ComboGainDivisor : 0;
    // A multiplier of 1 counts as no combo and pays nothing; a multiplier of 3 on a base of 25
    // pays 75.
    player.coinCross = multiplier == 1 ? 0 : multiplier * comboBase;

    Delay(ComboDelay, [this, trackCount, comboBase] {
        const Racer& player = *Run().playerRace;
        comboResultView->SetActive(true);
        comboResultView->SetComboResultView(trackCount, player.racerCurrentComboScore, comboBase, [this] {
            const auto& racer = Run().playerRace;
            // The player's line may not exist yet when the view finishes, in which case the
            // animation is left out and coinCross stays as booked.
            if (const Ref<::EndGameResultRacerRibbon> ribbon = RibbonOf(racer); ribbon && racer->coinCross > 0)
                ribbon->MakeCoinCrossAnimation(racer->coinCross);
        });
    });
}

void EndGameResult::OnLateFrame()
{
    // Listing ends when all cars have a line, or when the skip button has taken over the rest.
    if (opened && !stopOrder && completedCarStatistics.size() < RaceEntity()->CarsStatistics.size())
        ListFinishedCar();
}

// Adds at most one car per call. The timer runs on real time, so the listing pace does not follow
// the game's time scale. It keeps running while nobody is waiting, so a car that finishes after a
// long gap gets its line at once.
void EndGameResult::ListFinishedCar()
{
    timeD += Time::RealDelta();
    std::vector<Statistic> candidates;
    for (const Statistic& statistic : RaceEntity()->CarsStatistics)
        if (statistic->IsFinished() && !raceResult.Contains(statistic))
            candidates.push_back(statistic);
    // Several cars may finish within one interval; the fastest of them has to come first, because
    // the order of listing becomes the place.
    std::ranges::stable_sort(candidates, std::less{}, &CarStatistic::TotalRaceTime);

    // Once the player is through, those ahead and then the player join at once.
    if (std::ranges::count(candidates, PlayerStatistics()))
        timeD = 1;
    else if (timeD <= ListingInterval)
        return;
    if (candidates.empty())
        return;
    // Reset after a car has been chosen, so the next one waits a full interval. While the player
    // is among the candidates the wait is skipped: a player who is third of them is listed on the
    // third frame.
    timeD = 0;
    AddToList(candidates.front());
}

void EndGameResult::AddToList(const Statistic& statistic)
{
    // The place is taken from the count before the car is appended: with two cars listed, the next
    // gets 3. MakeRibbon reads it back from raceResult, so it has to be stored first.
    raceResult[statistic] = int(completedCarStatistics.size()) + 1;
    completedCarStatistics.push_back(statistic);
    MakeRibbon(statistic);
}

// Builds a car's line and also books its race: the stars and the result go to the racer here, so
// it must run once per car and race.
void EndGameResult::MakeRibbon(const Statistic& statistic)
{
    const Ref<::EndGameResultRacerRibbon> ribbon = Instantiate(EndGameResultRacerRibbon, raceOrderParent);
    const std::shared_ptr<Racer> racer = RacerOf(statistic);
    ribbon->racer = racer;
    carsRibbons[racer->racerId] = ribbon;
    const int place = raceResult[statistic];
    const bool tutorial = RaceSettings::IsTutorial();

    if (racer != Run().playerRace) {
        // A rival without leaderboard data gets the name from the race statistics and the flag
        // looked up for an empty name.
        const auto& shown = racer->leaderboardRacerInfo;
        ribbon->flagImage->SetSprite(GameData::GetFlagSprite(shown ? shown->flag : ""));
        ribbon->raceNameText->SetText(SwearWordCensorer::Censor(shown ? shown->racerName : statistic->PlayerName));
        if (place == 1)
            ++racer->starCount;
    } else {
        ribbon->flagImage->SetSprite(GameData::GetFlagSprite(PlayerProfile::FlagName()));
        ribbon->raceNameText->SetText(SwearWordCensorer::Censor(PlayerProfile::RealName()));
        ribbon->ribbonBG->SetColor(EndGameResultRacerRibbon::PlayerColor);
        SetActiveIfBound(ribbon->playerHighlight, true);
        // Stars are added while a star slot is free: three in the tutorial, otherwise one for a
        // race win. SettleRun replaces them with the league's stars when a normal run ends.
        if (int(LootProfile::GetAllStarLoot().size()) < LootProfile::SlotCount) {
            racer->starCount += tutorial ? TutorialStars : place == 1 ? 1 : 0;
        } else {
            // With all slots taken the player collects no stars, and the notice waits for the last
            // race of the run.
            if (RunIsOver())
                yourSlotsAreFull->SetActive(true);
            racer->starCount = 0;
        }
    }

    const float raceTime = statistic->TotalRaceTime + statistic->estimatedExtraFinishTime;
    // Read before this race's result is appended below, so the line shows the total so far with
    // the new time beside it. LeagueLeaderboard later types in the sum of both.
    const float previousTotal = TotalTime(*racer);
    RaceResultOfRacer result{.finishPole = place};
    // A tutorial race adds nothing to the total, so its line shows the race time itself.
    if (!tutorial)
        result.gainedXp = raceTime;
    ribbon->ShowPlace(place);
    ribbon->raceXpText->SetText(FormatTime(tutorial ? raceTime : previousTotal, false));
    ribbon->raceXpText->SetActive(true);
    // Stored before WriteRaceTimes, which rewrites all lines, including this one.
    raceTimes.emplace_back(ribbon, raceTime);
    WriteRaceTimes();
    ribbon->coinText->SetText("");
    ribbon->reward->SetActive(false);
    SetHeader();
    racer->raceResults.push_back(result);
    ribbon->SetActive(true);
}

// Cars often cross within a second of each other: those lines then show hundredths, as the league table does, or
// they would all read the same. A car that joins may share a second with one listed before it, so all are rewritten.
void EndGameResult::WriteRaceTimes()
{
    for (const auto& [ribbon, time] : raceTimes) {
        // Times of 61.25 and 61.75 would both read "01:01"; they become "01:01:25" and "01:01:75".
        // The line's own entry is left out of the count.
        const bool sameSecond = std::ranges::count_if(raceTimes, [&](const auto& other) {
                                    return other.first != ribbon && int(other.second) == int(time);
                                }) > 0;
        if (ribbon)
            ribbon->gainedXpText->SetText("<color=yellow>+</color>" + FormatTime(time, sameSecond));
    }
}

void EndGameResult::SetHeader()
{
    const std::string& name = RaceSettings::selectedLeague->LeagueName;
    if (!name.empty()) {
        // The plain league name stands until its translation replaces it.
        leagueName->SetText(name);
        LocalizationController::GetTranslateText("Leagues", name,
                                                 [this](const std::string& text) { leagueName->SetText(text); });
    }
    // Requested ahead of the header, whose callback puts raceResultWord into the line.
    LocalizationController::GetTranslateText("RegimeScene", "RaceResultText",
                                             [this](const std::string& text) { raceResultWord = text; });
    LocalizationController::GetTranslateText("RegimeScene", "StartRaceText", [this](const std::string& text) {
        // A single race has no number.
        const std::string number = Run().targetRaceCount == 1 ? "" : std::to_string(Run().completedRaceCount);
        raceResultInfoText->SetText(fmt::format("{} <color=yellow>{}</color> {}", text, number, raceResultWord));
    });
}

// Ends the listing and moves on to the league table. Cars without a line are given one first,
// because the table moves existing lines and passes over racers that have none.
void EndGameResult::OnPressedSkipLeagueLeaderboard()
{
    // A second press finds the listing stopped and the button hidden, and must not start another
    // leaderboard routine.
    if (stopOrder && !skipToNextRaceButton->GetObject()->IsActiveSelf())
        return;
    const auto racers = Run().GetAllRacers();
    if (carsRibbons.size() < racers.size()) {
        // Stops OnLateFrame from listing as well, which could give a car two lines.
        stopOrder = true;
        std::vector<Statistic> unlisted;
        for (const Statistic& statistic : RaceEntity()->CarsStatistics)
            if (!raceResult.Contains(statistic))
                unlisted.push_back(statistic);
        // The remaining cars are ranked by how far they have come, the furthest first. A car
        // without a PositioningCar counts as 0 and goes to the back.
        const auto progress = [](const Statistic& statistic) {
            return statistic->PositioningCar ? statistic->PositioningCar->GetSafeResetDistance() : 0.0f;
        };
        std::ranges::stable_sort(unlisted, std::greater{}, progress);
        for (const Statistic& statistic : unlisted) {
            // A car still racing is booked at the time its pace would bring it home, not at its clock so far.
            if (!statistic->IsFinished() && statistic->PositioningCar) {
                // Must come before AddToList, since MakeRibbon reads the finishing time.
                // MakeRibbon also adds the estimated extra time, so that is zeroed and
                // TotalRaceTime alone counts.
                statistic->PositioningCar->ForceFinish();
                statistic->estimatedExtraFinishTime = 0;
            }
            AddToList(statistic);
        }
    }
    stopOrder = true;
    skipToNextRaceButton->SetActive(false);
    StartRoutine(LeagueLeaderboard(racers));
}

// Takes its own copy of the racers, because it sorts them and goes on using them across several
// waits.
Routine EndGameResult::LeagueLeaderboard(std::vector<std::shared_ptr<Racer>> racers)
{
    GameController::Instance()->SetFastForward(1);
    co_await Seconds(LeaderboardWait);

    LocalizationController::GetTranslateText("Leagues", "LEAGUE",
                                             [this](const std::string& text) { leagueWord = text; });
    LocalizationController::GetTranslateText("RegimeScene", "RaceResultText", [this](const std::string& text) {
        const std::string header = leagueWord + " " + text;
        // The header is swapped when the old text has faded out completely, and the fade back in
        // starts after twice the fade time, so the change is not seen.
        Tween::Fade(raceResultInfoText, 0, TextFadeTime).OnComplete(this, [this, header] {
            raceResultInfoText->SetText(header);
        });
    });
    Tween::Fade(raceResultInfoText, 1, TextFadeTime).SetDelay(TextFadeTime * 2);
    Tween::Fade(mainRibbon, 0, TextFadeTime);
    rewardText->SetActive(false);

    // The lowest total comes first. Racers with equal totals stay in the order in which the run
    // gave them.
    std::ranges::stable_sort(racers, std::less{}, [](const auto& racer) { return TotalTime(*racer); });
    // An active layout would keep putting the lines back in its own order and work against the
    // tweens that reorder them.
    if (const Ref<LayoutGroup> layout = raceOrderParent->GetComponent<LayoutGroup>())
        layout->SetEnabled(false);
    const bool leagueCompleted = RunIsOver();
    for (const auto& racer : racers) {
        const Ref<::EndGameResultRacerRibbon> ribbon = RibbonOf(racer);
        if (!ribbon)
            continue;
        const Ref<Label> gained = ribbon->gainedXpText;
        if (const auto children = gained->GetObject()->Children(); !children.empty())
            children.front()->SetActive(false);
        // The gained time slides into the column of the total, as if it were being added to it.
        Tween::MoveX(gained->GetObject(), ribbon->raceXpText->Position().x, GainedTimeMoveTime);
        Tween::Fade(gained, 0, GainedTimeFadeTime).SetDelay(GainedTimeFadeDelay).OnComplete(this, [gained] {
            // The line may have been destroyed before the fade ends.
            if (gained)
                gained->SetActive(false);
        });
    }
    co_await Seconds(BeforeReorderWait);

    // Positions are gathered before any line moves, or a line could be sent to a spot that another
    // is just leaving. The first slot goes to the league leader, so this counts on carsRibbons
    // yielding the lines in the order they were listed.
    std::vector<Vec3> slots;
    for (const auto& [id, ribbon] : carsRibbons)
        slots.push_back(ribbon->Position());
    // Totals that show the same seconds are told apart by their hundredths.
    const auto sameSecond = [&](const std::shared_ptr<Racer>& racer) {
        return std::ranges::count_if(racers, [&](const auto& other) {
                   return other != racer && int(TotalTime(*other)) == int(TotalTime(*racer));
               }) > 0;
    };
    for (size_t i = 0; i < racers.size() && i < slots.size(); ++i) {
        const auto& racer = racers[i];
        const Ref<::EndGameResultRacerRibbon> ribbon = RibbonOf(racer);
        if (!ribbon)
            continue;
        const int place = int(i) + 1;
        // The number on the line changes when it arrives, so the old place stays readable during
        // the move.
        Tween::Move(ribbon->GetObject(), slots[i], RibbonMoveTime).OnComplete(this, [ribbon, place] {
            if (ribbon)
                ribbon->ShowPlace(place);
        });
        if (leagueCompleted) {
            // Event leagues pay no coins, so their lines leave the amount empty.
            if (IsEventLeague()) {
                ribbon->coinText->SetText("");
            } else {
                ribbon->reward->SetActive(true);
                ribbon->coinText->SetActive(true);
                ribbon->CountInCoins(Run().GetRaceCoin(place));
            }
            if (IsEventLeague())
                ribbon->completedAnimiationText = true;
            // Written at the end of a run and read by SettleRun for the stars and by Exit for the
            // event point.
            racer->resultPoll = place;
        } else {
            ribbon->coinText->SetText("");
        }
        ribbon->raceXpText->SetActive(true);
        // MakeRibbon has already appended this race, so the typed total includes it.
        Tween::TypeText(ribbon->raceXpText, FormatTime(TotalTime(*racer), sameSecond(racer)), TotalTypeTime);
    }
    co_await Seconds(AfterReorderWait);

    SettleRun();
}

// Turns the league place into stars, books a finished run and offers the button onward. In the
// middle of a run it just offers the next race.
void EndGameResult::SettleRun()
{
    RaceInfo& run = Run();
    Racer& player = *run.playerRace;
    const bool leagueCompleted = RunIsOver();
    const bool tutorial = RaceSettings::IsTutorial();
    // The league place, which the board writes only at the end of the run.
    const int place = player.resultPoll;
    if (place == 1) {
        winCheer->Play();
        StartConfetti();
    }
    // Set before EvaluateRuzoveNotification, which asks the same observer for the text to show.
    EndGameResultObserver::endGameSortOrder = place;

    if (leagueCompleted) {
        // The order of the cases matters: an event gives no stars, the tutorial gives three
        // whatever the place, and a normal league gives them when a slot is free. With full slots
        // the count stays at the 0 that MakeRibbon set.
        if (IsEventLeague()) {
            player.starCount = 0;
            rewardText->SetActive(false);
        } else if (tutorial) {
            player.starCount = TutorialStars;
            rewardText->SetActive(true);
        } else if (int(LootProfile::GetAllStarLoot().size()) < LootProfile::SlotCount) {
            // First place gives 3 stars, second 2, third 1, and anything lower 0. StarRoutine
            // reads the count, so it is set before the routine starts.
            player.starCount = place <= LastPodiumPlace ? LastPodiumPlace + 1 - place : 0;
            StartRoutine(StarRoutine());
            rewardText->SetActive(true);
        }
        LocalizationController::GetTranslateText("RegimeScene", "HeaderText",
                                                 [this](const std::string& text) { rewardText->SetText(text); });
        if (!tutorial)
            EvaluateRuzoveNotification();

        // The run is booked as soon as it is settled, so that a game closed on this screen or the cards keeps it.
        if (!IsEventLeague() && !GameController::IsRaceAfterTutorial && !std::exchange(booked, true)) {
            if (tutorial) {
                PlayerProfile::SetShowSelectedFirstCar(true);
                NotifyController::PlayerProfileEventListenerAddFirst(std::make_shared<SelectYourFirstCarMessageEvent>(),
                                                                     false);
                PlayerProfile::SetShowRuzoveWelcomeMessage(true);
                NotifyController::PlayerProfileEventListenerAddFirst(
                    std::make_shared<RuzoveWelcomeSpeechMessageEvent>(), false);
            }
            // Comes after the star count is final.
            GiveRewards();
        }
    } else {
        if (!tutorial) {
            // The booster is offered between races, where there is another start to use it on. The
            // button's label, set to the finish text by Open, changes to the next race.
            perfectLaunchButton->SetActive(true);
            LocalizationController::GetTranslateText(
                "GeneralTables", "NextRaceText", [this](const std::string& text) { skipToMenuLabel->SetText(text); });
        }
    }
    // Hiding this button also closes OnPressedSkipLeagueLeaderboard, as stopOrder is already set.
    skipToNextRaceButton->SetActive(false);
    skipToMenuButton->SetActive(true);
}

Routine EndGameResult::StarRoutine()
{
    starsParent->SetActive(true);
    co_await Seconds(StarsWait);
    // Capped by the shorter of the two lists, so a high star count cannot index past either.
    const int stars = std::min(Run().playerRace->starCount, int(std::min(starFx.size(), starImages.size())));
    for (int i = 0; i < stars; ++i) {
        starFx[i]->SetActive(true);
        starImages[i]->SetActive(true);
        co_await Seconds(StarStep);
    }
}

void EndGameResult::AllStars()
{
    StartRoutine(StarsOneByOne());
}

// Lights the whole row whatever the star count, with the effect 0.2 s ahead of its star.
Routine EndGameResult::StarsOneByOne()
{
    for (size_t i = 0; i < starFx.size() && i < starImages.size(); ++i) {
        starFx[i]->SetActive(true);
        co_await Seconds(StarFxLead);
        starImages[i]->SetActive(true);
        co_await Seconds(StarStep);
    }
}

void EndGameResult::EvaluateRuzoveNotification()
{
    PlayFabLoginController::Instance()->CheckOldUserName();
    endGameResultRuzoveNotification->SetActive(true);
    LocalizationController::GetTranslateText("RuzoveConditionalSentences", EndGameResultObserver::GetResultText(),
                                             [this](const std::string& text) {
                                                 endGameResultRuzoveNotification->SetRuzoveNotification(text);
                                                 endGameResultRuzoveNotification->AnimateSpeech();
                                             });
}

void EndGameResult::OnPressedSkipToMainMenuButton()
{
    // A quick second press would otherwise advance the run or book the event point twice.
    if (std::exchange(leaving, true))
        return;
    skipToMenuButton->SetInteractable(false);
    if (RunIsOver()) {
        LogHelper::LogDebug("Pass Exit Game");
        Exit();
    } else {
        LogHelper::LogDebug("Pass Next Race");
        OnPressedSkipToNextRaceButton();
    }
}

// Prepares the shared run for its next race: the track, the grid and the loading screen's data.
void EndGameResult::OnPressedSkipToNextRaceButton()
{
    RaceInfo& run = Run();
    run.pastTracks.push_back(run.CurrentTrack.key);
    // The count already includes the race just driven, so after the first race it picks index 1,
    // the second track. A run with more races than tracks stays on the last one. At least one
    // track is required.
    run.CurrentTrack = run.tracks.at(std::min<size_t>(run.completedRaceCount, run.tracks.size() - 1));
    // The finishing place becomes the starting place in the next race. A racer without results
    // keeps the old one.
    for (const auto& racer : run.GetAllRacers())
        if (!racer->raceResults.empty())
            racer->pollPosition = racer->raceResults.back().finishPole;
    if (!RaceSettings::IsTutorial())
        RaceAnalyticData::SendRaceEndData();

    // The continuation captures nothing and reads the run from RaceSettings again, because it may
    // run after this screen has been destroyed.
    LeaveThroughInterstitial(
        [] {
            RaceInfo& run = *RaceSettings::selectedLootInfo;
            const auto& track = run.CurrentTrack.key;
            WorldLoading::LoadingTrack = track;
            // The next race's number: with one race completed it shows 2.
            WorldLoading::raceLoadingInfo = RaceLoadingInfo{track->m_TrackName, run.completedRaceCount + 1};
            LoadingScreenUI::LoadScene(track->TrackSceneName, RaceSettings::selectedRegime->m_RegimeSceneName);
        },
        true);
}

// Sends a way out through the interstitial scene, which is loaded with or without an ad. The offer
// to remove ads comes first, then the ad, and both are skipped when mayShowAd is false.
void EndGameResult::LeaveThroughInterstitial(std::function<void()> next, bool mayShowAd)
{
    // Set by HandlePerfectLaunchAward as well, so a player who watched that ad is not shown
    // another on the way out.
    const bool cardAd = endGameRewards->dontShowRewardedAd;
    const bool mayInterrupt = mayShowAd && MayInterrupt(cardAd);
    if (mayInterrupt && !PlayerProfile::ShowedBuyNoMoreAdPopup()) {
        if (const Ref<NoMoreAdPopupView> offer = GameUiController::Instance()->ShowNoMoreAdPopup()) {
            offer->SetActive(true);
            // Cancelling the offer comes back here, and the conditions are checked again.
            // ShowedBuyNoMoreAdPopup has to hold by then, or the offer would open once more.
            offer->Cancelled.Add(this, [this, next] { LeaveThroughInterstitial(next, true); });
            return;
        }
    }
    if (mayInterrupt && AdvertisementController::Instance()->CanShowIntersitial()) {
        SetContinuation(next, true);
        // The banner announces the ad for two seconds and then loads the scene itself, hence the
        // return. Without a banner the load below follows at once.
        if (const Ref<AdBanner> banner = AdBanner::Instance()) {
            banner->SpawnAdBanner(AdBannerSeconds, [] { Scenes::Load(IntersitialScene::SceneName); });
            return;
        }
    } else {
        SetContinuation(next, false);
    }
    Scenes::Load(IntersitialScene::SceneName);
}

// Handed over as a continuation, so it touches nothing of this screen.
void EndGameResult::LoadMemoryScene()
{
    Scenes::Load(IntersitialScene::MemorySceneName);
}

// Leaves a finished run. Events, the race after the tutorial and the tutorial go straight to the
// memory scene; other runs may show gems and reward cards first. No way out from here asks for an
// ad.
void EndGameResult::Exit()
{
    const Racer& player = *Run().playerRace;
    if (IsEventLeague()) {
        // A win is the event's point, counted when its standings are next shown; nothing else is booked.
        if (player.resultPoll <= 1 && RaceSettings::selectedLeague->eventOfLeague) {
            LogHelper::LogDebug("Player Gained Score From Event 1");
            EventProfile::SetPlayerGainedScoreFromEvent(*RaceSettings::selectedLeague->eventOfLeague, 1);
        }
        LeaveThroughInterstitial(LoadMemoryScene, false);
        return;
    }
    if (GameController::IsRaceAfterTutorial) {
        // Cleared this late because SettleRun still needs it to decide that the run is not booked.
        GameController::IsRaceAfterTutorial = false;
        LeaveThroughInterstitial(LoadMemoryScene, false);
        return;
    }
    if (RaceSettings::IsTutorial()) {
        LeaveThroughInterstitial(LoadMemoryScene, false);
        return;
    }

    GetObject()->SetActive(false);
    // The cards leave for the menu by themselves, whether they open from here or after the piggy bank.
    const bool cards = PlayerProfile::RaceCount() > RacesBeforeRewardCards;
    // Gems come before the cards. The popup is given an end action when no cards follow, since
    // nothing else would then leave this screen.
    if (PlayerProfile::GemCurrentRace() > 0) {
        gemRewardsPop->SetActive(true);
        if (!cards)
            gemRewardsPop->EndActionOfGemPopup = [this] { LeaveThroughInterstitial(LoadMemoryScene, false); };
    } else if (cards) {
        endGameRewards->SetActive(true);
    } else {
        LeaveThroughInterstitial(LoadMemoryScene, false);
    }
}

void EndGameResult::OnPressedPerfecLaunchButton()
{
    RewardedAd::TryShow(this, [this] { HandlePerfectLaunchAward(); },
                        {"PerfecLaunchAd", "EndGameResult", "perfectLaunch"});
}

void EndGameResult::HandlePerfectLaunchAward()
{
    // Unsubscribed first, so that a later ad completed elsewhere cannot grant this booster again.
    AdvertisementController::Instance()->OnSuccesfullCompletedRewardedCardAd.RemoveAll(this);
    endGameRewards->dontShowRewardedAd = true;
    // At the largest count the sum stays there instead of wrapping round to a negative number.
    PlayerProfile::SetPerfectLaunchBoosterCount(
        MathExtentions::SaturatingAdd(PlayerProfile::PerfectLaunchBoosterCount(), 1));
    // Locked at once against a second press, but left in sight for a second until the animation
    // takes its place.
    perfectLaunchButton->SetInteractable(false);
    Delay(PerfectLaunchAnimDelay, [this] {
        perfectLaunchAnim->SetActive(true);
        perfectLaunchButton->SetActive(false);
    });
}

void EndGameResult::OnPressedCarInfoButton(Ref<::EndGameResultRacerRibbon> ribbon)
{
    // A line that is not on this board finds no match, and nothing opens.
    for (const auto& [id, shown] : carsRibbons) {
        if (shown != ribbon)
            continue;
        const auto& info = ribbon->racer ? ribbon->racer->leaderboardRacerInfo : nullptr;
        const bool isPlayer = ribbon->racer == Run().playerRace;
        // The player's own name comes from the profile, a rival's from the leaderboard data. A
        // rival without that data gets an empty name.
        const std::string name = isPlayer ? PlayerProfile::RealName() : info ? info->racerName : "";
        endGameResultCarInfo->SetCarInfo(*ribbon->racer, SwearWordCensorer::Censor(name));
        // The board is hidden while the car's card is open, and OnPressedCarInfoClose brings it
        // back.
        raceOrderParent->SetActive(false);
        endGameResultCarInfo->SetActive(true);
        return;
    }
}

void EndGameResult::OnPressedCarInfoClose()
{
    endGameResultCarInfo->SetActive(false);
    raceOrderParent->SetActive(true);
}

void EndGameResult::RestartGame()
{
    // Loads the current track again and does nothing when no track is set.
    if (const auto& track = Run().CurrentTrack.key)
        LoadingScreenUI::LoadScene(track->TrackSceneName, RaceSettings::selectedRegime->m_RegimeSceneName);
}

void EndGameResult::Activate()
{
    // A missing interface, camera or listener is passed over quietly.
    if (const Ref<GameUiController> ui = GameUiController::Instance(); ui && ui->carCamera)
        if (const Ref<AudioListener> listener = ui->carCamera->GetComponent<AudioListener>())
            listener->SetEnabled(true);
}

// Used for a race win in Open and again for a league win in SettleRun, so it must be able to run
// twice on one screen.
void EndGameResult::StartConfetti()
{
    winConfetti->SetActive(true);
    if (const Ref<Confetti> confetti = winConfetti->GetComponent<Confetti>())
        confetti->Play();
}

void EndGameResult::Delay(float seconds, std::function<void()> action)
{
    CallAfter(seconds, std::move(action));
}
