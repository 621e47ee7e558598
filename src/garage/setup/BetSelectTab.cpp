#include "garage/setup/BetSelectTab.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "core/session/GameManager.h"
#include "core/sound/SoundController.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "garage/setup/BoosterSelectTab.h"
#include "garage/setup/RaceSetupRules.h"
#include "garage/setup/RaceSetupScreen.h"
#include "garage/setup/SelectedCarTab.h"
#include "garage/setup/SortRibbon.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/WelcomeMessages.h"
#include "missions/menu/MissionController.h"
#include "online/ads/AdvertisementController.h"
#include "online/ads/AdvertisementPopup.h"
#include "online/analytics/AnalyticController.h"
#include "online/analytics/RaceAnalyticData.h"
#include "race/setup/RaceProfile.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "vehicles/physics/CarConfig.h"

#include <algorithm>
#include <cstdlib>

REFLECT(BetSelectTab, FIELDS(betAcceptButton, raceButton, backButton, qualifyAgain, sortRibbons, mask),
        OPTIONAL(bossFastWarningButton, raceHeaderText, remainQualifyCountText, diamondText, coinText, diamondParent,
                 coinParent, qualified, qualifyingTextAnimated, SortCarInfo, selectedCarTab, boosterSelectedTab),
        HANDLERS(OnPressedAcceptButton, OnPressedBetAd, OnPressedBack, OnPressedBossFast))
REFLECT(UpgradeYourCarPopup, HANDLERS(HandlePressedRace, HandlePressedGarage, ONPressedClose))

namespace {

constexpr const char* UpgradeYourCarPath = "Popups/MenuScenePopups/UpgradeYourCar";
constexpr int MaxShownLevel = 15;

int SpeedAtShownTorque(const Racer& racer)
{
    const CarConfig& config =
        racer.racerCar.carConfig ? *racer.racerCar.carConfig : GameData::GetCarConfigWithId(racer.racerCar.racerCarId);
    return GameData::GetCarSpeed(float(GameData::GetLevelTorque(config.MaxMotorTorque, racer.racerCar.carLevel)),
                                 config.MaxRPM);
}

void Interactable(const Ref<Button>& button, bool shown)
{
    button->SetActive(shown);
    button->SetInteractable(shown);
}

} // namespace

void UpgradeYourCarPopup::ONPressedClose()
{
    Destroy(Ref<Object>(GetObject()));
}

bool BetSelectTab::Boss() const
{
    return RaceSettings::selectedLeague && RaceSettings::selectedLeague->isBoss;
}

void BetSelectTab::OnWake()
{
    if (!RaceSettings::selectedLeague || !RaceSettings::selectedLeague->isEventLeague)
        PressedQualifyAgain.Add(this, &BetSelectTab::OnPressedQualifyAgainButton);
    Interactable(betAcceptButton, false);
    Interactable(qualifyAgain, false);
    searchFinished = false;
    bossQualifyCount = 1;
    normalQualifyCount = 0;
}

