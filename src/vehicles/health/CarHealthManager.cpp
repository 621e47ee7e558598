/*
 * Attaches CarHealth to cars, looks up each kind's config and full health, and passes a wreck on
 * to the stage or to the opponents' spawner. It also runs the health lesson in three steps:
 * activation freezes the race and hides controls, a routine unlocks the button after a wait, and
 * the click closes the panel, restarts time and asks for the next lesson. The home button's state
 * and the health view's scale are saved in the first step and put back in the last.
 */
#include "vehicles/health/CarHealthManager.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/spawn/OpponentSpawnController.h"
#include "race/stage/StageController.h"
#include "race/traffic/DummyCar.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/GameUiController.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/plates/PlayerRankHUD.h"
#include "race_ui/rage/RageView.h"
#include "race_ui/stage/PlayerHealtView.h"
#include "tutorial/OnboardingManager.h"
#include "vehicles/camera/RearMirrorController.h"
#include "vehicles/health/CarHealth.h"
#include "vehicles/health/CarHealthHud.h"
#include "vehicles/physics/CarController.h"

REFLECT(CarHealthManager, FIELDS(_carHealthHudPrefab, ExplosionEffectPrefab, HealthFactor, HealthConfigs),
        OPTIONAL(_playerRankHudPrefab))

namespace {

constexpr Color HalfHealthColor{1, 0.5f, 0, 1};
constexpr float LessonLockSeconds = 2;
constexpr float LessonBlinkSeconds = 0.4f;
constexpr float NextLessonDelay = 2;

void ShowRaceControls(const GamePlayUi& ui, bool shown)
{
    GameUiController::Instance()->settingsButton->SetActive(shown);
    // These two views are shrunk to nothing rather than deactivated, so they stay active while out
    // of sight.
    ui.rageView->GetObject()->SetLocalScale(shown ? RageView::defaultScale : 0);
    ui.PlayerCarAbilityViewController->GetObject()->SetLocalScale(shown ? 1 : 0);
}

} // namespace

void CarHealthManager::OnWake()
{
    if (Instance() != this)
        Destroy(Ref<Component>(this));
}

Color CarHealthManager::GetHealthColor(float fraction)
{
    // Doubling splits the range at the middle: 0.25 gives 0.5, halfway from red to orange, and
    // 0.75 gives 1.5, whose remainder of 0.5 is halfway from orange to green. Fractions outside 0
    // to 1 are clamped to the ends.
    const float halves = Math::Clamp01(fraction) * 2;
    return halves < 1 ? Color::Mix(Colors::Red, HalfHealthColor, halves)
                      : Color::Mix(HalfHealthColor, Colors::Green, halves - 1);
}

void CarHealthManager::CreateHealthHud(Ref<CarController> car, HealthType type)
{
    if (!car->GetComponent<CarHealth>()) {
        car->_carHealth = car->GetObject()->AddComponent<CarHealth>();
        if (type == HealthType::Player && _playerRankHudPrefab) {
            car->PlayerRankHud = Instantiate(_playerRankHudPrefab, car->GetObject());
            car->PlayerRankHud->Init();
        }
    }
    car->_carHealth->Init(car, type);
    // Init leaves this event alone, so the handler is removed here first; otherwise a second call
    // for the same car would report one wreck twice.
    car->_carHealth->OnHealthFinished.RemoveAll(this);
    car->_carHealth->OnHealthFinished.Add(this, &CarHealthManager::HandleHealtFinished);
}

void CarHealthManager::CreateHealthHud(Ref<DummyCar> car, HealthType type)
{
    car->GetObject()->GetOrAddComponent<CarHealth>()->Init(car, type);
}

HealthConfig CarHealthManager::GetHealthConfig(HealthType type) const
{
    // Of two records for one kind the first counts. The empty fallback has a value of 0, so
    // GetDefaultHealth is 0 for such a kind.
    const auto found = std::ranges::find(HealthConfigs, type, &HealthConfig::HealthType);
    return found == HealthConfigs.end() ? HealthConfig{} : *found;
}

void CarHealthManager::HandleHealtFinished(Ref<CarController> car)
{
    if (car->IsDrivenByPlayer()) {
        // The stage hears of the player's wreck once; the handler comes back with the next
        // CreateHealthHud.
        car->_carHealth->OnHealthFinished.RemoveAll(this);
        if (const Ref<StageController> stage = StageController::Instance())
            stage->HandlePlayerHealthFinished(car);
    } else if (const Ref<OpponentSpawnController> opponents = OpponentSpawnController::Instance()) {
        opponents->HandleOpponentHealtFinished(car);
    }
}

void CarHealthManager::ActivateHealthInstructionPanel()
{
    if (!StageController::IsStageRunning())
        return;
    // Read before the lesson begins, so that closing it brings back the earlier state instead of
    // showing the button regardless.
    homeWasShown = GameUiController::Instance()->homeButton->IsActiveSelf();
    OnboardingManager::Instance()->OnboardingActive = true;
    OnboardingManager::Instance()->OnboardingActivated();

    const Ref<GamePlayUi> ui = GamePlayUi::Instance();
    ShowRaceControls(*ui, false);
    ui->HealthInstructionPanel->SetActive(true);
    ui->HealthInstructionPanel->SetAsLastSibling();
    // Scaled time stands still from here on, so the lesson's wait counts real seconds and its fade
    // is unscaled. With scaled time the button would never unlock.
    Time::SetScale(0);
    // Moved after the panel, so that the mirror ends up last if the two share a parent.
    if (const Ref<RearMirrorController> mirror = RearMirrorController::Instance())
        mirror->GetObject()->SetAsLastSibling();

    const Ref<Button> button = ui->HealthInstructionPanel->GetComponentInChildren<Button>();
    button->SetInteractable(false);
    button->OnClick.Set(this, &CarHealthManager::DeativateHealthInstructionPanel);
    StartRoutine(UnlockLesson());

    healthViewDefaultScale = ui->playerHealtView->GetObject()->LocalScale();
    Tween::Fade(Ref<Graphic>(ui->playerHealtView->fillImage), 0, LessonBlinkSeconds)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();
}

Routine CarHealthManager::UnlockLesson()
{
    co_await RealSeconds(LessonLockSeconds);
    const Ref<GamePlayUi> ui = GamePlayUi::Instance();
    ui->HealthInstructionText->SetActive(true);
    ui->HealthInstructionPanel->GetComponentInChildren<Button>()->SetInteractable(true);
}

void CarHealthManager::DeativateHealthInstructionPanel()
{
    const Ref<OnboardingManager> lessons = OnboardingManager::Instance();
    const Ref<GamePlayUi> ui = GamePlayUi::Instance();
    Time::SetScale(1);
    lessons->OnboardingActive = false;
    lessons->OnboardingDeactivated();
    GameUiController::Instance()->homeButton->SetActive(homeWasShown);
    ShowRaceControls(*ui, true);
    // CarHealth::OnboardingShow reads any stored value above 0 as true.
    CarHealth::HealthOnboarding.Set(1);

    PlayerHealtView& view = *ui->playerHealtView;
    // The fade loops forever, so it has to be killed here. The alpha is then set by hand, as a
    // blink stopped midway would leave the bar faint; the scale below is put back for the same
    // reason.
    Tween::Kill(view.fillImage);
    view.fillImage->SetAlpha(1);
    Tween::KillOn(&view);
    view.GetObject()->SetLocalScale(healthViewDefaultScale);
    ui->HealthInstructionPanel->SetActive(false);
    lessons->NextAction(NextLessonDelay);
}
