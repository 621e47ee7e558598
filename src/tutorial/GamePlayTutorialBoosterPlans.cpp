// The scripted booster plans of the race after the tutorial and the lesson on the start's power bar. Nothing starts
// them in this version.

#include "abilities/boosters/SleepAbility.h"
#include "abilities/boosters/SlickAbility.h"
#include "abilities/boosters/TurboAbility.h"
#include "core/components/MouseOnGameObjectsCheckher.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "menu/windows/InGameMenu.h"
#include "online/analytics/AnalyticController.h"
#include "race/flow/GameController.h"
#include "race_ui/GameUiController.h"
#include "race_ui/boosters/CustomAbilityView.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/league/DepartureTimerBar.h"
#include "race_ui/league/RaceRatingOfPlayersUI.h"
#include "race_ui/league/RaceRatingPlayerUI.h"
#include "race_ui/league/result/EndGameResult.h"
#include "race_ui/messages/MessageBoxesAnim.h"
#include "tutorial/GamePlayTutorialController.h"
#include "tutorial/TutorialMemory.h"
#include "tutorial/hand/TutorialHand.h"
#include "vehicles/physics/CarController.h"

namespace {

constexpr char RaceTutorialName[] = "RaceTutorial";
/// Real seconds before a held touch may pass a box.
constexpr float InputDelay = 250;
// Sorting orders given to a taught booster's button and to the result's button; Lower brings the
// first back to 0.
constexpr int RaisedBoosterOrder = 20;
constexpr int RaisedNextOrder = 8;
constexpr float PausedSettle = 3;
constexpr float RunningSettle = 5;
constexpr float AfterSleepPaused = 10.5f;
constexpr float AfterSleepRunning = 12.5f;
constexpr float ViewSeconds = 3;
constexpr float FastSeconds = 5;
constexpr float FastScale = 2;
/// The power bar's swing that ends the departure lesson: up past the first, down under the second, up to the third.
constexpr float PowerHigh = 0.8f;
constexpr float PowerLow = 0.3f;
constexpr float PowerLaunch = 0.7f;

void Step(const std::string& step)
{
    if (const auto analytics = AnalyticController::Instance())
        analytics->FirstRaceTutorialEvent(step);
}

// Finds the button by a dynamic_cast of its booster, which also accepts derived types, and returns
// the first match. Null means the player has no such booster, and the plan then skips that lesson.
template <class Kind>
Ref<CustomAbilityView> ButtonOf(const PlayerCarAbilityViewController& panel)
{
    for (const auto& [view, booster] : panel.abilityViewCustom)
        if (booster && dynamic_cast<const Kind*>(&*booster))
            return view;
    return nullptr;
}

// Takes the hand by reference and nulls it, so a second call does nothing. The plans count on
// that: a hand may be removed by its button's release and again by a later step.
void Remove(Ref<Object>& hand)
{
    if (hand)
        Destroy(hand);
    hand = nullptr;
}

// Undoes the order ShowBooster raised. A missing view is accepted, since the waits before it also
// end when the button is gone.
void Lower(const Ref<CustomAbilityView>& view)
{
    if (view)
        if (const Ref<Canvas> layer = view->GetObject()->GetComponent<Canvas>())
            layer->sortingOrder = 0;
}

/// The race interface as the lesson wants it: no instant booster or fast-forward, the booster buttons hidden until each
/// is taught, and the standings' rows deaf to presses.
void QuietForLesson(const GameUiController& ui)
{
    const Ref<PlayerCarAbilityViewController> panel = ui.playerCarAbilityViewController;
    if (panel->instantBoosterParent)
        panel->instantBoosterParent->SetActive(false);
    if (ui.InGameMenu)
        if (const Ref<InGameMenu> menu = ui.InGameMenu->GetComponent<InGameMenu>(); menu && menu->fastForwardButton) {
            menu->fastForwardButton->SetInteractable(false);
            menu->fastForwardButton->SetActive(false);
        }
    for (const auto& [view, booster] : panel->abilityViewCustom)
        view->SetActive(false);
    // Rows that are hidden now may be shown later in the race, so the search includes them.
    for (const Ref<RaceRatingPlayerUI>& row : Scenes::FindAll<RaceRatingPlayerUI>(Hidden::Include))
        row->OnPlayerRatingClicked = nullptr;
}

} // namespace