void BetSelectTab::OnEnable()
{
    RaceAnalyticData::nbQualifyClick = 0;
    if (diamondParent)
        diamondParent->SetActive(Boss());
    if (coinParent)
        coinParent->SetActive(!Boss());
    Interactable(betAcceptButton, false);
    Interactable(qualifyAgain, false);
    if (mask)
        mask->SetActive(false);
    handOverBegun = false;
    backButton->SetActive(true);
    if (diamondText)
        diamondText->SetText(std::to_string(PlayerProfile::Diamond()));
    PlayerProfile::DiamondCountChanged.Add(this, [this](int value) { ShowWallet(diamondText, value); });
    stackViews.clear();
    if (coinText)
        coinText->SetText(std::to_string(PlayerProfile::Coin()));
    PlayerProfile::OnCoinChanged.Add(this, [this](int value) { ShowWallet(coinText, value); });
    for (const Ref<SortRibbon>& row : sortRibbons)
        row->CloseDownAndUp();
    if (remainQualifyCountText)
        remainQualifyCountText->SetText(std::to_string(QualifyLimit - GetQualifyCount(Boss())));
    if (SortCarInfo)
        SortCarInfo->SetActive(false);
    dots = StartRoutine(DotsRoutine());
    ActivateSortRibbons();
    slot = StartRoutine(SlotCoroutine());
    if (raceHeaderText && RaceSettings::selectedLeague) {
        auto races = std::make_shared<std::string>("RACES");
        LocalizationController::GetTranslateText("GeneralTables", "Races",
                                                 [races](const std::string& text) { *races = text; });
        LocalizationController::GetTranslateText(
            "Leagues", RaceSettings::selectedLeague->LeagueName,
            [label = raceHeaderText, races](const std::string& name) { label->SetText(name + " " + *races); });
    }
    if (selectedCarTab)
        selectedCarTab->SetActive(true);
    if (boosterSelectedTab)
        boosterSelectedTab->SetActive(true);
}

void BetSelectTab::OnDisable()
{
    StopAllRoutines();
    if (selectedCarTab)
        selectedCarTab->SetActive(false);
    if (boosterSelectedTab)
        boosterSelectedTab->SetActive(false);
    raceButton->SetActive(false);
    PlayerProfile::DiamondCountChanged.RemoveAll(this);
    PlayerProfile::OnCoinChanged.RemoveAll(this);
    if (bossFastWarningButton)
        bossFastWarningButton->SetActive(false);
}

void BetSelectTab::ShowWallet(const Ref<Label>& label, int value)
{
    if (!label || !IsActiveAndEnabled())
        return;
    const int from = std::abs(std::atoi(label->Text().c_str()));
    Tween::Counter(label, from, value, 1);
    if (const Ref<SoundController> sounds = SoundController::Instance(); sounds && sounds->cashOutAudioSource)
        sounds->cashOutAudioSource->Play();
}

void BetSelectTab::ActivateSortRibbons()
{
    const auto racers = RaceSettings::selectedLootInfo ? RaceSettings::selectedLootInfo->GetAllRacers() : Racers{};
    for (size_t i = 0; i < sortRibbons.size(); ++i) {
        const Ref<SortRibbon>& row = sortRibbons[i];
        row->CloseDownAndUp();
        row->SetActive(i < racers.size());
        if (i >= racers.size())
            continue;
        row->StartReadyFill();
        row->SetAsSlotNotSelected();
    }
}

Routine BetSelectTab::DotsRoutine()
{
    if (!qualifyingTextAnimated)
        co_return;
    for (;;) {
        for (const char* shown : {".", "..", "..."}) {
            qualifyingTextAnimated->SetText(shown);
            co_await Seconds(0.1f);
        }
        if (searchFinished) {
            qualifyingTextAnimated->SetText("");
            betAcceptButton->SetInteractable(true);
            co_return;
        }
    }
}

