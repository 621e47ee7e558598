/*
 * Runs the race set-up screen, from the choice of a league to the bet tab. OnEnable connects the
 * choosers and gives the league carousel its callbacks; the carousel answers through
 * LeagueChanged, SetUnlockedLevel and Refill, which decide what panels are shown. The accept
 * button goes through OnPressedOkButton, where lock, car and price are checked in turn, and then
 * NextButtonQualify, which completes the grid, stores the set-up and swaps to the bet tab.
 * OnPressedBackFromBet undoes that swap. The choices live in RaceSettings and RaceSetupSettings,
 * shared with RaceSetupRules, so selectedLeague has to be set before most of these steps.
 */
#include "garage/setup/RaceSetupScreen.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "core/util/SetActiveIfBound.h"
#include "data/GameData.h"
#include "data/boosters/BoosterTimers.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Guid.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/league/GarageBoosterPopup.h"
#include "garage/setup/BetSelectTab.h"
#include "garage/setup/BoosterSelectTab.h"
#include "garage/setup/RaceSetupRules.h"
#include "garage/setup/SelectedCarTab.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/RegimeProfile.h"
#include "leagues/boss/BossRaceInfoTab.h"
#include "leagues/select/LeaguesSelectionTab.h"
#include "leagues/ui/OpenedElementsInLeagueTab.h"
#include "menu/frame/MenuController.h"
#include "online/ads/AdvertisementPopup.h"
#include "online/ads/GetYourPerfectLaunch.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "online/leaderboards/LeaderboardRacerInfo.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "shop/ShopScreen.h"

#include <algorithm>
#include <set>

// SetRaceInfoTabSlot uses the members under FIELDS without a test and checks the OPTIONAL ones
// first. Moving a member from one list to the other means changing its uses too.
REFLECT(RaceInfoTabSlot, FIELDS(trackNameText, trackNameSingleText, raceNumberText, singleTourCount),
        OPTIONAL(singleRaceType, trackImage, trackSingleImage, singleBody, header, mainBG, singleRaceDesign,
                 multiRaceDesign))
REFLECT(RaceInfoTab, FIELDS(raceInfoTabSlotPrefab, tabSlotsParent))
REFLECT(RaceSetupScreen,
        FIELDS(acceptButton, cancelButton, raceSetupParent, selectedCarTab, boosterSelectedTab, betSelectTab),
        OPTIONAL(backButton, perfectPopup, bossRaceInfoTab, raceInfoTab, OpenedElementsInLeagueTab, leagueSelectionTab),
        HANDLERS(OnPressedOkButton, OnPressedCancelButton, OnPressedBackFromBet, OnPressedAcceptRace))
REFLECT(NeedLeagueTypeCarPopup, OPTIONAL(shopButton), HANDLERS(OnPressedGoShop, OnPressedClose))

void NeedLeagueTypeCarPopup::OnPressedGoShop()
{
    // No section of its own: the shop opens where it was last asked to.
    ShopScreen::Open(ShopScreen::Section::None);
    // The popup is destroyed, not hidden, because NextButtonQualify makes a new one each time it
    // is needed.
    Destroy(Ref<Object>(GetObject()));
}

void NeedLeagueTypeCarPopup::OnPressedClose()
{
    Destroy(Ref<Object>(GetObject()));
}

