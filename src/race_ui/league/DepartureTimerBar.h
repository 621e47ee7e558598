#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class Button;
class CarAbilityController;
class Image;
class Label;
class Slider;
class TweenAnimation;

/// The strip of a league race's start: a power bar that follows the engine's revs while the car stands on the line,
/// and the perfect-launch button, which spends one perfect launch for a launch boost. The countdown fills the button,
/// so that it is ready 2.5 s after the countdown began.
class DepartureTimerBar : public Component {
    COMPONENT(DepartureTimerBar, Component)

public:
    /// Whether the perfect-launch lesson has been shown.
    static bool IsPerfectLaunchShowed();
    static void SetIsPerfectLaunchShowed(bool showed);

    /// "∞" while perfect launches are unlimited.
    void SetPerfectLaunchText(int amount, bool makeAnimation = false);
    /// Readies the button over the countdown, when the player has a perfect launch to spend.
    void PerfectLaunchFill();
    void OnPressedDepartureButton();
    /// Stops the bar and shows the launch message.
    void SetLaunchText();
    /// Revs the player's car on the line until the bar is stopped.
    void StartWithPerfectLaunch();
    void ActivatePerfectButton() { perfectActive = true; }
    void HandlePerfectLaunchTimeStarted(Ref<CarAbilityController> controller);
    void HandlePerfectLauncTimeFinished(Ref<CarAbilityController> controller);

    bool IsPerfectActive() const { return perfectActive; }
    bool IsStopped() const { return stop; }

    Ref<Slider> PowerBarMask;
    Ref<Object> departureTutorialHand;
    Ref<Button> BasicButton;
    Ref<Label> departureInfoText;
    Ref<Label> perfectLaunchAmountText;
    Ref<Label> departureInfoTime;
    Ref<Label> goText;
    Ref<Label> perfectNoText;
    Ref<Label> perfectNoReadyText;
    Ref<Image> perfectLaunchImage;
    Ref<Image> perfectLaunchImageBG;
    Ref<Image> perfectLaunchFire;
    Ref<Image> perfectLaunchMainBG;
    Color bgActiveColor{1, 1, 1, 1};
    Color bgDeactiveColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Object> toolTipButton;
    Ref<Label> toolTipText;
    Ref<Object> perfectLaunctButtonParent;
    Ref<Button> perfectLauncStartButton;

    /// The throttle that the bar feeds while the car revs.
    float speedOfDepartureBar = 0;
    /// Seconds over which the button fills.
    float AnimationDuration = 3;

private:
    void OnStart() override;
    Routine Rev();
    static bool HasStock();
    static void Replay(const Ref<Label>& text);

    bool stop = false;
    bool powerIsIncreasing = false;
    bool PowerBarON = false;
    bool pressing = false;
    bool perfectActive = false;
    float currentVertical = 0;
    float currentPowerBarValue = 0;
    bool revving = false;
};