// Both entry points run one plan: true pauses the race for each booster, false lets it go on.
Routine GamePlayTutorialController::StartGamePlayCoroutine()
{
    co_await BoosterPlan(true);
}

Routine GamePlayTutorialController::StartGamePlayCoroutineDontStopAndDontShowMessageBoxes()
{
    co_await BoosterPlan(false);
}

Routine GamePlayTutorialController::HandWaitCoroutine(float time, Action completed)
{
    // Counted in real time, so it also ends while the race is paused or sped up.
    co_await RealSeconds(time);
    if (completed)
        completed();
}

Routine GamePlayTutorialController::DelayUnscaledTimeCoroutine(float delay)
{
    // Each pass takes off the real time of one frame: 0.05 s at 0.02 s a frame goes 0.03, 0.01,
    // -0.01 and ends after three frames. A delay of 0 or less sets the flag at once.
    while (delay > 0) {
        delay -= Time::RealDelta();
        co_await NextFrame();
    }
    waitForInput = true;
}

void GamePlayTutorialController::HandlePlayerTouch()
{
    // While cliked is set further touches are dropped, so they are neither counted nor reported.
    if (cliked)
        return;
    StartRoutine(NoControllerWarning());
    cliked = true;
    // Steps are numbered from 1: with touchCount at 0 the event is PlayerTouchScreen1, and the
    // counter then becomes 1.
    Step("PlayerTouchScreen" + std::to_string(touchCount + 1));
    ++touchCount;
}

Ref<Object> GamePlayTutorialController::MakeHand()
{
    const Ref<GameUiController> ui = GameUiController::Instance();
    // Prefers the canvas that holds the result table and falls back to CanvasRoot without one.
    const Ref<Canvas> canvas = ui->endGameResult ? ui->endGameResult->GetComponentInParent<Canvas>() : nullptr;
    const Ref<Object> hand = Instantiate(Ref<Object>(handPrefab.Original()->GetObject()),
                                         Placement(canvas ? Ref<Object>(canvas->GetObject()) : CanvasRoot()));
    hand->SetActive(false);
    return hand;
}

// Raises one booster's button and returns a hand placed on it but still hidden, which the caller
// shows and later removes. hearPress decides whether the press also reaches OnAbilityClicked.
Ref<Object> GamePlayTutorialController::ShowBooster(const Ref<CustomAbilityView>& view, const std::string& step,
                                                    bool hearPress)
{
    if (TutorialMessageBoxes->bg)
        TutorialMessageBoxes->bg->SetActive(true);
    view->SetActive(true);
    const Ref<Canvas> layer = view->GetObject()->GetOrAddComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = RaisedBoosterOrder;
    view->ShowStateMark(true);
    Step(step);
    // Showing the button changes its row, so the row is laid out anew before the button's position
    // is read for the hand.
    if (const Ref<Object> row = view->GetObject()->Parent())
        LayoutGroup::Rebuild(row);
    if (hearPress)
        view->OnPressedDonwCustomAbilityView.Add(this, &GamePlayTutorialController::OnAbilityClicked);
    // Has to be true before the lesson waits, as TeachBooster and TeachTurbo take false as the
    // sign that the booster was fired. IsClosed undoes what BoosterPlan set after the countdown.
    view->viewInteractable = true;
    view->IsClosed = false;
    const Ref<Object> hand = MakeHand();
    hand->SetPosition(view->Position());
    return hand;
}