// One slot holds two layouts, for a single race and for one of several. The texts are filled for
// both, and raceOne then decides which is visible.
void RaceInfoTabSlot::SetRaceInfoTabSlot(const std::shared_ptr<Material>& ligGradient, const std::string& trackName,
                                         const std::shared_ptr<Sprite>& icon, int laps, int raceNumber, bool raceOne)
{
    trackNameText->SetText(trackName);
    trackNameSingleText->SetText(trackName);
    singleTourCount->SetText(std::to_string(laps));
    // Without a material the slot keeps the look it has.
    if (ligGradient) {
        if (mainBG)
            mainBG->SetMaterial(ligGradient);
        if (singleBody)
            singleBody->SetMaterial(ligGradient);
    }
    // A league may admit several car types; only the first is named here.
    if (singleRaceType && RaceSettings::selectedLeague && !RaceSettings::selectedLeague->leagueCarTypes.empty())
        LocalizationController::GetTranslateText(
            "GeneralTables", std::string(EnumName(RaceSettings::selectedLeague->leagueCarTypes.front())),
            [label = singleRaceType](const std::string& text) { label->SetText(text); });
    // The leading space parts the number from the translated word, so the second of three races
    // ends in " 2". A single race has no number.
    const std::string number = raceOne ? std::string() : " " + std::to_string(raceNumber);
    // Label and number are captured by value because the text may arrive after this method has
    // returned.
    LocalizationController::GetTranslateText(
        "GeneralTables", "Race",
        [label = raceNumberText, number](const std::string& text) { label->SetText(text + number); });
    SetActiveIfBound(header, !raceOne);
    if (mainBG)
        mainBG->SetActive(!raceOne);
    SetActiveIfBound(singleRaceDesign, raceOne);
    SetActiveIfBound(multiRaceDesign, !raceOne);
    for (const Ref<Image>& image : {trackImage, trackSingleImage})
        if (image && icon)
            image->SetSprite(icon);
}

// The tab owns the slots it made. Forgetting them without destroying them would leave the old row
// on the screen under the next one.
void RaceInfoTab::Clear()
{
    for (const Ref<RaceInfoTabSlot>& slot : raceInfoTabSlots)
        if (slot)
            Destroy(Ref<Object>(slot->GetObject()));
    raceInfoTabSlots.clear();
}

void RaceInfoTab::Set(const std::shared_ptr<Material>& ligGradient)
{
    // Slots are rebuilt from selectedTracks each time, never updated, so callers just call Set
    // again after the tracks change.
    Clear();
    const auto& tracks = RaceSetupSettings::selectedTracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const Ref<RaceInfoTabSlot> slot = Instantiate(raceInfoTabSlotPrefab, tabSlotsParent);
        const auto& [track, laps] = tracks[i];
        // A missing track still gets a slot, with an empty name and no icon, so the race numbers
        // keep step with the list.
        slot->SetRaceInfoTabSlot(ligGradient, track ? track->m_TrackName : std::string(),
                                 track ? track->m_TrackIcon : nullptr, laps, static_cast<int>(i) + 1,
                                 tracks.size() == 1);
        raceInfoTabSlots.push_back(slot);
        slot->SetActive(true);
    }
}

void RaceInfoTab::OnEnable()
{
    // Shown, the slots keep their own look; only a change of league paints them in the league's material.
    Set(nullptr);
}

void RaceInfoTab::OnDisable()
{
    // Slots exist only while the tab is shown. OnEnable builds them again from the tracks selected
    // by then.
    Clear();
}

// Subscriptions made here are taken back in OnDisable. One added here needs its removal there, or
// the next opening would handle the same event twice.
void RaceSetupScreen::OnEnable()
{
    if (selectedCarTab) {
        selectedCarTab->OpenCarPopup.Add(this, &RaceSetupScreen::HandleCarSelectedPopup);
        selectedCarTab->baseScreen = Ref<BaseScreen>(this);
    }
    if (boosterSelectedTab)
        boosterSelectedTab->OpenBoosterPopup.Add(this, &RaceSetupScreen::HandleBoosterSelectedPopup);
    if (const Ref<MenuController> menu = MenuController::Existing()) {
        // Registered under the car tab, not under this screen, so OnDisable has to remove it with
        // the tab as its owner.
        if (const Ref<ShowRoomScreen> showroom = menu->FindScreen<ShowRoomScreen>(); showroom && selectedCarTab)
            showroom->UpdatedCarCard.Add(selectedCarTab, &SelectedCarTab::UpdateCurrentCarView);
        if (menu->garageBoosterPopup)
            menu->garageBoosterPopup->UpdatedCard.Add(this, [this](const std::string& id) {
                if (boosterSelectedTab)
                    boosterSelectedTab->UpdateBoosterView(id);
            });
    }
    // Puts the screen in its first state, choosers visible and bet tab hidden, whatever it was
    // left in.
    raceSetupParent->SetActive(true);
    betSelectTab->SetActive(false);
    if (betSelectTab->selectedCarTab)
        betSelectTab->selectedCarTab->baseScreen = Ref<BaseScreen>(this);
    selectedCarTab->SetActive(true);
    boosterSelectedTab->SetActive(true);
    acceptButton->SetActive(true);
    if (RaceSettings::selectedLeague) {
        const auto& league = RaceSettings::selectedLeague;
        SetActiveIfBound(raceInfoTab, !league->isBoss);
        SetActiveIfBound(bossRaceInfoTab, league->isBoss);
        SetActiveIfBound(OpenedElementsInLeagueTab, false);
    }
    // Comes after the panels are set, since the carousel's callbacks may change them for the
    // league it shows.
    OpenCarousel();
    if (goShowRom) {
        // Set before the press, because NextButtonQualify reads it to give the opponents new
        // names. It stays set if the press stops at an earlier check.
        isFromShowRoomScreen = true;
        OnPressedOkButton();
    }
}

