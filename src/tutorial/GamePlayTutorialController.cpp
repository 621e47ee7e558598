/*
 * Runs the lessons as a chain of routines: the launch lesson awaits the swipe lesson, which awaits
 * the slam lesson, so each begins only after the one before has let the race go on. Routines and
 * event handlers meet in plain fields: a lane lesson sets a waiting flag, a strafe handler answers
 * it by setting _swiped, and the routine polls for that. The rage meter is held back when the
 * interface scene loads and freed by the turbo's end. The skip button books rewards and leaves the
 * race, while the no-controller warning does its own pausing and resuming.
 */
#include "tutorial/GamePlayTutorialController.h"

#include "abilities/CarAbilityController.h"
#include "abilities/rage/RageObserver.h"
#include "core/components/MouseOnGameObjectsCheckher.h"
#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/racing/RegimeSettings.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/loading/LoadingScreenUI.h"
#include "menu/loading/QuitGamePopup.h"
#include "race/entity/PositioningCar.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceInfo.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/Racer.h"
#include "race_ui/GameUiController.h"
#include "race_ui/league/DepartureTimerBar.h"
#include "race_ui/messages/MessageBoxesAnim.h"
#include "tutorial/TutorialMessageBoxes.h"
#include "tutorial/hand/TutorialHand.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/driving/CarStrafing.h"
#include "vehicles/driving/CarTransparentMaker.h"
#include "vehicles/physics/CarController.h"

REFLECT(GamePlayTutorialController,
        FIELDS(cameraViewPopup, swipeLeftArrow, swipeRightArrow, swipeEitherArrow, swipeLabel), OPTIONAL(handPrefab),
        HANDLERS(OnPressedScreenTouch, StartGamePlayTutorial, OnPressedContiuneTutorial, OnPressedSkipRaceButton))

namespace {

// Each delay is waited out before its own lesson stops the race, and the later two start counting
// only after the lesson before has released it.
constexpr float TurboLessonDelay = 2.5f;
constexpr float SwipeLessonDelay = 1;
constexpr float SlamLessonDelay = 2;
/// The turbo box's perfect-launch image is drawn above the dimmed race, and back among the race's own layers after.
constexpr int RaisedLaunchOrder = 8;
constexpr int LoweredLaunchOrder = 1;
// Above RaisedLaunchOrder, 200 against 8, so the warning also covers a launch image that a lesson
// has lifted.
constexpr int WarningOrder = 200;

/// The slam rays: from beside the player's car, a little up and behind it, across the road, on the cars' layer.
constexpr Vec3 RightRayOffset{2, 1, -3};
constexpr Vec3 LeftRayOffset{-2, 1, -3};
constexpr float SlamRayLength = 8;
constexpr float SlamRayRadius = 0.05f;

/// What a skipped race pays, as though it had been won.
constexpr int SkipCoins = 500;
constexpr int SkipXp = 35;
constexpr int SkipStars = 3;

// Writes fixed values instead of restoring saved ones: releasing gives scale 1 and volume 1
// whatever was set before the stop.
void Stop(bool stopped)
{
    Time::SetScale(stopped ? 0 : 1);
    AudioListener::SetVolume(stopped ? 0 : 1);
}

// Uses the canvas the object already has, if any, so raising it again changes the order without
// adding a second one. The canvas is returned so that the caller can lower it later.
Ref<Canvas> Raise(const Ref<Object>& object, int order)
{
    const Ref<Canvas> layer = object->GetOrAddComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = order;
    return layer;
}

} // namespace

std::shared_ptr<RaceEntity> GamePlayTutorialController::RaceEntity()
{
    return ::GameController::RaceEntity;
}

Ref<::GameController> GamePlayTutorialController::GameController()
{
    // The leading :: is needed, because inside this class the bare name means this method and not
    // the race's class.
    return ::GameController::Instance();
}

void GamePlayTutorialController::OnEnable()
{
    if (::GameController::IsRaceAfterTutorial)
        Subscribe();
}

void GamePlayTutorialController::OnDisable()
{
    Unsubscribe();
}