Routine BetSelectTab::SlotCoroutine()
{
    raceButton->SetActive(false);
    if (qualified)
        qualified->SetActive(true);
    for (const Ref<SortRibbon>& row : sortRibbons)
        row->CloseStackEarning();
    stackClickable = false;
    if (remainQualifyCountText)
        remainQualifyCountText->SetText(std::to_string(QualifyLimit - GetQualifyCount(Boss())));
    searchFinished = false;
    const std::shared_ptr<RaceInfo> race = RaceSettings::selectedLootInfo;
    if (!race || !race->playerRace)
        co_return;
    const std::shared_ptr<Racer> player = race->playerRace;
    const int n = std::clamp(race->racerCount, 1, static_cast<int>(sortRibbons.size()));
    int current = Random::Range(0, n);
    for (const Ref<SortRibbon>& row : sortRibbons)
        row->OnPressedSortRibbon.Clear();
    if (const Ref<SoundController> sounds = SoundController::Instance(); sounds && sounds->poleAudioSource)
        sounds->poleAudioSource->SetPitch(0.65f);
    float t = 2;
    while (t >= 0) {
        t -= Time::Delta() + (2 - t) * 0.1f;
        sortRibbons[current]->StartReadyFill();
        sortRibbons[current]->SetAsSlotNotSelected();
        current = Random::Range(0, n);
        sortRibbons[current]->SetSortRibbon(player);
        sortRibbons[current]->SetAsSlotSelected();
        co_await Seconds(std::max(0.f, (2 - t) * 0.1f));
    }
    sortRibbons[current]->StartReadyFill();
    sortRibbons[current]->SetAsSlotNotSelected();
    const int level =
        GameData::GetLevelOfRegime(RegimeProfile::GetRegimeData(RaceSettings::selectedRegime->regimeId).regimeTrophy);
    const int playerRow = std::clamp(player->pollPosition - 1, 0, n - 1);
    sortRibbons[playerRow]->SetSortRibbon(player);
    sortRibbons[playerRow]->SetAsSlotSelected();
    sortRibbons[playerRow]->SetLevelOfRacerCar(level);
    co_await Seconds(1);

    auto opponents = race->opponentRacers;
    std::ranges::stable_sort(opponents, {}, [](const auto& racer) { return racer->pollPosition; });
    for (const auto& opponent : opponents) {
        const int row = opponent->pollPosition - 1;
        if (row < 0 || row >= n)
            continue;
        const Ref<SortRibbon>& ribbon = sortRibbons[row];
        ribbon->SetSortRibbon(opponent);
        const int mark = RaceSetupRules::SpeedMark(*opponent, *player);
        if (opponent->isBossRacer && bossFastWarningButton)
            bossFastWarningButton->SetActive(mark >= 0);
        if (mark > 0)
            ribbon->SetAsSpeedUp();
        else if (mark < 0)
            ribbon->SetAsSpeedDown();
        else
            ribbon->CloseDownAndUp();
        const int shown = mark < 0 ? level - Random::Range(0, 2) : level + Random::Range(0, 2);
        ribbon->SetLevelOfRacerCar(std::clamp(shown, 1, MaxShownLevel));
        co_await Seconds(0.3f);
    }

    stackClickable = true;
    searchFinished = true;
    betAcceptButton->SetInteractable(true);
    if (qualified)
        qualified->SetActive(false);
    const bool again = GetQualifyCount(Boss()) < QualifyLimit && !(Boss() && player->pollPosition <= 2);
    Interactable(qualifyAgain, again);
    raceButton->SetActive(true);
    betAcceptButton->SetActive(true);
    for (const Ref<SortRibbon>& row : sortRibbons)
        row->OnPressedSortRibbon.Add(this, &BetSelectTab::OnPressedSortRibbon);
}

void BetSelectTab::OnPressedSortRibbon(std::shared_ptr<Racer> racer)
{
    if (!SortCarInfo)
        return;
    SortCarInfo->SetSortCarInfo(racer);
    SortCarInfo->SetActive(true);
}

void BetSelectTab::OnPressedBetAd()
{
    AnalyticController::Instance()->AdClick("Qualify");
    if (noAd) {
        noAd = false;
        OnPressedQualifyAgainButton();
        return;
    }
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    ads->RewardQualify.Clear();
    if (ads->IsRewardedVideoAvailable()) {
        ads->RewardQualify.Add(this, [this] { PressedQualifyAgain.SafeInvoke(); });
        ads->ShowRewardedQualify("Qualify", "QualifyScreen", "qualify");
        return;
    }
    auto message = std::make_shared<NoAdMessage>();
    message->dontPassNextMessage = true;
    NotifyController::PlayerProfileEventListenerAddFirst(message, true);
}