void RaceSetupScreen::OnDisable()
{
    if (selectedCarTab)
        selectedCarTab->OpenCarPopup.RemoveAll(this);
    if (boosterSelectedTab)
        boosterSelectedTab->OpenBoosterPopup.RemoveAll(this);
    if (const Ref<MenuController> menu = MenuController::Existing()) {
        // Removal goes by owner: this handler was added for the car tab, so removing those of this
        // screen would not reach it.
        if (const Ref<ShowRoomScreen> showroom = menu->FindScreen<ShowRoomScreen>(); showroom && selectedCarTab)
            showroom->UpdatedCarCard.RemoveAll(selectedCarTab.Get());
        if (menu->garageBoosterPopup)
            menu->garageBoosterPopup->UpdatedCard.RemoveAll(this);
    }
    raceSetupParent->SetActive(false);
    SetActiveIfBound(OpenedElementsInLeagueTab, false);
    betSelectTab->SetActive(false);
    SetActiveIfBound(bossRaceInfoTab, false);
    SetActiveIfBound(raceInfoTab, false);
    SetActiveIfBound(leagueSelectionTab, false);
    fromQuickRace = false;
}

// The member has the same name as the type, so the leading :: is needed to mean the type. The
// member is the object to show or hide, and this returns the component on it, empty when nothing
// is bound.
Ref<::OpenedElementsInLeagueTab> RaceSetupScreen::LeagueInfo() const
{
    return OpenedElementsInLeagueTab ? OpenedElementsInLeagueTab->GetComponent<::OpenedElementsInLeagueTab>()
                                     : Ref<::OpenedElementsInLeagueTab>();
}

void RaceSetupScreen::OpenCarousel()
{
    if (!leagueSelectionTab)
        return;
    LeaguesSelectionTab& carousel = *leagueSelectionTab;
    // The carousel works with this screen's own buttons and panels. Buttons, panels and callbacks
    // must all be in place before it is activated at the end.
    carousel.acceptButton = acceptButton;
    carousel.backButton = cancelButton ? Ref<Object>(cancelButton->GetObject()) : Ref<Object>();
    carousel.raceInfoTab = raceInfoTab ? Ref<Object>(raceInfoTab->GetObject()) : Ref<Object>();
    carousel.openedElementsInLeagueTab = LeagueInfo();
    carousel.host.pressedOk = [this] { OnPressedOkButton(); };
    carousel.host.leagueChanged = [this](const std::vector<std::shared_ptr<LeagueData>>& leagues,
                                         std::function<void(bool)> answer) { LeagueChanged(leagues, answer); };
    carousel.host.setUnlockedLevel = [this](const std::shared_ptr<LeagueData>& league) { SetUnlockedLevel(league); };
    // Collected anew at each call, because RaceInfoTab destroys and rebuilds its slots. A list
    // kept from before would point at destroyed ones.
    carousel.host.trackSlots = [this] {
        std::vector<std::pair<Ref<Image>, Ref<Image>>> slots;
        if (raceInfoTab)
            for (const Ref<RaceInfoTabSlot>& slot : raceInfoTab->raceInfoTabSlots)
                if (slot)
                    slots.emplace_back(slot->singleBody, slot->mainBG);
        return slots;
    };
    carousel.host.refill = [this](const std::vector<std::shared_ptr<LeagueData>>& leagues) { Refill(leagues); };
    carousel.host.showBoosters = [this](bool shown) { SetActiveIfBound(boosterSelectedTab, shown); };
    // Shown again, so that it builds its cards for the league kind of this opening.
    carousel.SetActive(false);
    carousel.SetActive(true);
}