void GamePlayTutorialController::Subscribe()
{
    // std::exchange sets the flag and hands back its old value, so a second call returns before
    // any handler is added twice.
    if (std::exchange(subscribed, true))
        return;
    LoadingScreenUI::UISceneLoaded.Add(this, &GamePlayTutorialController::OnUISceneLoaded);
    CarTransparentMaker::TransparencyStatusChanged.Add(this, &GamePlayTutorialController::OnTransparencyStatusChanged);
    CarStrafing::StrafeLeft.Add(this, &GamePlayTutorialController::OnStrafeLeft);
    CarStrafing::StrafeRight.Add(this, &GamePlayTutorialController::OnStrafeRight);
}

// Whatever subscribed them, and whether or not the race is still the one after the tutorial.
void GamePlayTutorialController::Unsubscribe()
{
    // Cleared so that the next enable can subscribe again; left true, it would make Subscribe
    // return early.
    subscribed = false;
    LoadingScreenUI::UISceneLoaded.RemoveAll(this);
    CarTransparentMaker::TransparencyStatusChanged.RemoveAll(this);
    CarStrafing::StrafeLeft.RemoveAll(this);
    CarStrafing::StrafeRight.RemoveAll(this);
    if (turboSource)
        turboSource->OnTurboFinish.RemoveAll(this);
}

Ref<Object> GamePlayTutorialController::CanvasRoot() const
{
    const Ref<GameUiController> ui = GameUiController::Instance();
    return ui->RegimeCanvasTransform ? ui->RegimeCanvasTransform : Ref<Object>(ui->GetObject());
}

void GamePlayTutorialController::OnUISceneLoaded()
{
    // Asked again here because OnPressedSkipRaceButton can clear the flag after OnEnable has
    // subscribed.
    if (!::GameController::IsRaceAfterTutorial)
        return;
    const Ref<GameUiController> ui = GameUiController::Instance();
    Instantiate(cameraViewPopup, CanvasRoot())->SetActive(true);
    if (ui->RageView)
        ui->RageView->SetActive(false);

    const Ref<CarController> car = ::GameController::PlayerCar();
    // Leaving here skips only the work on the meter: the view popup is already open and the rage
    // view already hidden.
    if (!car || !car->CarAbilityController())
        return;
    // Kept in a field so that OnTurboFinish reaches the same meter and Unsubscribe takes its
    // handler off the same object.
    turboSource = car->CarAbilityController();
    if (const Ref<RageObserver> rage = turboSource->rageObserver) {
        if (rage->rageInitiliazed) {
            rage->CanIncreaseRage = false;
        } else {
            // In place of the meter's own start, which would show the rage view.
            rage->OnRageInitiliazed.Clear();
            rage->OnRageInitiliazed.Add(this, [](Ref<RageObserver> observer) {
                observer->CanIncreaseRage = false;
                // The interface is looked up when the event fires and not captured beforehand, so
                // nothing is touched if it is gone by then.
                if (const Ref<GameUiController> view = GameUiController::Instance(); view && view->RageView)
                    view->RageView->SetActive(false);
            });
        }
    }
    turboSource->OnTurboFinish.Add(this, &GamePlayTutorialController::OnTurboFinish);
}

// Undoes both halves of what OnUISceneLoaded did, showing the view and letting the meter fill. A
// later turbo sets the same values again.
void GamePlayTutorialController::OnTurboFinish()
{
    if (const Ref<GameUiController> ui = GameUiController::Instance(); ui && ui->RageView)
        ui->RageView->SetActive(true);
    if (turboSource && turboSource->rageObserver)
        turboSource->rageObserver->CanIncreaseRage = true;
}

// The event names the car it concerns, and others than the player's are ignored. The flag keeps
// the last status for CarSlamLesson to read.
void GamePlayTutorialController::OnTransparencyStatusChanged(Ref<CarController> car, bool status)
{
    if (car && car == ::GameController::PlayerCar())
        _playerCarIsInGhostMode = status;
}

// Counts only while a left swipe, or either one, is being asked for. If the first lane lesson
// wants a right swipe, a left strafe changes nothing and the race stays stopped.
void GamePlayTutorialController::OnStrafeLeft()
{
    if (_waitingForSwipeLeft || _waitingForSwipeEither) {
        _swiped = true;
        // All three flags fall together, so one lane change answers one request and later strafes
        // are ignored until a lesson asks again.
        _waitingForSwipeLeft = _waitingForSwipeRight = _waitingForSwipeEither = false;
    }
}

void GamePlayTutorialController::OnStrafeRight()
{
    if (_waitingForSwipeRight || _waitingForSwipeEither) {
        _swiped = true;
        _waitingForSwipeLeft = _waitingForSwipeRight = _waitingForSwipeEither = false;
    }
}