// A hand goes with its button's release in the running plan, and only once.
void GamePlayTutorialController::RemoveHandOnRelease(const Ref<CustomAbilityView>& view,
                                                     std::shared_ptr<Ref<Object>> hand, bool blocker)
{
    // The shared pointer is captured by value, so the hand's slot outlives the coroutine that
    // registered this and is the same one the plan clears. An empty slot means the hand has
    // already gone, and later releases return early.
    view->OnPressedUpCustomAbilityView.Add(this, [hand, blocker] {
        if (!*hand)
            return;
        if (blocker)
            if (const Ref<Object> shield = (*hand)->Find("Blocker"))
                shield->SetActive(false);
        Remove(*hand);
    });
}

// The stopping plan pauses the race until the booster is fired; the running one leaves the hand up until then.
Routine GamePlayTutorialController::TeachBooster(Ref<CustomAbilityView> view, std::shared_ptr<Ref<Object>> hand,
                                                 std::string step, bool stopping)
{
    *hand = ShowBooster(view, step, true);
    if (stopping) {
        // Paused once ShowBooster has set the button up, then held until the press. A destroyed
        // view ends the wait too, or the race would stay paused.
        PauseGame(true);
        (*hand)->SetActive(true);
        co_await Until([view] { return !view || !view->viewInteractable; });
        if (TutorialMessageBoxes->bg)
            TutorialMessageBoxes->bg->SetActive(false);
        Lower(view);
        PauseGame(false);
        Remove(*hand);
    } else {
        (*hand)->SetActive(true);
        // The running race is not held behind the backdrop: it is hidden at once, while the hand
        // stays until the button is released or the plan removes it.
        if (TutorialMessageBoxes->bg)
            TutorialMessageBoxes->bg->SetActive(false);
        Lower(view);
        RemoveHandOnRelease(view, hand, false);
    }
}

Routine GamePlayTutorialController::BoosterPlan(bool stopping)
{
    // The leading :: names the type, as the member of the same name hides it here.
    TutorialMessageBoxes = Scenes::Find<::TutorialMessageBoxes>(Hidden::Include);
    const Ref<GameUiController> ui = GameUiController::Instance();
    const Ref<::GameController> race = GameController();
    const Ref<PlayerCarAbilityViewController> panel = ui->playerCarAbilityViewController;
    if (const auto analytics = AnalyticController::Instance())
        analytics->SendTutorialStart("Race");
    Step("Tutorial Start");
    const Ref<CarController> car = ::GameController::PlayerCar();
    // Set at the start and not at the end, so a race left halfway has it set as well.
    TutorialMemory::Set(true, RaceTutorialName);
    QuietForLesson(*ui);
    waitForInput = false;
    Step("Turbo Launch");
    ui->StartCountDown();
    // Marks the countdown as done, so the wait below ends at once in the running plan; the
    // stopping plan waits for the real one.
    if (!stopping)
        race->CountDownCompleted = true;
    co_await Until([race] { return !race || race->CountDownCompleted; });

    // Closes all booster buttons; ShowBooster opens each again when its turn comes.
    for (const auto& [view, booster] : panel->abilityViewCustom)
        view->IsClosed = true;
    const Ref<MouseOnGameObjectsCheckher> watcher =
        Instantiate(TutorialMessageBoxes->pointerWatcher, Placement(GetObject()));
    if (TutorialMessageBoxes->playerTouchedScreenButton)
        TutorialMessageBoxes->playerTouchedScreenButton->SetActive(false);
    watcher->OnPressedMouseDown.Add(this, &GamePlayTutorialController::HandlePlayerTouch);
    co_await Seconds(stopping ? PausedSettle : RunningSettle);

    StartRoutine(DelayUnscaledTimeCoroutine(InputDelay));
    skip = waitForInput = false;
    co_await Until([race] { return !race || race->AbilitiesActivated; });

    const Ref<CustomAbilityView> sleep = ButtonOf<SleepAbility>(*panel);
    const Ref<CustomAbilityView> slick = ButtonOf<SlickAbility>(*panel);
    const Ref<CustomAbilityView> turbo = ButtonOf<TurboAbility>(*panel);
    // One shared slot for each hand, so the release listeners and this plan see the same hand and
    // either can remove it.
    const auto first = std::make_shared<Ref<Object>>();
    const auto second = std::make_shared<Ref<Object>>();
    const auto third = std::make_shared<Ref<Object>>();

    if (sleep)
        co_await TeachBooster(sleep, first, "Sleep Booster", stopping);
    // Waited whether or not there was a sleep booster: 1 + 10.5 = 11.5 seconds when stopping, 1 +
    // 12.5 = 13.5 when running.
    co_await Seconds(1);
    co_await Seconds(stopping ? AfterSleepPaused : AfterSleepRunning);

    // Clears a hand whose button was not released in that time; the stopping plan has removed its
    // own already.
    if (!stopping)
        Remove(*first);
    if (slick) {
        co_await TeachBooster(slick, second, "Slide Booster", stopping);
        if (stopping)
            co_await Seconds(1);
    }
    co_await Seconds(0.5f);

    co_await LookAtARival(stopping);
    if (stopping)
        Time::SetScale(FastScale);
    co_await Seconds(FastSeconds);

    if (!stopping) {
        Time::SetScale(FastScale);
        Remove(*second);
    }
    if (car)
        car->maxSteerHelp = true;
    co_await TeachTurbo(turbo, third, stopping);
    co_await Seconds(1);

    if (TutorialMessageBoxes->playerTouchedScreenButton)
        TutorialMessageBoxes->playerTouchedScreenButton->SetActive(false);
    // Ends when the result table is on screen or when the interface is gone. The second case has
    // to leave early, since PointAtResultNext reads ui->endGameResult.
    co_await Until([ui] { return !ui || (ui->endGameResult && ui->endGameResult->IsActiveInHierarchy()); });
    if (!ui)
        co_return;
    if (stopping) {
        co_await Seconds(0.1f);
    } else {
        Remove(*third);
        co_await Seconds(0.3f);
    }

    co_await PointAtResultNext(ui);
}

