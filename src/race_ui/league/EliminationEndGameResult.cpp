/*
 * Leads the end of a boss race through a chain of popups, in which each popup's completion event
 * starts the next step. EliminationFinished picks the winning or losing branch, both pass through
 * ShowGuideWords, and they part again there: a win leads to the car claim and then out, a loss to
 * the retry and exit buttons. Open runs beside this chain and sees to the race controls and
 * missions. The leaving flag is shared by claim, retry and exit, so that only one of them takes
 * the player off the screen.
 */
#include "race_ui/league/EliminationEndGameResult.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/SetActiveIfBound.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "leagues/ProgressRibbon.h"
#include "leagues/boss/BossCarTakePopup.h"
#include "leagues/boss/BossDefeatedPopup.h"
#include "menu/loading/IntersitialScene.h"
#include "menu/loading/LoadingScreenUI.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "missions/menu/MissionController.h"
#include "online/ads/PerfectLaunchPopup.h"
#include "online/analytics/RaceAnalyticData.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/WorldLoading.h"
#include "race_ui/GameUiController.h"
#include "race_ui/league/result/PlayerDefeatedPopup.h"
#include "shop/ShopProfile.h"
#include "tutorial/speech/SpechPopup.h"

REFLECT(EliminationEndGameResult,
        FIELDS(bossDefeatedPopup, playerDefatedPopup, spechPopup, bossCarTakePopup, retyButton, exitButton,
               diamondAmount, pLSpawnPoint),
        OPTIONAL(diamondTop),
        HANDLERS(OnPressedRetyButton, OnPressedExitButton, HandleBossDefeatedPopupCompleted,
                 HandlePlayerDefeatedCompleted, HandleBossLoseSpechCompleted, HandleBossWinSpechCompleted,
                 HandleClaimedBossCar))

namespace {

// A missing speech becomes an empty list, so callers can pass on a boss or guide without words.
std::vector<SpechData> LinesOf(const std::shared_ptr<SpechScriptableObject>& speech)
{
    return speech ? speech->spechDatas : std::vector<SpechData>{};
}

/// One of the guide's speeches, each as likely as the others.
std::vector<SpechData> AnyOf(const std::vector<std::shared_ptr<SpechScriptableObject>>& speeches)
{
    if (speeches.empty())
        return {};
    return LinesOf(speeches[Random::Range(0, int(speeches.size()))]);
}

} // namespace

// Needs a selected league that has a boss; neither pointer is checked.
const BossScriptableObject& EliminationEndGameResult::Boss()
{
    return *RaceSettings::selectedLeague->boss;
}

void EliminationEndGameResult::OnEnable()
{
    // Enabling the screen again does not repeat the mission evaluation.
    if (!std::exchange(opened, true))
        StartRoutine(Open());
}

void EliminationEndGameResult::OnDestroy()
{
    // The time scale is global, so a changed one would otherwise outlast this screen.
    Time::SetScale(1);
}

Routine EliminationEndGameResult::Open()
{
    // The race controller calls EliminationFinished right after showing the screen, so the
    // one-frame wait lets that call finish first.
    co_await NextFrame();
    GameUiController::HideRaceControls();
    if (const Ref<GameController> game = GameController::Instance())
        game->SetFastForward(1);
    // Tracked ahead of EvaluateMissions, so that the evaluation can take this win into account.
    if (resultPoll == 1)
        MissionController::Instance()->TrackFinishPole(1);
    MissionController::Instance()->EvaluateMissions();
}

void EliminationEndGameResult::EliminationFinished(bool won)
{
    playerWon = won;
    // Without its template there is nothing to show: the result stands recorded.
    if (!bossDefeatedPopup || !playerDefatedPopup)
        return;
    // Both stay hidden until the speeches of a lost race are over; a won race does not bring them
    // back.
    retyButton->SetActive(false);
    exitButton->SetActive(false);
    if (won) {
        bossDefeatedPopup->SetBossDefeatedPopup(Boss());
        bossDefeatedPopup->OnShowCompleted.Add(this, &EliminationEndGameResult::HandleBossDefeatedPopupCompleted);
        bossDefeatedPopup->SetActive(true);
    } else {
        playerDefatedPopup->SetPlayerDefeated();
        playerDefatedPopup->OnShowCompleted.Add(this, &EliminationEndGameResult::HandlePlayerDefeatedCompleted);
        playerDefatedPopup->SetActive(true);
    }
}