void RaceSetupScreen::Refill(const std::vector<std::shared_ptr<LeagueData>>& leagueDatas)
{
    // Comes first, so that the panels refreshed below read the new league's values.
    MenuController::Instance()->SetRaceSetupScreen(leagueDatas, false);
    // The choosers show the car and boosters prepared for the league now selected.
    for (const Ref<Object>& chooser :
         {selectedCarTab ? Ref<Object>(selectedCarTab->GetObject()) : Ref<Object>(),
          boosterSelectedTab ? Ref<Object>(boosterSelectedTab->GetObject()) : Ref<Object>()})
        if (chooser && chooser->IsActiveSelf()) {
            // Switching off and on makes the chooser run its enabling code again. One that is
            // hidden is skipped and stays hidden.
            chooser->SetActive(false);
            chooser->SetActive(true);
        }
    if (RaceSettings::selectedLeague && bossRaceInfoTab && RaceSettings::selectedLeague->isBoss)
        if (const auto boss = bossRaceInfoTab->GetComponent<BossRaceInfoTab>())
            boss->SetBossRaceInfoTab();
}

// The checks run in a fixed order: boss lock, car, price, perfect launch offer. Each one that
// fails ends the press, and only a press that passes them all moves on to the bet tab.
void RaceSetupScreen::OnPressedOkButton()
{
    if (!RaceSettings::selectedLeague)
        return;
    const LeagueData& league = *RaceSettings::selectedLeague;
    if (league.isBoss) {
        const auto completed = PlayerProfile::GetCompletedBossLeagues();
        const Leagues::List bosses = GameData::GetLeagues()->BossLeagues();
        const auto at = std::ranges::find(bosses, league.leagueId, &LeagueData::leagueId);
        // A boss missing from the list is treated as the first.
        const int i = at == bosses.end() ? 0 : static_cast<int>(at - bosses.begin());
        // A beaten boss is not raced again.
        if (Lists::Contains(completed, league.leagueId))
            return;
        // The test for i spares the first boss: none_of over an empty range is true and would lock
        // it for good.
        if (i >= 1 && std::none_of(bosses.begin(), bosses.begin() + i,
                                   [&](const auto& earlier) { return Lists::Contains(completed, earlier->leagueId); }))
            return;
        if (RegimeProfile::PlayerLevel() < i + 1)
            return;
    }
    // Without a car of the league's types there is no race to pay for or launch: the player hears of the car first.
    if (RaceSetupSettings::selectedCarId.empty()) {
        // With no car chosen this does not start anything; it shows the popup that leads to the
        // shop.
        NextButtonQualify();
        return;
    }
    if (league.isBoss) {
        // The balance is only compared here, not charged, and an exact amount is enough. A league
        // without boss data has no price to check.
        if (league.boss && PlayerProfile::Diamond() < league.boss->bossRaceDiamondAmount) {
            // It stays in the set-up's own plane and scale: moved out to 500 along the view, as menus elsewhere
            // place it, it would lie past the menu camera's far end and never be seen.
            AdvertisementPopup::OfferDiamonds(GetObject());
            return;
        }
    } else if (PlayerProfile::Coin() < league.leagueFee) {
        AdvertisementPopup::OfferCoins(GetObject(), "Race", [] {});
        return;
    }
    // The offer is skipped when the player has a perfect launch already, by count or by time, or
    // when perfectPopup is off.
    if (PlayerProfile::PerfectLaunchBoosterCount() > 0 || InsantPerfectTimingProfile::IsPerfectHaveTime() ||
        !perfectPopup) {
        NextButtonQualify();
        return;
    }
    const Ref<GetYourPerfectLaunch> offer = Instantiate<GetYourPerfectLaunch>(GetYourPerfectLaunch::Path, GetObject());
    offer->PressedGiftClaim.Add(this, [this] {
        // Cleared before the press is repeated, or the second pass could make the same offer
        // again. The repeat goes through all the checks from the start.
        perfectPopup = false;
        OnPressedOkButton();
    });
    offer->SetActive(true);
}