// The stopping plan has the camera look at the rival in third place and back at the player; the running one only waits.
Routine GamePlayTutorialController::LookAtARival(bool stopping)
{
    const Ref<RaceRatingOfPlayersUI> standings = Scenes::Find<RaceRatingOfPlayersUI>(Hidden::Include);
    // Index 2 counts from 0. A null row just leaves the camera alone; both steps are still
    // reported and the wait is kept.
    const RaceRatingOfPlayersUI::Row rival = standings ? standings->GetRaceRatingOfPlayerUi(2) : nullptr;
    // Called on the standings directly, as QuietForLesson took the rows' own press handlers away.
    if (stopping && standings && rival)
        standings->OnClickedPlayerRatingText(rival);
    Step("Camera Change 1");
    const RaceRatingOfPlayersUI::Row own = standings ? standings->GetPlayerRaceRationOfPlayerUi() : nullptr;
    co_await Seconds(ViewSeconds);
    if (stopping && standings && own)
        standings->OnClickedPlayerRatingText(own);
    Step("Camera Change 2");
}

// The turbo comes last, with the race paused in the stopping plan until it is fired; it hears its press only there.
Routine GamePlayTutorialController::TeachTurbo(Ref<CustomAbilityView> turbo, std::shared_ptr<Ref<Object>> hand,
                                               bool stopping)
{
    if (stopping)
        PauseGame(true);
    // Without a turbo the pause just set has to be lifted before leaving, or the race would stand
    // still.
    if (!turbo) {
        if (stopping)
            PauseGame(false);
        co_return;
    }
    *hand = ShowBooster(turbo, "Turbo Booster", stopping);
    (*hand)->SetActive(true);
    if (stopping) {
        co_await Until([turbo] { return !turbo || !turbo->viewInteractable; });
        if (TutorialMessageBoxes->bg)
            TutorialMessageBoxes->bg->SetActive(false);
        Lower(turbo);
        Remove(*hand);
        PauseGame(false);
        // Takes back the press listener ShowBooster added, once the turbo has been fired.
        if (turbo)
            turbo->OnPressedDonwCustomAbilityView.RemoveAll(this);
    } else {
        if (TutorialMessageBoxes->bg)
            TutorialMessageBoxes->bg->SetActive(false);
        Lower(turbo);
        RemoveHandOnRelease(turbo, hand, true);
    }
}