void EliminationEndGameResult::HandleBossDefeatedPopupCompleted()
{
    // Each step first drops its own subscription, so that showing the same popup again cannot run
    // the step twice.
    bossDefeatedPopup->OnShowCompleted.RemoveAll(this);
    spechPopup->SetSpechPopup(LinesOf(Boss().bossLoseSpech));
    spechPopup->OnSpechCompleted.Add(this, &EliminationEndGameResult::HandleBossLoseSpechCompleted);
    spechPopup->SetActive(true);
}

void EliminationEndGameResult::HandlePlayerDefeatedCompleted()
{
    playerDefatedPopup->OnShowCompleted.RemoveAll(this);
    spechPopup->SetSpechPopup(LinesOf(Boss().bossWinSpech));
    spechPopup->OnSpechCompleted.Add(this, &EliminationEndGameResult::HandleBossWinSpechCompleted);
    spechPopup->SetActive(true);
}

void EliminationEndGameResult::HandleBossLoseSpechCompleted()
{
    ShowGuideWords(true);
}

void EliminationEndGameResult::HandleBossWinSpechCompleted()
{
    ShowGuideWords(false);
}

// The boss has spoken; now the guide, who waits for a tap after a win and ends by herself after a loss.
void EliminationEndGameResult::ShowGuideWords(bool won)
{
    // The same popup serves both speakers. The boss's handler has to go before the guide's is
    // added, or the end of the guide's words would start this method again.
    spechPopup->OnSpechCompleted.RemoveAll(this);
    spechPopup->SetActive(false);
    const auto speeches = GameData::GetRuzoveAllSpeechs();
    spechPopup->SetSpechPopup(speeches
                                  ? AnyOf(won ? speeches->playerWinRuzoveSpeechs : speeches->playerLoseRuzoveSpeechs)
                                  : std::vector<SpechData>{});
    spechPopup->noNeedTapToContinueText = !won;
    spechPopup->OnSpechCompleted.Add(this, [this, won] {
        spechPopup->OnSpechCompleted.RemoveAll(this);
        if (won) {
            bossCarTakePopup->SetBossCarTakePopup(*Boss().bossCar);
            bossCarTakePopup->Claimed.Add(this, &EliminationEndGameResult::HandleClaimedBossCar);
            bossCarTakePopup->SetActive(true);
            spechPopup->SetActive(false);
            // The won car has the screen to itself; the struck-out boss would show through its backdrop.
            bossDefeatedPopup->SetActive(false);
            return;
        }
        // The words stay up under the buttons, but a tap on them no longer leads anywhere.
        if (const Ref<Button> tap = spechPopup->GetComponent<Button>())
            tap->SetEnabled(false);
        // A balance equal to the price is enough: at a price of 50, 50 diamonds show the retry
        // button and 49 hide it.
        if (PlayerProfile::Diamond() < Boss().bossRaceDiamondAmount)
            retyButton->SetActive(false);
        else {
            diamondAmount->SetText(std::to_string(Boss().bossRaceDiamondAmount));
            retyButton->SetActive(true);
        }
        exitButton->SetActive(true);
    });
    spechPopup->SetActive(true);
}

void EliminationEndGameResult::HandleClaimedBossCar()
{
    // Taken for the length of the booking, so that a second claim cannot add the car twice. It is
    // released again before the exit call below, which would otherwise return at once and leave
    // the player here.
    if (std::exchange(leaving, true))
        return;
    bossCarTakePopup->Claimed.RemoveAll(this);
    PlayerProfile::SetFirstWinCount(PlayerProfile::FirstWinCount() + 1);
    bossCarTakePopup->SetActive(false);
    // Without stored data for the car no copy is added, but the league is still saved as
    // completed.
    if (auto car = PlayerProfile::GetPlayerCarData(Boss().bossCar->m_CarId)) {
        ++car->carCollectedAmount;
        PlayerProfile::SavePlayerCarData(*car, true);
    }
    PlayerProfile::SaveCompletedBossLeagues(RaceSettings::selectedLeague->leagueId);
    leaving = false;
    OnPressedExitButton();
}

