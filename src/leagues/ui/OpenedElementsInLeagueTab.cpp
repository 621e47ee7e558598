/*
 * Fills a league's panel in one of three states: what the league needs and brings, a beaten boss's
 * last words, or a boss's warning that another comes first. The panel is reused from league to
 * league, so each state hides the containers of the others before showing its own. Cars and
 * boosters are copied from templates and listed in `elemets`, and the next full fill begins by
 * destroying them. Translated texts come through callbacks that write into the labels. Where a
 * league lacks a picture, the image keeps the one it had.
 */
#include "leagues/ui/OpenedElementsInLeagueTab.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/league/CarCardsScreen.h"
#include "garage/showroom/LockedCarGarageButton.h"
#include "leagues/ui/LeagueOpenTargetView.h"

REFLECT(OpenedElementsInLeagueTab,
        FIELDS(unclockedCarImage, boosterImage, trackImage, bossCarImage, trackNameText, bossCarName,
               leagueCloseRuzoveText, boosterContainer, trackParent, carImageParent, boosterImageParent,
               bossPrizeCarParent, bossLastSpechParent, bossBeatLSpechParent, header, bossRaceParent, notBossParaent,
               carsParentNotBoss, boostersParentNotBoss, noCars, leagueOpenTargetView))

namespace {

/// A car's name is drawn a shade lighter than its rarity's colour.
constexpr float NameLightening = 0.1f;

// An empty reference is passed over, so a layout may leave a container out. The guard covers just
// the object handed in: a caller that writes `leagueOpenTargetView->GetObject()` still needs that
// view to be set.
void Shown(const Ref<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// The search takes in hidden objects because ShowCars calls this before it activates the entry. A
// holder without such a button is left as it is.
void SetCarOf(const Ref<Object>& holder, const std::string& carId)
{
    if (!holder)
        return;
    if (const Ref<LockedCarGarageButton> button =
            holder->GetComponentInChildren<LockedCarGarageButton>(Hidden::Include))
        button->carId = carId;
}

// Finds a named descendant of a copied entry and its component. A missing name and a missing
// component both give an empty reference, so callers test the result before use; `entry` itself
// must be set.
template <class T>
Ref<T> Part(const Ref<Object>& entry, std::string_view name)
{
    const Ref<Object> found = entry->FindDescendant(name);
    return found ? found->GetComponent<T>() : Ref<T>();
}

// The callback holds its own copy of the label reference, so it does not depend on this function's
// locals when the text arrives.
void SpeechInto(const Ref<Object>& box, const std::string& key)
{
    if (const Ref<Label> dialog = Part<Label>(box, "dialog"))
        LocalizationController::GetTranslateText("Bosses", key,
                                                 [dialog](const std::string& text) { dialog->SetText(text); });
}

// Gives null for a car without skins, since `front()` on an empty vector is undefined; callers
// then leave the picture alone.
std::shared_ptr<Sprite> FirstSkin(const CarPreset& car)
{
    return car.carSkins.empty() ? nullptr : car.carSkins.front().skinSprite;
}

} // namespace

// "Shockwave" becomes "Shockwave_Titles", and any other name gets "_Title". The parentheses
// matter: `+` binds tighter than `==` and `?:`, so without them the joined name would be what is
// compared.
std::string OpenedElementsInLeagueTab::BoosterTitleKey(const std::string& abilityName)
{
    return abilityName + (abilityName == "Shockwave" ? "_Titles" : "_Title");
}

// Needs a league that is not null. Both speeches are hidden for either kind of league; after that
// a boss league returns early and a normal one goes on to its track, cars and boosters.
void OpenedElementsInLeagueTab::SetOpenedElementsInLeagueTab(const std::shared_ptr<LeagueData>& leagueData)
{
    // Must come before the new entries are made, or the last league's cars and boosters would stay
    // beside them.
    Clear();
    Shown(header, true);
    Shown(bossLastSpechParent, false);
    Shown(bossBeatLSpechParent, false);
    if (leagueData->isBoss) {
        Shown(leagueOpenTargetView->GetObject(), false);
        Shown(notBossParaent, false);
        Shown(bossRaceParent, true);
        // Both the boss and his car may be absent, and the car is dereferenced below, so the two
        // are checked together.
        if (const auto& boss = leagueData->boss; boss && boss->bossCar) {
            if (const auto sprite = FirstSkin(*boss->bossCar))
                bossCarImage->SetSprite(sprite);
            SetCarOf(bossCarImage->GetObject(), boss->bossCar->CarID());
            bossCarName->SetText(boss->bossCar->CarName());
        }
        Shown(bossPrizeCarParent, true);
        return;
    }
    leagueOpenTargetView->SetActive(true);
    leagueOpenTargetView->SetLeagueOpenTargetView(*leagueData);
    // The key is the league's name with "_subText" added, looked up in the "Leagues" table.
    LocalizationController::GetTranslateText("Leagues", leagueData->LeagueName + "_subText",
                                             [this](const std::string& text) { leagueCloseRuzoveText->SetText(text); });
    // This does not touch the last-words container, which was already hidden above.
    CloseAllBossParent();
    Shown(notBossParaent, true);
    Shown(trackParent, true);
    // Just the first track is shown, and `front()` needs the list not to be empty.
    if (!leagueData->leagueTracks.empty()) {
        const TrackPreset& track = *leagueData->leagueTracks.front();
        if (track.TrackIcon())
            trackImage->SetSprite(track.TrackIcon());
        trackNameText->SetText(track.TrackName());
    }
    ShowCars(*leagueData);
    ShowBoosters(*leagueData);
}

// The matching cars are gathered before any entry is made, because both the row's visibility and
// the scale of each entry depend on how many there are.
void OpenedElementsInLeagueTab::ShowCars(const LeagueData& leagueData)
{
    std::vector<std::shared_ptr<CarPreset>> cars;
    for (const auto& car : GameData::AllAvailableCars())
        if (car->collectableLevel == leagueData.LeagueLevel && !car->bossCar && !car->isPlayerBossCar)
            cars.push_back(car);
    Shown(carsParentNotBoss, !cars.empty());
    for (const auto& car : cars) {
        const Ref<Object> entry = Instantiate(unclockedCarImage, carImageParent);
        const auto record = PlayerProfile::GetPlayerCarData(car->CarID());
        // The rarity in the player's own record wins over the preset's; a car without a record
        // falls back to the preset. The name and its backdrop both take their colour from this
        // value.
        const int rarity = record ? int(record->playerCarRaretiyValue()) : int(car->carRarity);
        const Color colour = GameData::GetCarRaretyColor(rarity);
        if (const Ref<Image> picture = Part<Image>(entry, "CarImage")) {
            if (const auto sprite = FirstSkin(*car))
                picture->SetSprite(sprite);
            if (record)
                picture->SetMaterial(CarCard::PictureMaterial(car, *record));
        }
        if (const Ref<Label> name = Part<Label>(entry, "CarName")) {
            name->SetText(car->CarName());
            // A colour channel of 0.5 is drawn at 0.6, so the name stands out from the backdrop,
            // which takes the plain colour.
            name->SetColor(
                Color{colour.r + NameLightening, colour.g + NameLightening, colour.b + NameLightening, colour.a + 1});
        }
        if (const Ref<Image> backdrop = Part<Image>(entry, "CarNameBG"))
            backdrop->SetColor(colour);
        SetCarOf(entry, car->CarID());
        // Exactly four cars are shrunk: at 0.85 they take the width of 3.4 full ones. Any other
        // count keeps the template's scale.
        if (cars.size() == 4)
            entry->SetLocalScale(FourCarsScale);
        entry->SetActive(true);
        // Listed so that Clear can find and destroy it; an entry left out would outlive its
        // league.
        elemets.push_back(entry);
    }
    Shown(noCars, false);
}

// Works as ShowCars does: gather the boosters of this level, show the containers if there are
// some, then copy one entry for each.
void OpenedElementsInLeagueTab::ShowBoosters(const LeagueData& leagueData)
{
    std::vector<std::shared_ptr<BoosterPreset>> boosters;
    for (const auto& booster : GameData::AllAbilities())
        if (booster->collectableLevel == leagueData.LeagueLevel)
            boosters.push_back(booster);
    Shown(boostersParentNotBoss, !boosters.empty());
    Shown(boosterContainer, !boosters.empty());
    for (const auto& booster : boosters) {
        const Ref<Object> entry = Instantiate(boosterImage, boosterImageParent);
        if (const Ref<Image> picture = Part<Image>(entry, "BoosterImage"); picture && booster->abilitySprite)
            picture->SetSprite(booster->abilitySprite);
        if (const Ref<Label> name = Part<Label>(entry, "BoosterName")) {
            // The untranslated name goes in first, so the label has a text until the translation
            // replaces it.
            name->SetText(booster->AbilityName);
            LocalizationController::GetTranslateText("Abilities", BoosterTitleKey(booster->AbilityName),
                                                     [name](const std::string& text) { name->SetText(text); });
        }
        entry->SetActive(true);
        elemets.push_back(entry);
    }
}

// Leaves copied entries in `elemets` and only hides their section; the next full fill destroys
// them. Without boss data the method stops once the containers are set.
void OpenedElementsInLeagueTab::SetBossLastSpech(const std::shared_ptr<LeagueData>& leagueData)
{
    Shown(bossBeatLSpechParent, false);
    Shown(header, false);
    Shown(leagueOpenTargetView->GetObject(), false);
    Shown(trackParent, false);
    Shown(bossRaceParent, false);
    Shown(notBossParaent, false);
    // The prize car of a boss browsed before would stand over the speech.
    Shown(bossPrizeCarParent, false);
    Shown(bossLastSpechParent, true);
    if (!leagueData->boss)
        return;
    if (const Ref<Image> head = Part<Image>(bossLastSpechParent, "bossImage"); head && leagueData->boss->headSprite)
        head->SetSprite(leagueData->boss->headSprite);
    // The speech key is the boss's name with "_BDQ"; the warning in SetBeatBefore uses "_BT".
    SpeechInto(bossLastSpechParent, leagueData->boss->bossName + "_BDQ");
}

// `leagueData` is the league whose boss speaks and must not be null. `beatMeLeague` is the one
// whose boss has to be beaten first; it may be null, and then the second picture is not changed.
void OpenedElementsInLeagueTab::SetBeatBefore(const std::shared_ptr<LeagueData>& leagueData,
                                              const std::shared_ptr<LeagueData>& beatMeLeague)
{
    Shown(header, false);
    Shown(trackParent, false);
    Shown(bossRaceParent, false);
    Shown(notBossParaent, false);
    // A beaten boss browsed before leaves his last words and prize car behind otherwise.
    Shown(bossLastSpechParent, false);
    Shown(bossPrizeCarParent, false);
    Shown(bossBeatLSpechParent, true);
    if (leagueData->boss) {
        if (const Ref<Image> head = Part<Image>(bossBeatLSpechParent, "bossImage");
            head && leagueData->boss->headSprite)
            head->SetSprite(leagueData->boss->headSprite);
        SpeechInto(bossBeatLSpechParent, leagueData->boss->bossName + "_BT");
    }
    if (beatMeLeague && beatMeLeague->boss)
        if (const Ref<Image> other = Part<Image>(bossBeatLSpechParent, "beatBossImage");
            other && beatMeLeague->boss->bossSprite)
            other->SetSprite(beatMeLeague->boss->bossSprite);
    Shown(leagueOpenTargetView->GetObject(), false);
}

// The view is filled with this league before it animates, so the animation does not run over
// another league's targets. `finished` is handed on to the view and not called here.
void OpenedElementsInLeagueTab::MakeLeagueMissionCompletedAnim(const std::shared_ptr<LeagueData>& selectedLeague,
                                                               std::function<void()> finished)
{
    leagueOpenTargetView->SetActive(true);
    leagueOpenTargetView->SetLeagueOpenTargetView(*selectedLeague);
    leagueOpenTargetView->MakeCompletedAnimation(std::move(finished));
}

// Leaves out the last-words container, so a caller that wants the whole boss side gone must hide
// that one too.
void OpenedElementsInLeagueTab::CloseAllBossParent()
{
    Shown(bossBeatLSpechParent, false);
    Shown(bossRaceParent, false);
    Shown(bossPrizeCarParent, false);
}

// Entries that are already empty are skipped. Emptying the list afterwards makes a second call
// harmless, as no destroyed entry is left in it.
void OpenedElementsInLeagueTab::Clear()
{
    for (const Ref<Object>& entry : elemets)
        if (entry)
            Destroy(entry);
    elemets.clear();
}