void BetSelectTab::OnPressedQualifyAgainButton()
{
    const std::shared_ptr<RaceInfo> race = RaceSettings::selectedLootInfo;
    if (!race || !race->playerRace)
        return;
    ++RaceAnalyticData::nbQualifyClick;
    ActivateSortRibbons();
    if (qualified)
        qualified->SetActive(true);
    Racer& player = *race->playerRace;
    if (PlayerProfile::RaceCount() != 0 || Boss()) {
        const int pole = player.pollPosition;
        if (!Boss() && pole > 1)
            RaceSetupSettings::AssignPollPositions(race->GetAllRacers());
        const int better = RaceSetupRules::BetterPole(pole, Boss());
        for (const auto& racer : race->GetAllRacers())
            if (racer.get() != &player && racer->pollPosition == better)
                racer->pollPosition = player.pollPosition;
        player.pollPosition = better;
    } else {
        player.pollPosition = 1;
        RaceSetupSettings::AssignPolePositionsAccepted(1, race->opponentRacers);
    }
    RaceSetupSettings::polePosition = player.pollPosition;
    RaceSetupRules::SaveNotAccepted();
    Interactable(betAcceptButton, false);
    Interactable(qualifyAgain, false);
    ++(Boss() ? bossQualifyCount : normalQualifyCount);
    StopAllRoutines();
    dots = StartRoutine(DotsRoutine());
    slot = StartRoutine(SlotCoroutine());
}

void BetSelectTab::OnPressedBack()
{
    if (handOverBegun)
        return;
    if (const Ref<RaceSetupScreen> screen = GetComponentInParent<RaceSetupScreen>())
        screen->OnPressedBackFromBet();
}

void BetSelectTab::OnPressedBossFast()
{
    if (selectedCarTab)
        selectedCarTab->OnPressedBossFastButton();
}

void BetSelectTab::OnPressedAcceptButton()
{
    // Once the race is handed over, a second press neither pays again nor loads again.
    if (handOverBegun || !RaceSettings::selectedLootInfo || !RaceSettings::selectedLeague)
        return;
    const LeagueData& league = *RaceSettings::selectedLeague;
    const RaceInfo& race = *RaceSettings::selectedLootInfo;
    if (league.isBoss && !passupgradePopup && race.playerRace)
        for (const auto& opponent : race.opponentRacers) {
            if (!opponent->isBossRacer)
                continue;
            if (SpeedAtShownTorque(*race.playerRace) >= SpeedAtShownTorque(*opponent))
                break;
            const Ref<UpgradeYourCarPopup> popup = Instantiate<UpgradeYourCarPopup>(UpgradeYourCarPath, GetObject());
            popup->OnPressedRace.Add(this, [this, popup] {
                passupgradePopup = true;
                OnPressedAcceptButton();
                Destroy(Ref<Object>(popup->GetObject()));
            });
            popup->OnPressedGarage.Add(this, [this, popup] {
                if (selectedCarTab)
                    selectedCarTab->OnPressedOpenCarSelectPopup();
                Destroy(Ref<Object>(popup->GetObject()));
            });
            popup->SetActive(true);
            return;
        }
    if (qualified)
        qualified->SetActive(false);
    if (qualifyingTextAnimated)
        qualifyingTextAnimated->SetText("");
    if (RegimeProfile::PlayerLevel() >= 3 && !PlayerProfile::InstantWelcome()) {
        NotifyController::Append<InstantWelcomeMessageEvent>();
        return;
    }
    if (league.isBoss) {
        const int fee = league.boss ? league.boss->bossRaceDiamondAmount : 0;
        if (PlayerProfile::Diamond() < fee) {
            AdvertisementPopup::OfferDiamonds(GetObject());
            return;
        }
        PlayerProfile::SetDiamond(PlayerProfile::Diamond() - fee);
    } else {
        if (PlayerProfile::Coin() < league.leagueFee) {
            AdvertisementPopup::OfferCoins(GetObject(), "Race", [] {});
            return;
        }
        PlayerProfile::SetCoin(PlayerProfile::Coin() - league.leagueFee);
    }
    StartRoutine(HandOverRoutine());
}