void EliminationEndGameResult::SetButtonsInteractable(bool interactable)
{
    retyButton->SetInteractable(interactable);
    exitButton->SetInteractable(interactable);
}

void EliminationEndGameResult::OnPressedRetyButton()
{
    if (leaving)
        return;
    const int price = Boss().bossRaceDiamondAmount;
    // The balance is read again at the press, since it may have changed since the button was
    // shown. Too few diamonds turn the retry into an exit.
    if (PlayerProfile::Diamond() < price) {
        OnPressedExitButton();
        return;
    }
    SetButtonsInteractable(false);
    // A player who holds a perfect launch, or has already had the offer, goes straight to paying.
    if (PlayerProfile::PerfectLaunchBoosterCount() > 0 || addOpened) {
        PayAndReload();
        return;
    }
    // Unlocked again because nothing is paid yet. A further press then finds addOpened set and
    // pays without a second offer.
    SetButtonsInteractable(true);
    const Ref<PerfectLaunchPopup> popup = Instantiate<PerfectLaunchPopup>(PerfectLaunchPopup::Path, GetObject());
    popup->GetObject()->SetPosition(pLSpawnPoint->Position());
    SetActiveIfBound(popup->shopButton, false);
    addOpened = true;
    // The popup may be gone by the time the ad completes, so it is tested before it is destroyed;
    // the payment goes ahead either way.
    popup->OnAdCompleted.Add(this, [this, popup] {
        if (popup)
            Destroy(Ref<Object>(popup->GetObject()));
        PayAndReload();
    });
    popup->SetActive(true);
}

void EliminationEndGameResult::PayAndReload()
{
    // A retry press and a completed ad can both arrive here, and the flag lets only the first one
    // charge the diamonds.
    if (std::exchange(leaving, true))
        return;
    SetButtonsInteractable(false);
    PlayerProfile::SetDiamond(PlayerProfile::Diamond() - Boss().bossRaceDiamondAmount);
    // The lambda captures nothing, because the closure is a temporary that is gone before the
    // routine resumes. The routine therefore reads only static state.
    StartRoutine([]() -> Routine {
        co_await RealSeconds(ReloadDelay);
        LoadingScreenUI::LoadScene(WorldLoading::LoadingTrack->TrackSceneName,
                                   RaceSettings::selectedRegime->m_RegimeSceneName);
    }());
}

void EliminationEndGameResult::OnPressedExitButton()
{
    if (std::exchange(leaving, true))
        return;
    SetButtonsInteractable(false);
    // Whatever fails here, the player still reaches the menu.
    try {
        RaceInfo& run = *RaceSettings::selectedLootInfo;
        const int xp = run.GetRaceXp(*run.playerRace, resultPoll, RaceSettings::selectedLeague->LeagueLevel);
        auto& queue = NotifyController::messages;
        // An XP message still in the queue is taken out, as its amount is carried into the new
        // total below.
        const auto waiting = std::ranges::find_if(queue, [](const NotifyController::Message& message) {
            return bool(dynamic_cast<LevelXpMessage*>(&*message));
        });
        if (waiting != queue.end())
            queue.erase(waiting);
        const auto [regimeId, pending] = PlayerProfile::GetMemoryXpOfRegime(GameData::StreetRegimeId);
        // Pending XP joins this race's: 120 earned with 80 pending gives 200. An empty regime id
        // means nothing is pending and leaves 120.
        const int xpValue = regimeId.empty() ? xp : xp + pending;
        if (xpValue > 0)
            LevelXpMessage::adFirst = true;
        ProgressRibbon::plusXP = xpValue;
        PlayerProfile::SetMemoryXpOfRegime(RaceSettings::selectedRegime->regimeId, xpValue);
        // Only after a loss, as a win has place 1.
        if (resultPoll > 1)
            ShopProfile::ShowStartPack();
        ++run.completedRaceCount;
        RaceAnalyticData::SendRaceEndData();
    } catch (const std::exception& error) {
        Log::Warning("The boss race's end was not booked whole: {}", error.what());
    }
    // Set before the load, so that the interstitial scene already knows where to go on to when it
    // completes.
    IntersitialScene::OnCompleted = [] { Scenes::Load(IntersitialScene::MemorySceneName); };
    IntersitialScene::ShowAd = false;
    Scenes::Load(IntersitialScene::SceneName);
}
