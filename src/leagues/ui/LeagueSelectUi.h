#pragma once

#include "data/cars/CarEnums.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Button;
class Image;
class Label;
class Material;
struct LeagueData;

/// One league's card: its name, level, fee and first prize, its picture, and a padlock while it is closed. A boss
/// league's card shows the boss, the boss's car and the diamonds it costs, and is struck off once the boss is beaten.
class LeagueSelectUi : public Component {
    COMPONENT(LeagueSelectUi, Component)

public:
    // The unlock animation, in seconds.
    static constexpr float UnlockWait = 1;
    static constexpr float ShakeTime = 0.5f;
    /// Enough of a shake to be seen on a phone.
    static constexpr float PadlockShakeDegrees = 15;
    static constexpr float AfterShakeWait = 2;
    static constexpr float ShadeFadeTime = 1.5f;
    static constexpr float PadlockFlightTime = 0.5f;
    /// The open padlock flies to this point of the menu's world, then drops out of sight.
    static constexpr float PadlockFlightX = 1;
    static constexpr float PadlockFlightY = 1;
    static constexpr float PadlockDropY = -25;
    static constexpr float BlockerWait = 1;

    /// Fills the card; `write` shows the need-to-pass label.
    void SetLegue(std::shared_ptr<::LeagueData> leagueData, bool write);
    void SetLockedState(bool isLocked);
    void SetColors(const ::LeagueData& leagueData);
    /// Struck off: the boss is beaten.
    void SetAsBossCompleted();
    void SetCarTypePos();
    bool IsLocked() const { return isLocked; }
    void SetAsSelected() {}
    void SetAsNotSelected() {}
    /// The card unlocks before the player's eyes; `completed` runs as it opens, `closeAnimationBlocker` a second
    /// later.
    void MakeUnLockedAnimation(std::function<void()> completed, std::function<void()> closeAnimationBlocker);
    bool IsAnimating() const { return animating; }

    Ref<Label> leagueNameText;
    Ref<Label> leagueFeeText;
    Ref<Label> leaguePrizeText;
    Ref<Label> needToPass;
    Ref<Label> leagueLevelText;
    Ref<Label> reachLevelText;
    Ref<Image> portrait;
    Ref<Image> mainBg;
    Ref<Object> lockImage;
    Ref<Object> lockBgImage;
    /// The card's press area, there only while the card is open.
    Ref<Object> button;
    /// One icon for each car type, in the order of `carTypeIconTypes`.
    std::vector<Ref<Object>> carTypeIcons;
    std::vector<CarType> carTypeIconTypes;
    Ref<Button> selectButton;
    /// The race set-up's own race button, which the card holds back while it unlocks.
    Ref<Button> raceButton;
    /// A closed card's background takes this tint, and this look when it has one.
    Color lockedColor{0.35f, 0.38f, 0.46f, 1};
    std::shared_ptr<Material> lockedMaterial;
    /// The open padlock that the unlock animation throws away.
    Ref<Object> unlockImage;
    Ref<Object> prizeCollectedImage;
    Ref<Object> defeatParent;
    /// The row of car-type icons.
    Ref<Object> carTypeSprites;

    // A boss league's card.
    Ref<Label> bossName;
    Ref<Label> carName;
    Ref<Label> age;
    Ref<Label> personality;
    Ref<Label> from;
    Ref<Image> bossCharacterImage;
    Ref<Image> bossCarImage;
    Ref<Image> bossCarBg;

    bool isBoss = false;
    std::shared_ptr<::LeagueData> LeagueData;

private:
    void SetBossLegue(const ::LeagueData& leagueData);
    Routine MakeAnimation(std::function<void()> completed, std::function<void()> closeAnimationBlocker);
    void ThrowPadlock();

    bool isLocked = false;
    bool animating = false;
    /// The dark layer's colour, given back once its fade has ended.
    std::optional<Color> shadeColor;
};
