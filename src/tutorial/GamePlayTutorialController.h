#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "tutorial/TutorialMessageBoxes.h"

#include <memory>
#include <string>

class CarAbilityController;
class CarController;
class CustomAbilityView;
class GameUiController;
class RaceEntity;
class TutorialHand;
class GameController;

/// The lessons of the race after the tutorial, in its race interface scene. While that race runs, it opens the choice
/// of view, keeps the rage meter hidden and empty until the first turbo has ended, and teaches the perfect launch, a
/// lane change and a car slam one after the other. The scripted booster plans and the departure lesson live here too;
/// nothing in the game starts them yet.
///
/// A lesson stops the game with the time scale at 0 and the master volume at 0, and sets both back to 1 when it ends.
class GamePlayTutorialController : public Component {
    COMPONENT(GamePlayTutorialController, Component)

public:
    static constexpr char TutorialStartState[] = "TUTURIAL START";
    /// The text table of the swipe labels.
    static constexpr char TextTable[] = "RegimeScene";
    static constexpr char FirstSwipeText[] = "NewSwipeTuto_1";
    static constexpr char SlamSwipeText[] = "NewSwipeTuto_2";

    static std::shared_ptr<::RaceEntity> RaceEntity();
    static Ref<::GameController> GameController();

    void OnUISceneLoaded();
    void OnTurboFinish();
    void OnTransparencyStatusChanged(Ref<CarController> car, bool status);
    void OnStrafeLeft();
    void OnStrafeRight();

    /// The first of the three lessons; each starts the next.
    void StartTurboLaunchCoroutine();
    void OnPressedContiuneTutorial();
    /// Ends the race at once, with the rewards of a won race booked for the menu.
    void OnPressedSkipRaceButton();
    void GiveToPlayerAfterTutorialCompleted();
    void OnPressedScreenTouch();
    void StartGamePlayTutorial();
    void PauseGame(bool gameState);
    void SetOldTimeScale(bool gameState, float tmeScale);
    /// Whether the chase camera looks the way the player's car drives.
    bool CameraFacingCarDirection() const;
    void OnButtonPressed(bool& pressed) { pressed = true; }
    void OnAbilityClicked(Ref<CustomAbilityView>) {}

    // Built whole for a later race to start: the booster plans that stop, or not, at each of the player's sleep,
    // slick and turbo boosters, and the lesson on the start's power bar.
    Routine StartGamePlayCoroutine();
    Routine StartGamePlayCoroutineDontStopAndDontShowMessageBoxes();
    Routine TouchDepartureCorotuine();
    /// Calls back after `time` seconds of real time.
    Routine HandWaitCoroutine(float time, Action completed);
    /// Counts down in real time, then waits for input.
    Routine DelayUnscaledTimeCoroutine(float delay);

    Prefab<TutorialHand> handPrefab;
    Prefab<> cameraViewPopup;
    Prefab<> swipeLeftArrow;
    Prefab<> swipeRightArrow;
    Prefab<> swipeEitherArrow;
    Prefab<> swipeLabel;

    std::string TUTORIALSTATE;
    bool skip = false;
    bool waitForInput = false;
    Ref<::TutorialMessageBoxes> TutorialMessageBoxes;
    bool touchDepartureCoroutineCompleted = false;
    bool currentStateOfPause = false;
    int touchCount = 0;
    bool cliked = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Routine TurboLaunchLesson();
    Routine SwipeLesson();
    Routine CarSlamLesson();
    /// Whether something other than the player's own car lies alongside it, on the cars' layer.
    bool SomethingAlongside() const;
    Routine NoControllerWarning();
    Routine CountTutorialSeconds();
    /// Shows an arrow and its label under the race interface's canvas, and waits for the lane change it asks for.
    Routine AwaitLaneChange(Prefab<> arrow, std::string textKey);
    Routine BoosterPlan(bool stopping);
    Routine TeachBooster(Ref<CustomAbilityView> view, std::shared_ptr<Ref<Object>> hand, std::string step,
                         bool stopping);
    void RemoveHandOnRelease(const Ref<CustomAbilityView>& view, std::shared_ptr<Ref<Object>> hand, bool blocker);
    Routine PointAtResultNext(Ref<GameUiController> ui);
    Routine LookAtARival(bool stopping);
    Routine TeachTurbo(Ref<CustomAbilityView> turbo, std::shared_ptr<Ref<Object>> hand, bool stopping);
    /// Raises the button over the dimmed race, readies it and points a new hand at it.
    Ref<Object> ShowBooster(const Ref<CustomAbilityView>& view, const std::string& step, bool hearPress);
    /// A new hand under the canvas of the result panel, hidden.
    Ref<Object> MakeHand();
    /// The touch handler of the booster plans.
    void HandlePlayerTouch();
    void Subscribe();
    void Unsubscribe();
    Ref<Object> CanvasRoot() const;

    Ref<CarAbilityController> turboSource;
    bool subscribed = false;
    bool tutorialSecondsCounting = false;
    bool _swiped = false;
    bool _waitingForSwipeLeft = false;
    bool _waitingForSwipeRight = false;
    bool _waitingForSwipeEither = false;
    bool _playerCarIsInGhostMode = false;
};