// The lane lessons hear lane changes in any race that starts them, or they would hold the race still for good.
void GamePlayTutorialController::StartTurboLaunchCoroutine()
{
    // Removed before being added, since Subscribe may have registered them already. Either way
    // each handler ends up on its event once, and one swipe is heard once.
    CarStrafing::StrafeLeft.RemoveAll(this);
    CarStrafing::StrafeRight.RemoveAll(this);
    CarStrafing::StrafeLeft.Add(this, &GamePlayTutorialController::OnStrafeLeft);
    CarStrafing::StrafeRight.Add(this, &GamePlayTutorialController::OnStrafeRight);
    StartRoutine(TurboLaunchLesson());
}

Routine GamePlayTutorialController::TurboLaunchLesson()
{
    co_await Seconds(TurboLessonDelay);
    Stop(true);

    TutorialMessageBoxes = Scenes::Find<::TutorialMessageBoxes>(Hidden::Include);
    const Ref<Object> box = TutorialMessageBoxes->turboLaunchTutorialMessageBox;
    box->SetActive(true);
    const Ref<DepartureTimerBar> bar = Scenes::Find<DepartureTimerBar>(Hidden::Include);
    const Ref<Object> launchImage = bar->perfectLaunchImage->GetObject();
    const Ref<Canvas> layer = Raise(launchImage, RaisedLaunchOrder);
    // The box's first child is moved onto the launch image, wherever the layout has put that. A
    // box without children stays as it is.
    if (box->ChildCount() > 0)
        box->Child(0)->SetPosition(launchImage->Position());

    // Shared with the handler, which stays on the box after the wait is over: a later press then
    // still writes to a living flag, not to a local of a finished routine.
    const auto passed = std::make_shared<bool>(false);
    box->GetComponent<MessageBoxesAnim>()->OnPressedPass.Add(this, [passed] { *passed = true; });
    co_await Until([passed] { return *passed; });

    layer->sortingOrder = LoweredLaunchOrder;
    box->SetActive(false);
    // Released before the departure press, so that the press reaches a race that is already
    // running.
    Stop(false);
    bar->OnPressedDepartureButton();
    co_await SwipeLesson();
}

Routine GamePlayTutorialController::SwipeLesson()
{
    co_await Seconds(SwipeLessonDelay);
    Stop(true);
    // True asks for a right swipe and false for a left one. The flag and the arrow are both chosen
    // from this one value, so the arrow shown matches the swipe that is accepted.
    const bool right = CameraFacingCarDirection();
    _swiped = false;
    _waitingForSwipeRight = right;
    _waitingForSwipeLeft = !right;
    co_await AwaitLaneChange(right ? swipeRightArrow : swipeLeftArrow, FirstSwipeText);
    co_await CarSlamLesson();
}

Routine GamePlayTutorialController::CarSlamLesson()
{
    co_await Seconds(SlamLessonDelay);
    const Ref<CarController> car = ::GameController::PlayerCar();
    if (!car->AnyWheelGrounded())
        co_await NextFrame();
    while (true) {
        // Tested ahead of the rays, so a player who has finished ends the routine without the
        // lesson, even with a rival alongside.
        if (car->PositioningCar()->IsFinished())
            co_return;
        if (_playerCarIsInGhostMode)
            co_await NextFrame();
        if (SomethingAlongside())
            break;
        co_await NextFrame();
    }
    Stop(true);
    // Still true from the first lane lesson; without the reset, AwaitLaneChange would end its wait
    // with no new swipe.
    _swiped = false;
    _waitingForSwipeEither = true;
    co_await AwaitLaneChange(swipeEitherArrow, SlamSwipeText);
}