void RaceSetupScreen::NextButtonQualify()
{
    // OnPressedOkButton sends an empty choice here on purpose, so this test has to stay ahead of
    // everything that needs a car.
    if (RaceSetupSettings::selectedCarId.empty()) {
        Instantiate(Prefab<NeedLeagueTypeCarPopup>::Load(NeedLeagueTypeCarPath), GetObject())->SetActive(true);
        return;
    }
    // Has to come before the opponents are renamed and the boss grid is placed, since both change
    // the racers in selectedLootInfo.
    RaceSettings::selectedLootInfo = RaceSetupSettings::GetSelectedLoot();
    // Reads the flag and clears it in one step, so the names change once for each arrival from the
    // showroom.
    if (std::exchange(isFromShowRoomScreen, false))
        RenameOpponents();
    if (RaceSettings::selectedLeague->isBoss)
        PlaceBossGrid();
    // Stored after PlaceBossGrid, which may still move the player's pole in RaceSetupSettings.
    RaceSetupRules::SaveNotAccepted();
    raceSetupParent->SetActive(false);
    SetActiveIfBound(raceInfoTab, false);
    SetActiveIfBound(bossRaceInfoTab, false);
    betSelectTab->SetActive(true);
}

// Gives the boss the first opponent's seat and then hands out the remaining poles so that no two
// racers share one. The set of taken poles is filled in order: boss, player, other opponents.
void RaceSetupScreen::PlaceBossGrid()
{
    RaceInfo& race = *RaceSettings::selectedLootInfo;
    if (race.opponentRacers.empty() || !race.playerRace)
        return;
    const auto boss = GetBossRacer(*RaceSettings::selectedLeague);
    // Replaces an opponent instead of adding one, so the size of the field stays the same.
    race.opponentRacers.front() = boss;
    std::set<int> taken{boss->pollPosition};
    // The boss is counted in. With 5 opponents a player whose pole is taken draws from 2 to 6, and
    // with the boss alone the draw can only give 2.
    const int opponents = static_cast<int>(race.opponentRacers.size());
    // With the boss the only rival, a pole drawn below 2 could never differ from the boss's.
    while (taken.contains(RaceSetupSettings::polePosition))
        RaceSetupSettings::polePosition = Random::Range(2, opponents + 2);
    // The pole is held twice, in the settings and on the player's racer, and both must agree after
    // a redraw.
    race.playerRace->pollPosition = RaceSetupSettings::polePosition;
    taken.insert(RaceSetupSettings::polePosition);
    // The draw below repeats until it finds a free pole, so there must be a place for everyone.
    // With 5 opponents and a racerCount of 4, boss and player could hold 1 and 2, leaving two
    // poles for four rivals and a loop without end; the larger value gives 6 places.
    const int racers = std::max(RaceSetupSettings::racerCount, opponents + 1);
    for (const auto& opponent : race.opponentRacers) {
        // The boss keeps the pole reserved for it above.
        if (opponent->isBossRacer)
            continue;
        int pole = Random::Range(1, racers + 1);
        while (taken.contains(pole))
            pole = Random::Range(1, racers + 1);
        opponent->pollPosition = pole;
        taken.insert(pole);
    }
}

void RaceSetupScreen::RenameOpponents()
{
    const LeaderBoardController::Pool& pool = LeaderBoardController::tenThousundOpponents();
    // The draw below ends at the pool size minus one, exclusive, so a pool of one entry would
    // leave it no range.
    if (pool.size() < 2 || !RaceSettings::selectedLootInfo)
        return;
    for (const auto& opponent : RaceSettings::selectedLootInfo->opponentRacers) {
        if (!opponent || !opponent->leaderboardRacerInfo)
            continue;
        const auto& drawn = pool[size_t(Random::Range(0, int(pool.size()) - 1))];
        // A copy: the rival's record may be the pool's own.
        auto info = std::make_shared<LeaderboardRacerInfo>(*opponent->leaderboardRacerInfo);
        // Only the name changes; the rest of the rival's record stays. An empty pool entry leaves
        // the old name, and two rivals may draw the same one.
        info->racerName = drawn ? drawn->racerName : info->racerName;
        opponent->leaderboardRacerInfo = info;
    }
}

