#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class AudioSource;
class Image;
class Label;
struct Racer;

/// One racer's line on a league race's result: place badge, flag, name, the run's total and this race's time, and
/// once the run is over its coins and stars.
class EndGameResultRacerRibbon : public Component {
    COMPONENT(EndGameResultRacerRibbon, Component)

public:
    /// The player's line stands out in green.
    static constexpr Color PlayerColor{0.5622f, 0.8962f, 0.6056f, 1};

    void SetStars(int count);
    /// Counts the coin label up by `extraCoin` in a second, once the run's coins stand in it.
    void MakeCoinCrossAnimation(int extraCoin);
    /// Only the badge of `place`, from 1.
    void ShowPlace(int place);
    /// Counts the coins of the run's place into the label, then lets the combo's count follow.
    void CountInCoins(int coins);
    /// The car-info button: asks the result screen to show this racer's car.
    void OnPressedCarInfo();

    Ref<Image> flagImage;
    Ref<Label> raceNameText;
    Ref<Image> ribbonBG;
    Ref<Label> orderText;
    std::vector<Ref<Object>> poleImages;
    Ref<Label> raceXpText;
    Ref<Label> gainedXpText;
    Ref<Label> coinText;
    Ref<Object> reward;
    Prefab<Image> starImagePrefab;
    Ref<Object> starsParent;
    std::vector<Ref<Image>> starImages;
    Ref<Image> coinImageOfRibbon;
    Ref<Label> coinCrossText;
    /// Ticks while coins are counted in.
    Ref<AudioSource> coinSound;
    /// Lights the player's line.
    Ref<Object> playerHighlight;
    /// Set once the coins of the run's place have been written; the combo's count waits for it.
    bool completedAnimiationText = false;

    /// Who the line is for.
    std::shared_ptr<Racer> racer;

private:
    Routine MakeCoinAnim(int extraCoin);
};