// The caller must have stopped the race, cleared _swiped and set a waiting flag. With no flag set,
// the strafe handlers would ignore the swipe and the wait would not end.
Routine GamePlayTutorialController::AwaitLaneChange(Prefab<> arrowPrefab, std::string textKey)
{
    CarStrafing::SwipeOverUIAllowed = CarStrafing::BypassSwipeTimer = true;
    const Ref<Object> arrow = Instantiate(arrowPrefab, CanvasRoot());
    arrow->SetActive(true);
    const Ref<Object> label = Instantiate(swipeLabel, CanvasRoot());
    label->SetActive(true);
    if (const Ref<Label> text = label->GetComponentInChildren<Label>())
        LocalizationController::GetTranslateText(TextTable, textKey, [text](const std::string& answer) {
            // The translation comes through a callback, which may run after the swipe has
            // destroyed the label, so the reference is tested again.
            if (text)
                text->SetText(answer);
        });
    label->GetOrAddComponent<Canvas>()->overrideSorting = true;
    // Unlike the two switches above, this one is not reset after the wait, so the player can go on
    // changing lanes.
    CarStrafing::Enabled = true;

    // There is no time limit: only a strafe handler ends this wait, and the race stands still
    // until then.
    co_await Until([this] { return _swiped; });

    Destroy(arrow);
    Destroy(label);
    CarStrafing::SwipeOverUIAllowed = CarStrafing::BypassSwipeTimer = false;
    Stop(false);
}

// The rays run across the road just behind the player's origin. The player's own body reaches that far back here,
// so they look past it: what they find first beyond it is what lies alongside.
bool GamePlayTutorialController::SomethingAlongside() const
{
    const Ref<CarController> car = ::GameController::PlayerCar();
    // Perpendicular to the track and level on a flat road. For a direction of (0, 0, 1) the cross
    // product with up is (-1, 0, 0): the ray starting at x = 2 runs to x = -6, and the left one,
    // cast the opposite way, from x = -2 to x = 6. Each thus crosses the player's lane and
    // searches the far side.
    const Vec3 side = glm::cross(car->PositioningCar()->ProgressPoint.direction, Axis::Up);
    const Vec3 position = car->Position();
    // Only the cars' own layer, on which every race car's body lies.
    static const LayerMask cars = LayerMask::Only(Layers::Find("Car").value());
    const auto firstOther = [&car](Vec3 origin, Vec3 direction) {
        // All hits are walked because the player's own body may be among them. The controller is
        // sought on the parents too, as a hit may be on a part of a car. A hit with no controller
        // above it also counts as another, since null differs from the player's car.
        for (const RaycastHit& hit : Physics::SphereCastAll(origin, SlamRayRadius, direction, SlamRayLength, cars))
            if (hit.object && hit.object->GetComponentInParent<CarController>() != car)
                return true;
        return false;
    };
    return firstOther(position + RightRayOffset, side) || firstOther(position + LeftRayOffset, -side);
}

// Compares headings on the ground plane only. A camera forward of (0, -0.6, 0.8) becomes (0, 0, 1)
// once flattened and normalised; against a car forward of (0, 0, 1) the dot product is 1, so true.
// A camera looking back gives -1, and one looking exactly sideways 0, both false.
bool GamePlayTutorialController::CameraFacingCarDirection() const
{
    const Ref<CameraController> cameras = CameraController::Instance();
    const Ref<CarController> car = ::GameController::PlayerCar();
    // With no camera or car to compare, the answer is true, which makes SwipeLesson ask for a
    // right swipe.
    if (!cameras || !cameras->carCamera || !car)
        return true;
    Vec3 look = cameras->carCamera->GetObject()->Forward();
    look.y = 0;
    const float length = glm::length(look);
    // A camera looking straight down has almost no level part. The zero vector avoids dividing by
    // it and makes the dot product 0, so the answer is false.
    look = length > 1e-5f ? look / length : Vec3{0};
    return glm::dot(look, car->GetObject()->Forward()) > 0;
}

void GamePlayTutorialController::OnPressedContiuneTutorial()
{
    if (TutorialMessageBoxes && TutorialMessageBoxes->startMessageBox)
        for (const Ref<Button>& button : TutorialMessageBoxes->startMessageBox->GetComponentsInChildren<Button>())
            button->SetActive(false);
    skip = true;
}

// The way out is the quit's, so the menu opens as after any league race and pays what is booked here.
void GamePlayTutorialController::OnPressedSkipRaceButton()
{
    GiveToPlayerAfterTutorialCompleted();
    ::GameController::IsRaceAfterTutorial = false;
    // The button may be pressed while a lesson holds the race, and the zero time scale and the
    // silence would otherwise outlast it.
    Stop(false);
    QuitGamePopup::LeaveThroughInterstitial(false);
}