std::vector<std::string> RaceSetupScreen::GetBossBoosterIds()
{
    static const std::vector<std::string> second{"sleep_1", "slick_1", "sabotage_01", "shockmine_1", "shockwave_1"};
    static const std::vector<std::string> third{"missile_01", "beam_01", "shield_01"};
    // The first booster is fixed and the others are drawn independently, one of five and one of
    // three, which makes 15 combinations. The upper bound is exclusive, so the list size itself is
    // the right limit.
    return {"turbo_1", second[Random::Range(0, int(second.size()))], third[Random::Range(0, int(third.size()))]};
}

std::shared_ptr<Racer> RaceSetupScreen::GetBossRacer(const LeagueData& leagueData)
{
    auto racer = std::make_shared<Racer>();
    racer->isBossRacer = true;
    racer->racerId = Guid::New();
    // PlaceBossGrid reads this pole first and keeps the other racers off it.
    racer->pollPosition = 1;
    racer->bossScriptableObject = leagueData.boss;
    // Without boss data the racer is still returned, with no car and no leaderboard record.
    if (const auto& boss = leagueData.boss) {
        if (boss->bossCar) {
            racer->racerCar.racerCarId = boss->bossCar->CarID();
            racer->racerCar.raceCarSkinSettings = RaceSettings::GetDefaultSkin(*boss->bossCar);
            // The racer holds a pointer to the config, not a copy, so the config has to outlive
            // the racer.
            racer->racerCar.carConfig = &RaceSettings::GetRacerCarConfig(racer->racerCar.racerCarId);
        }
        racer->leaderboardRacerInfo =
            std::make_shared<LeaderboardRacerInfo>(boss->bossName, boss->bossFlag, boss->bossTrophy);
    }
    racer->racerCar.carLevel = 1;
    for (const std::string& id : GetBossBoosterIds())
        if (auto record = PlayerProfile::GetPlayerAbilityData(id)) {
            // Raised for the boss's entry alone: nothing is saved to the profile here.
            record->boosterLevel = GameData::MaximumLevelOfBoosterCard;
            racer->AbilityDatas.push_back(*record);
        }
    return racer;
}

// Decides whether the league now selected can be raced, shows the matching panel and reports the
// answer through acceptButtonState, which may be empty. For a closed league the information panel
// is filled before it is shown.
void RaceSetupScreen::LeagueChanged(const std::vector<std::shared_ptr<LeagueData>>& leagueDatas,
                                    const std::function<void(bool)>& acceptButtonState)
{
    const auto state = [&](bool open) {
        if (acceptButtonState)
            acceptButtonState(open);
    };
    // Matched by LeagueName, not by id, and the first match counts. With no match the panels stay
    // as they are and no answer is given.
    const auto at = std::ranges::find(leagueDatas, RaceSettings::selectedLeague->LeagueName, &LeagueData::LeagueName);
    if (at == leagueDatas.end())
        return;
    const LeagueData& league = **at;
    const int i = static_cast<int>(at - leagueDatas.begin());
    const auto completed = PlayerProfile::GetCompletedBossLeagues();
    const auto beaten = [&](const LeagueData& boss) { return Lists::Contains(completed, boss.leagueId); };
    // Each call below passes exactly one true, so the race, boss and closed-league panels never
    // show together.
    const auto info = [&](bool race, bool boss, bool opened) {
        SetActiveIfBound(raceInfoTab, race);
        SetActiveIfBound(bossRaceInfoTab, boss);
        SetActiveIfBound(OpenedElementsInLeagueTab, opened);
        // What a closed league needs reaches over the booster band, which has nothing to offer it.
        SetActiveIfBound(boosterSelectedTab, !opened);
    };
    const Ref<::OpenedElementsInLeagueTab> leagueInfo = LeagueInfo();
    if (!league.isBoss) {
        const bool open = LeaguesProfile::IsLeagueCompleted(league.leagueId);
        if (!open && leagueInfo)
            leagueInfo->SetOpenedElementsInLeagueTab(*at);
        // Has to come before Set. Showing a hidden race panel fills its slots without a material,
        // so painting them first would lose the league's look.
        info(open, false, !open);
        if (open && raceInfoTab)
            raceInfoTab->Set(RaceSettings::selectedLeague->bodyMaterial);
        state(open);
        return;
    }
    if (beaten(league)) {
        // A beaten boss has a panel of its own and can't be accepted again.
        if (leagueInfo)
            leagueInfo->SetBossLastSpech(*at);
        info(false, false, true);
        state(false);
        return;
    }
    // For the first boss the range is empty and the result is true.
    const bool earlierBeaten = std::all_of(leagueDatas.begin(), leagueDatas.begin() + i,
                                           [&](const auto& earlier) { return beaten(*earlier); });
    // The first boss opens at level 2 and the fourth, with i = 3, at level 5, provided that all
    // bosses before it are beaten.
    const bool open = RegimeProfile::PlayerLevel() >= i + 2 && earlierBeaten;
    if (!open && leagueInfo) {
        // A level that is high enough leaves an unbeaten earlier boss as the reason for the lock.
        // That can't happen at i = 0, so i - 1 is a valid index here.
        if (RegimeProfile::PlayerLevel() >= i + 2)
            leagueInfo->SetBeatBefore(*at, leagueDatas[size_t(i - 1)]);
        else
            leagueInfo->SetOpenedElementsInLeagueTab(*at);
    }
    info(false, open, !open);
    state(open);
}

