/*
 * Declares a level's card in two layers: small cards that are each filled from one preset, and
 * groups that each hold a prefab, a parent and a Set taking a list of ids or names. ProgressTab
 * ties one group of each kind together and fills them all from one ProgressData. The data is read
 * during that call; later changes to it do not reach the cards.
 */
#pragma once

#include "engine/scene/Template.h"

#include <vector>

// Declarations are enough here, since these types are used by reference or through Ref;
// ProgressTab.cpp includes the full ones.
class Image;
class Label;
struct BoosterPreset;
struct CarPreset;
struct ProgressData;
struct TrackPreset;

// A level's card for a list of what each level opens: its name, and its tracks, boosters, cars and boss cars as rows
// of small cards. No screen lists these cards yet.

class UnlockedTrack : public Component {
    COMPONENT(UnlockedTrack, Component)

public:
    void SetUnlockedTrack(const TrackPreset& trackPreset);

    Ref<Label> trackNameText;
    Ref<Image> trackImage;
    Ref<Label> aboutTrack;
};

class UnlockedBooster : public Component {
    COMPONENT(UnlockedBooster, Component)

public:
    void SetUnlockedBooster(const BoosterPreset& boosterPreset);
    void OnPressedUnlockedBooster() {}

    Event<std::string> PressedUnlockedBooster;
    Ref<Label> boosterName;
    Ref<Image> boosterImage;
    Ref<Label> aboutBooster;
    // Set from the preset when the card is filled, and so not among the class's reflected fields.
    std::string boosterid;
};

class UnlockedCar : public Component {
    COMPONENT(UnlockedCar, Component)

public:
    void SetUnlockedCar(const CarPreset& carPreset);
    void OnPressedUnlockedCar() {}

    Ref<Label> carNameText;
    Ref<Image> carImage;
    Ref<Image> carRarityImage;
    Ref<Label> carRarity;
    // Like boosterid, written during the fill and not reflected.
    std::string carid;
};

class UnlockedBoss : public Component {
    COMPONENT(UnlockedBoss, Component)

public:
    void SetUnlockedBoss(const CarPreset& carPreset);

    Ref<Label> boossName;
    Ref<Image> boossImage;
    Ref<Image> bossRarityImage;
    Ref<Label> bossRarityText;
};

class ProgressUnLockedElementTrack : public Component {
    COMPONENT(ProgressUnLockedElementTrack, Component)

public:
    /// Adds a card for each known track; cards made before stay.
    void Set(const std::vector<std::string>& openedTracks);

    Prefab<UnlockedTrack> UnlockedTrackPrefab;
    // The cards in the order of the list, without the unknown names; it grows with each Set.
    std::vector<Ref<UnlockedTrack>> unlockedTracks;
    Ref<Object> trackParent;
};

class ProgressUnlockedElementBooster : public Component {
    COMPONENT(ProgressUnlockedElementBooster, Component)

public:
    // Adds to the cards already there, as the track group does.
    void Set(const std::vector<std::string>& openedBoosters);

    Ref<Object> boosterParent;
    Prefab<UnlockedBooster> unlockedBoosterPrefab;
    std::vector<Ref<UnlockedBooster>> unlockedBoosters;
};

class ProgressUnlockedElementCar : public Component {
    COMPONENT(ProgressUnlockedElementCar, Component)

public:
    void Set(const std::vector<std::string>& openedCars);

    Prefab<UnlockedCar> UnlockedCarPrefab;
    Ref<Object> unlockedsParent;
    /// Never filled.
    std::vector<Ref<UnlockedCar>> unlockedCars;
};

class ProgressUnlockedElementBoss : public Component {
    COMPONENT(ProgressUnlockedElementBoss, Component)

public:
    // Takes car ids, since bosses are car presets.
    void Set(const std::vector<std::string>& openedBoss);

    Prefab<UnlockedBoss> unlockedBossPrefab;
    Ref<Object> unlockedParent;
    std::vector<Ref<UnlockedBoss>> unlockedBosses;
};

class ProgressTab : public Component {
    COMPONENT(ProgressTab, Component)

public:
    // Call it once for a card: a second call replaces the name, but its small cards join those of
    // the first.
    void InitProgressTab(const ProgressData& progressData);

    Ref<Label> levelnameText;
    // The leading :: is needed because the member has the same name as its class and would hide it
    // in here.
    Ref<::ProgressUnlockedElementBooster> ProgressUnlockedElementBooster;
    Ref<::ProgressUnlockedElementCar> ProgressUnlockedElementCar;
    Ref<::ProgressUnLockedElementTrack> ProgressUnLockedElementTrack;
    Ref<::ProgressUnlockedElementBoss> ProgressUnlockedElementBoss;
};
