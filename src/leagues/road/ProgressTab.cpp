/*
 * Builds a level's card from its progress data. InitProgressTab writes the level's name and gives
 * each list of ids to its group; the group looks the ids up in GameData, and MakeCard
 * instantiates, fills and shows a card for each one found. Ids without a preset are passed over in
 * silence, so a group can be visible with fewer cards than its list has entries, or with none.
 */
#include "leagues/road/ProgressTab.h"

#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/GameProgress.h"
#include "data/racing/TrackPreset.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/league/LeagueRarityColors.h"

#include <algorithm>

REFLECT(UnlockedTrack, FIELDS(trackNameText, trackImage, aboutTrack))
REFLECT(UnlockedBooster, FIELDS(boosterName, boosterImage, aboutBooster), HANDLERS(OnPressedUnlockedBooster))
REFLECT(UnlockedCar, FIELDS(carNameText, carImage, carRarityImage, carRarity), HANDLERS(OnPressedUnlockedCar))
REFLECT(UnlockedBoss, FIELDS(boossName, boossImage, bossRarityImage, bossRarityText))
REFLECT(ProgressUnLockedElementTrack, FIELDS(UnlockedTrackPrefab, trackParent))
REFLECT(ProgressUnlockedElementBooster, FIELDS(boosterParent, unlockedBoosterPrefab))
REFLECT(ProgressUnlockedElementCar, FIELDS(UnlockedCarPrefab, unlockedsParent))
REFLECT(ProgressUnlockedElementBoss, FIELDS(unlockedBossPrefab, unlockedParent))
REFLECT(ProgressTab, FIELDS(levelnameText, ProgressUnlockedElementBooster, ProgressUnlockedElementCar,
                            ProgressUnLockedElementTrack, ProgressUnlockedElementBoss))

namespace {

// Null for a car without skins, which still gets its card, with name and rarity.
std::shared_ptr<Sprite> FirstSkin(const CarPreset& car)
{
    return car.carSkins.empty() ? nullptr : car.carSkins.front().skinSprite;
}

/// A card of one known entry, under the group's parent; an unknown id makes none.
template <class Card, class Preset>
Ref<Card> MakeCard(const Prefab<Card>& prefab, const Ref<Object>& parent, const std::shared_ptr<Preset>& preset,
                   void (Card::*fill)(const Preset&))
{
    // Tested before the prefab is instantiated, so no unfilled card is left under the parent.
    if (!preset)
        return nullptr;
    const Ref<Card> card = Instantiate(prefab, parent);
    ((*card).*fill)(*preset);
    // Comes after the fill, so a card whose prefab is inactive first appears with its content in
    // place.
    card->SetActive(true);
    return card;
}

// The name must match m_TrackName exactly, case included. What is returned is a shared pointer of
// its own, so it stays good when the local list is gone.
std::shared_ptr<TrackPreset> FindTrack(const std::string& name)
{
    const auto tracks = GameData::AllTracks();
    const auto found = std::ranges::find(tracks, name, &TrackPreset::m_TrackName);
    return found == tracks.end() ? nullptr : *found;
}

} // namespace

void UnlockedTrack::SetUnlockedTrack(const TrackPreset& track)
{
    trackNameText->SetText(track.m_TrackName);
    trackImage->SetSprite(track.m_TrackIcon);
    // The same text for each track, while a booster's description comes from its preset.
    aboutTrack->SetText("About Track");
}

void UnlockedBooster::SetUnlockedBooster(const BoosterPreset& booster)
{
    // Copied, so the card still knows its booster when the preset reference is gone.
    boosterid = booster.AbilityId;
    boosterName->SetText(booster.AbilityName);
    boosterImage->SetSprite(booster.abilitySprite);
    aboutBooster->SetText(booster.aboutAbility);
}

void UnlockedCar::SetUnlockedCar(const CarPreset& car)
{
    carid = car.m_CarId;
    carImage->SetSprite(FirstSkin(car));
    carNameText->SetText(car.m_carName);
    carRarity->SetText(EnumName(car.carRarity));
    // The rarity's number picks the colour, so a change in the order of the CarRarity values also
    // changes the colours, here and on the boss card.
    carRarityImage->SetColor(LeagueRarityColor(int(car.carRarity)));
}

// A boss is an ordinary car preset on a card of its own; unlike UnlockedCar, the card keeps no id.
void UnlockedBoss::SetUnlockedBoss(const CarPreset& car)
{
    boossName->SetText(car.m_carName);
    boossImage->SetSprite(FirstSkin(car));
    bossRarityImage->SetColor(LeagueRarityColor(int(car.carRarity)));
    bossRarityText->SetText(EnumName(car.carRarity));
}

void ProgressUnLockedElementTrack::Set(const std::vector<std::string>& openedTracks)
{
    // Three names of which one is unknown give two stored cards; a name listed twice gives two
    // cards.
    for (const std::string& name : openedTracks)
        if (const auto card =
                MakeCard(UnlockedTrackPrefab, trackParent, FindTrack(name), &UnlockedTrack::SetUnlockedTrack))
            unlockedTracks.push_back(card);
}

void ProgressUnlockedElementBooster::Set(const std::vector<std::string>& openedBoosters)
{
    for (const std::string& id : openedBoosters)
        if (const auto card = MakeCard(unlockedBoosterPrefab, boosterParent, GameData::FindBooster(id),
                                       &UnlockedBooster::SetUnlockedBooster))
            unlockedBoosters.push_back(card);
}

void ProgressUnlockedElementCar::Set(const std::vector<std::string>& openedCars)
{
    // The returned reference is dropped, unlike in the other groups; the card is reached through
    // unlockedsParent.
    for (const std::string& id : openedCars)
        MakeCard(UnlockedCarPrefab, unlockedsParent, GameData::FindCar(id), &UnlockedCar::SetUnlockedCar);
}

void ProgressUnlockedElementBoss::Set(const std::vector<std::string>& openedBoss)
{
    // Boss ids are looked up among the cars, so an id without a car preset makes no card.
    for (const std::string& id : openedBoss)
        if (const auto card =
                MakeCard(unlockedBossPrefab, unlockedParent, GameData::FindCar(id), &UnlockedBoss::SetUnlockedBoss))
            unlockedBosses.push_back(card);
}

void ProgressTab::InitProgressTab(const ProgressData& progressData)
{
    levelnameText->SetText(progressData.LevelName);
    // A generic lambda, because the four groups are separate classes that share just the form of
    // Set. An empty list hides the group and skips Set; a filled one shows the group before its
    // cards are made.
    const auto group = [](const auto& view, const std::vector<std::string>& list) {
        view->SetActive(!list.empty());
        if (!list.empty())
            view->Set(list);
    };
    group(ProgressUnLockedElementTrack, progressData.OpenedTracks);
    group(ProgressUnlockedElementBooster, progressData.OpenedBoosters);
    group(ProgressUnlockedElementCar, progressData.OpenedCars);
    group(ProgressUnlockedElementBoss, progressData.bossCarsToUncloks);
}