// Shows a league as closed, with the information panel in place of the race, boss and booster
// panels and without an accept button. A null league leaves the panel's last content but still
// shows it.
void RaceSetupScreen::SetUnlockedLevel(const std::shared_ptr<LeagueData>& leagueData)
{
    if (const Ref<::OpenedElementsInLeagueTab> leagueInfo = LeagueInfo(); leagueInfo && leagueData) {
        leagueInfo->SetOpenedElementsInLeagueTab(leagueData);
    }
    SetActiveIfBound(OpenedElementsInLeagueTab, true);
    SetActiveIfBound(boosterSelectedTab, false);
    SetActiveIfBound(bossRaceInfoTab, false);
    SetActiveIfBound(raceInfoTab, false);
    acceptButton->SetActive(false);
}

void RaceSetupScreen::OnPressedCancelButton()
{
    // Saving needs a league to store under, and it must happen before the menu leaves the screen.
    // Without a league or a regime the player just goes back.
    if (RaceSettings::selectedLeague && RaceSetupSettings::selectedRegime)
        RaceSetupRules::SaveNotAccepted();
    MenuController::Instance()->BackFromRaceSetupScreen();
}

void RaceSetupScreen::OnPressedAcceptRace()
{
    // Stored as not accepted even here, so a later PrepareRace brings back these same choices
    // instead of drawing new ones.
    RaceSetupRules::SaveNotAccepted();
}

void RaceSetupScreen::OnPressedBackFromBet()
{
    // The bet tab takes back its own state first, while it is still active.
    betSelectTab->BetBack();
    RaceSetupSettings::acceptedRace = false;
    betSelectTab->SetActive(false);
    // Reverses the end of NextButtonQualify. The carousel is not opened again, so the league stays
    // selected.
    raceSetupParent->SetActive(true);
    selectedCarTab->SetActive(true);
    boosterSelectedTab->SetActive(true);
    if (RaceSettings::selectedLeague) {
        // Only one of the two panels returns. The race panel builds its slots again as it is
        // shown.
        SetActiveIfBound(raceInfoTab, !RaceSettings::selectedLeague->isBoss);
        SetActiveIfBound(bossRaceInfoTab, RaceSettings::selectedLeague->isBoss);
    }
}

void RaceSetupScreen::DisableButtons()
{
    // The buttons stay visible and just stop taking presses.
    acceptButton->SetInteractable(false);
    cancelButton->SetInteractable(false);
}

void RaceSetupScreen::HandleCarSelectedPopup(const std::string& carId)
{
    // Existing() can give nothing, so the showroom is looked up only when there is a menu, and the
    // car tab otherwise gets null.
    const Ref<MenuController> menu = MenuController::Existing();
    // A diagnostic only: logged as an error it would count as a fault of the game.
    if (selectedCarTab->InspectCar(carId, menu ? menu->FindScreen<ShowRoomScreen>() : nullptr))
        Log::Info("Id {}", carId);
}

void RaceSetupScreen::HandleBoosterSelectedPopup(const std::string& boosterId)
{
    boosterSelectedTab->ShowBoosterPopup(boosterId);
}
