#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"

#include <string>
#include <vector>

class AudioSource;
class Button;
class Image;
class Label;

/// What a reveal view shares: the name in upper case ("İ" as a plain "I"), the car classes' icons, and the home car
/// hidden while a car is revealed.
namespace CarReveal {
std::string UpperName(const std::string& name);
/// Shows the icon of each class the car has, in the order Street, Offroad, Drift, Race.
void ShowCarTypes(const std::vector<Ref<Image>>& icons, const std::string& carId);
/// The home carousel's car and podium.
void ShowHomeCar(bool shown);
/// The lock shakes, opens and flies off; then `then` runs.
Tween OpenLock(Component& owner, const Ref<Image>& lockImage, const Ref<Image>& unlockImage, Action then);
} // namespace CarReveal

/// A car that has just come into the player's garage: its name, rarity and stats revealed in turn, then the done
/// button.
class HaveNewCarMessageBox : public Component, public PointerClickHandler {
    COMPONENT(HaveNewCarMessageBox, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/HaveNewCarMessageBox";
    /// From being shown to the done button, when no guide comes first.
    static constexpr float DoneButtonAfter = 1.5f + 0.25f + 1 + 2;

    void SetHaveNewCarMessageBox(const std::string& carId);
    void OnPressedOk();
    void TogglePerkBaloon();
    void OnPointerClick(const PointerEvent&) override {}

    Ref<Object> lootDoneButton, tutorialHand;
    Ref<AudioSource> soundTwo, soundFour;
    Ref<Label> carNameText, carRarityText, speedText, accText, handlingText;
    Ref<Image> carRarityImage, carImage, speedTab, accelerationTab, handlingTab;
    std::vector<Ref<Image>> carTypesPair;
    Ref<Object> perkInfoBaloon;
    Ref<Image> perkIcon, perkMainIcon;
    Ref<Label> perkInfoText;
    bool passAnimations = false;
    bool dontShowTutorial = false;
    std::string newCarId;

private:
    void OnEnable() override;
    Routine Reveal();
    Wait Pause(float seconds);
    void ShowStats();
    void DoneButtonStep();
};

/// A car that a level has unlocked: its padlock opens, the car comes out of the dark, then OK.
class UnLockedCarMessageView : public Component, public PointerClickHandler {
    COMPONENT(UnLockedCarMessageView, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/UnLockedCarMessageView";

    void SetUnLockedCarView(const std::string& carId);
    void CloseButtons() { notActiveButton = true; }
    void OpenButtons();
    void OnPressedOk();
    void OnPressedPerKInfo();
    void OnPointerClick(const PointerEvent&) override { OnPressedOk(); }

    Ref<Label> carSpeedText, carAccelerationText, carHandlingText, nameText, perkInfo;
    Ref<Image> speedSlider, accelerationSlider, handlingSlider;
    Ref<Image> lockImage, unlockImage, carInfoImage, perkImage, perkInfoImage;
    Ref<Object> okButton, perkInfoBalon;
    std::vector<Ref<Image>> carTypesPair;

private:
    void OnEnable() override;
    void Continue();

    std::string carId;
    bool notActiveButton = false;
    bool closed = false;
};

/// A booster that a level has unlocked: the padlock opens, the booster lights up with its preview behind it, then its
/// values and OK.
class BoosterUnLockedMessageView : public Component, public PointerClickHandler {
    COMPONENT(BoosterUnLockedMessageView, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/BoosterMessageBox";
    static std::string VideoPath(const std::string& abilityName);

    void SetBoosterUnlocked(const std::string& boosterId);
    void OnPressedOk();
    void OnPointerClick(const PointerEvent&) override {}

    Ref<Object> okButton;
    Ref<AudioSource> boosterSource;
    Ref<Image> boosterInfoImage, lockImage, unlockImage;
    Ref<Label> coolDownText, effectText, durationText, durationOppponentText, lenghtText, typeText, aboutText,
        boosterName, boosterDeafultAmountText;
    /// Where the booster's preview plays.
    Ref<Object> boosterVideoPlayer;

private:
    void Continue();

    std::string boosterId;
};