void BetSelectTab::StackSelected()
{
    if (!RaceSettings::selectedLeague || PlayerProfile::Coin() >= RaceSettings::selectedLeague->leagueFee)
        return;
    AdvertisementPopup::OfferCoins(GetObject(), "Qualify", [this] { OnCoinAdCompleted(); });
}

void BetSelectTab::ShowControls(bool shown)
{
    Interactable(betAcceptButton, shown);
    backButton->SetActive(shown);
    Interactable(qualifyAgain, shown);
}

Routine BetSelectTab::HandOverRoutine()
{
    handOverBegun = true;
    if (mask)
        mask->SetActive(true);
    ShowControls(false);
    raceButton->SetActive(false);
    co_await Seconds(HandOverDelay);
    HandOver(false);
}

void BetSelectTab::PassToRace()
{
    handOverBegun = true;
    HandOver(true);
}

void BetSelectTab::HandOver(bool /*firstRace*/)
{
    const std::shared_ptr<RegimeSettings> regime = RaceSettings::selectedRegime;
    const LeagueData& league = *RaceSettings::selectedLeague;
    PlayerProfile::SetMemoryXpOfRegime(regime->regimeId, 0);
    RaceSetupSettingsData data = RaceSetupSettings::GetRaceSetupSettingsCurrent();
    data.accepted = true;
    RaceProfile::SaveRaceSetupSettings(data, league);
    LeaguesProfile::SetLastLeagueIdBossOrNormalLeague(league.leagueId);

    // The roster's new cars lose their mark; only the last is sent, so the car table goes up once.
    std::vector<PlayerCarData> marked;
    for (const auto& preset : regime->AvailableCars())
        if (const auto car = PlayerProfile::GetPlayerCarData(preset->CarID());
            car && car->carCollectedAmount >= 1 && car->IsNewCar())
            marked.push_back(*car);
    for (size_t i = 0; i < marked.size(); ++i) {
        PlayerProfile::RemoveNewCar(marked[i].carId);
        if (const auto car = PlayerProfile::GetPlayerCarData(marked[i].carId))
            PlayerProfile::SavePlayerCarData(*car, i + 1 == marked.size());
    }
    PlayerProfile::SetLastBetLeft(regime->regimeId, league.LeagueName, false);
    if (const auto car = PlayerProfile::GetPlayerCarData(RaceSetupSettings::selectedCarId)) {
        PlayerProfile::RemoveNewCar(car->carId);
        if (const auto saved = PlayerProfile::GetPlayerCarData(car->carId))
            PlayerProfile::SavePlayerCarData(*saved, true);
    }
    if (const Ref<MissionController> missions = MissionController::Instance())
        missions->StartToTrack();

    RaceInfo& race = *RaceSettings::selectedLootInfo;
    race.completedRaceCount = 0;
    race.targetRaceCount = static_cast<int>(RaceSetupSettings::selectedTracks.size());
    race.SetWeatherStates();
    race.SetRaceModes();
    if (const Ref<GameManager> manager = GameManager::Existing())
        manager->SetRaceLevel();
}

void BetSelectTab::BetBack()
{
    const std::shared_ptr<RaceInfo> race = RaceSettings::selectedLootInfo;
    if (!race || !RaceSettings::selectedRegime || !RaceSettings::selectedLeague)
        return;
    const std::string& regime = RaceSettings::selectedRegime->regimeId;
    const std::string& league = RaceSettings::selectedLeague->LeagueName;
    PlayerProfile::SetOpponentFromLeftedBet(regime, league, race->opponentRacers);
    PlayerProfile::SetSelectedCarLeftedBet(regime, league, RaceSetupSettings::selectedCarId);
    PlayerProfile::SetLastBetLeft(regime, league, true);
}