// The result's words for the player's place, then a hand on the button that leaves it, raised over the table.
Routine GamePlayTutorialController::PointAtResultNext(Ref<GameUiController> ui)
{
    const Ref<EndGameResult> result = ui->endGameResult->GetComponentInChildren<EndGameResult>(Hidden::Include);
    // Stays 0 when the result or the player's entry is missing; like any place other than 1, it
    // picks the second box.
    int place = 0;
    if (result)
        if (const EndGameResult::Statistic player = result->PlayerStatistics())
            if (const int* found = result->raceResult.Find(player))
                place = *found;
    const Ref<Object> box =
        place == 1 ? TutorialMessageBoxes->firstPositionMessageBox : TutorialMessageBoxes->secondPositionMessageBox;
    const Ref<Object> fourth = MakeHand();
    if (box) {
        box->SetActive(true);
        // The hand stays hidden until the words have played out. It may have been removed by then,
        // hence the test.
        if (const Ref<MessageBoxesAnim> words = box->GetComponent<MessageBoxesAnim>())
            words->OnCompleted.Add(this, [fourth] {
                if (fourth)
                    fourth->SetActive(true);
            });
    }
    // Leaves the message standing when there is no button to point at.
    if (!result || !result->tutorialNextButton)
        co_return;
    const Ref<Object> next = result->tutorialNextButton;
    const Ref<Canvas> layer = next->GetOrAddComponent<Canvas>();
    co_await Until([next] { return !next || next->IsActiveInHierarchy(); });
    if (!next)
        co_return;
    layer->overrideSorting = true;
    layer->sortingOrder = RaisedNextOrder;
    co_await Seconds(0.3f);
    if (fourth) {
        // The position is read after the button is active and a further 0.3 seconds have passed,
        // not when the hand is made.
        fourth->SetPosition(next->Position());
        if (const Ref<Object> shield = fourth->Find("Blocker"))
            shield->SetActive(false);
    }
}

Routine GamePlayTutorialController::TouchDepartureCorotuine()
{
    TutorialMessageBoxes = Scenes::Find<::TutorialMessageBoxes>(Hidden::Include);
    const Ref<DepartureTimerBar> bar = GameUiController::Instance()->departureTimerBar;
    // Falls back to the other launch button; with neither, the hand is still shown where it was
    // made.
    const Ref<Button> press = bar->BasicButton ? bar->BasicButton : bar->perfectLauncStartButton;
    Ref<Object> hand = MakeHand();
    if (press)
        hand->SetPosition(press->GetObject()->Position());
    hand->SetActive(true);
    if (TutorialMessageBoxes->pressForBestDeparuterMessageBox)
        TutorialMessageBoxes->pressForBestDeparuterMessageBox->SetActive(true);
    bar->SetActive(true);

    co_await Until([] { return Input::PointerPressed(); });
    if (const Ref<Object> shield = hand ? hand->Find("Blocker") : nullptr)
        shield->SetActive(false);
    if (TutorialMessageBoxes->pressForBestDeparuterMessageBox)
        TutorialMessageBoxes->pressForBestDeparuterMessageBox->SetActive(false);

    const Ref<Slider> power = bar->PowerBarMask;
    // Three waits in a fixed order make up one swing: values 0.5, 0.85, 0.2, 0.75 end at the last,
    // while a 0.75 at the start does not count. A slider that is gone passes all three.
    co_await Until([power] { return !power || power->Value() > PowerHigh; });
    co_await Until([power] { return !power || power->Value() < PowerLow; });
    co_await Until([power] { return !power || power->Value() >= PowerLaunch; });

    if (hand)
        hand->SetActive(false);
    Remove(hand);
    // The launch text stops the bar too.
    bar->SetLaunchText();
    // Set last, so whoever reads it finds the hand gone and the bar stopped.
    touchDepartureCoroutineCompleted = true;
}