void GamePlayTutorialController::GiveToPlayerAfterTutorialCompleted()
{
    // Without a selected regime, the two writes that need its id are skipped, while coins, stars
    // and the completed flag are still stored.
    const std::string regimeId = RaceSettings::selectedRegime ? RaceSettings::selectedRegime->regimeId : "";
    if (!regimeId.empty())
        PlayerProfile::SetLastPlayedRegimeId(regimeId);
    PlayerProfile::SetIsGameTutorialCompleted(true);
    // Coins and xp go both to the racer's loot and to the profile, 500 and 35 each; the 3 stars go
    // to the profile alone.
    if (RaceSettings::selectedLootInfo && RaceSettings::selectedLootInfo->playerRace) {
        Racer& player = *RaceSettings::selectedLootInfo->playerRace;
        player.raceEndLootCoin = SkipCoins;
        player.raceEndLootXp = SkipXp;
        player.resultPoll = 1;
    }
    PlayerProfile::SetMemoryCoin(SkipCoins);
    PlayerProfile::SetMemoryStar(SkipStars);
    if (!regimeId.empty())
        PlayerProfile::SetMemoryXpOfRegime(regimeId, SkipXp);
}

void GamePlayTutorialController::StartGamePlayTutorial()
{
    TUTORIALSTATE = TutorialStartState;
    skip = false;
}

void GamePlayTutorialController::PauseGame(bool gameState)
{
    SetOldTimeScale(gameState, 1);
}

// The scale given matters only when resuming: (true, 2) sets 0 and (false, 2) sets 2. The change
// goes through the race if there is one. Sound is left alone, unlike in Stop.
void GamePlayTutorialController::SetOldTimeScale(bool gameState, float tmeScale)
{
    const float scale = gameState ? 0 : tmeScale;
    if (const Ref<::GameController> race = GameController())
        race->SetFastForward(scale);
    else
        Time::SetScale(scale);
    currentStateOfPause = gameState;
}

void GamePlayTutorialController::OnFrame()
{
    // Tests for a pointer held down, so a touch that began before waitForInput was set counts too.
    if (waitForInput && Input::PointerHeld())
        skip = true;
}

void GamePlayTutorialController::OnPressedScreenTouch()
{
    StartRoutine(NoControllerWarning());
}

Routine GamePlayTutorialController::CountTutorialSeconds()
{
    while (true) {
        // Real time is added, so seconds spent reading with the race stopped are counted as well.
        PlayerProfile::SetTotalSecondInTutorial(PlayerProfile::TotalSecondInTutorial() + Time::RealDelta());
        co_await NextFrame();
    }
}

Routine GamePlayTutorialController::NoControllerWarning()
{
    // The counting loop has no end, so a second one would count each second twice. The flag lets
    // only the first warning start it.
    if (!std::exchange(tutorialSecondsCounting, true))
        StartRoutine(CountTutorialSeconds());

    TutorialMessageBoxes = Scenes::Find<::TutorialMessageBoxes>(Hidden::Include);
    const Ref<Object> warning =
        Instantiate(TutorialMessageBoxes->noControllerWarningMessageBoxes, TutorialMessageBoxes->canvas);
    warning->SetActive(true);
    warning->SetAsLastSibling();
    Raise(warning, WarningOrder);

    // Read before the race is stopped below, or it would be 0 every time. If a lesson had already
    // stopped the race through Stop, the saved scale is 0 and putting it back keeps the race
    // still.
    const float oldScale = Time::Scale();
    const bool pausedByLesson = currentStateOfPause;
    const auto passed = std::make_shared<bool>(false);
    warning->GetComponent<MessageBoxesAnim>()->OnPressedPass.Add(this, [passed] { *passed = true; });

    Ref<Object> hidden;
    // Only the first active box is put away; with none showing, hidden stays empty and nothing is
    // brought back.
    for (const Ref<Object>& box : TutorialMessageBoxes->boxes)
        if (box && box->IsActiveSelf()) {
            hidden = box;
            break;
        }
    if (hidden)
        hidden->SetActive(false);

    if (const Ref<::GameController> race = GameController())
        race->SetFastForward(0);
    else
        Time::SetScale(0);
    co_await Until([passed] { return *passed; });

    cliked = false;
    // A race paused through SetOldTimeScale before the warning stays paused after it.
    if (!pausedByLesson)
        SetOldTimeScale(false, oldScale);
    warning->SetActive(false);
    Destroy(warning);
    // The box that the warning covered comes back with the race.
    if (hidden)
        hidden->SetActive(true);
    co_await NextFrame();
}
