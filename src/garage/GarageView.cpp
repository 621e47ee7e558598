/*
 * Runs the way into and out of the garage and the stepping through the roster. Open and Close are
 * handed to a fade and share SetOpened, which switches everything that differs between hub and
 * garage. The car on show is the id held by SpawnPoint, so a step sets that id, spawns the car and
 * then refreshes buttons and figures from it. Closing puts a usable car back and finally runs the
 * action left in backing, which is how a fast race starts.
 */
#include "garage/GarageView.h"

#include "core/util/TimedCalls.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/customize/CustomaztionPanelView.h"
#include "menu/hub/LeaveGamePopup.h"
#include "menu/hub/MenuPanel.h"
#include "menu/hub/RaceView.h"
#include "race/road/RoadController.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/CoinCollector.h"
#include "race_ui/FadeController.h"

REFLECT(GarageView,
        FIELDS(statsOpenButton, carGarageButton, backButton, upgradeButton, watchCoinAdButton, fastRaceButton,
               leftButton, rightButton, buyCarButton, speedSlider, accelerationSlider, handleSlider, speedText,
               accelerationText, handlingText, carName, beatBossForCarText, carPriceText, upgradePriceText, lockImage,
               unlockImage, warningIcon, garageIcon, garageIconImage, moneyIcon, carStaticsParent,
               carGarageButtonParent, carNameparent, carBuyToolTip, maskMenu, listOfStar, customaztionPanelView),
        // These lie outside the garage's template, so the hub binds them.
        OPTIONAL(raceView, garageObjectParent, garageStartPoint, garageEscapePoint, quitButton),
        HANDLERS(OnPressedStatsButton, OnPressedBackButton, OnPressedFastRace, OnPressedLeft, OnPressedRight,
                 OnPressedCustomizeBack, OnPressedBuy, OnPressedUpgradeButton, OnPressedWatchCoinAd,
                 OnPressedCloseTooltip))

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float SetMoveSeconds = 0.25f;
constexpr float FastRaceDelay = 1.3f;
constexpr Vec2 ClosedMenuSize{275, 220};
constexpr Vec2 OpenMenuSize{420, 220};

} // namespace

void GarageView::OnEnable()
{
    SetInfo();
    ShowQuitButton();
    // Applied by hand once, so that the view matches the wallet before the first change is
    // reported.
    HandleCoinChanged(CoinCollector::Coin());
    CoinCollector::OnCoinValueChanged.Add(this, &GarageView::HandleCoinChanged);
}

void GarageView::OnDisable()
{
    CoinCollector::OnCoinValueChanged.RemoveAll(this);
}

void GarageView::OnPressedStatsButton()
{
    FadeController::Instance()->StartFade([self = Ref(this)] { self->Open(); }, FadeSeconds, 1);
}

void GarageView::OnPressedBackButton()
{
    // Ends a boss reveal that is still waiting. The reveal then never unlocks the buttons it
    // disabled, so Close does that itself.
    StopAllRoutines();
    FadeController::Instance()->StartFade([self = Ref(this)] { self->Close(); }, FadeSeconds, 1);
}

void GarageView::Open()
{
    // Must come before EvaluateButtons, which shows the customize panel only if
    // carGarageButtonParent is already active.
    SetOpened(true);
    SetInfo();
    EvaluateButtons();
    Tween::Fade(garageIconImage, 1, 0.35f).SetEase(Ease::Flash);
    raceView->ResetAnim();
}

void GarageView::Close()
{
    SetCustomPanel(false);
    SetOpened(false);
    SetNavigable(true);
    carBuyToolTip->SetActive(false);
    Tween::Fade(garageIconImage, 0, 0.1f).SetEase(Ease::InOutFlash);
    raceView->SetActive(true);
    raceView->AnimateRaceView();

    // The hub never offers to race a car that the player does not own.
    if (SpawnPoint::currentSelectedCarId() != SpawnPoint::LastUsableCar()) {
        // Browsing may have stopped at a locked car. The id changes first because the figures and
        // buttons below are read from the selected car. The garage counts as closed by now, so
        // EvaluateButtons leaves the customize panel hidden.
        SpawnPoint::SetCurrentSelectedCarId(SpawnPoint::LastUsableCar());
        SpawnPoint::Instance()->SpawnCar("menuspawn");
        SetInfo();
        EvaluateButtons();
    }
    customaztionPanelView->SetPlayerCarDefault();
    // Emptied before the call, so the action runs once and a later ordinary close does not start
    // another race.
    if (const Action next = std::exchange(backing, nullptr))
        next();
}

void GarageView::SetOpened(bool opened)
{
    // Set before ShowQuitButton below, which reads it to decide whether the quit button may show.
    IsGarageOpened = opened;
    RoadController::Instance()->ToggleGarageEnvironment(opened);
    SetCarStates(opened);
    SetEntrances(!opened);
    backButton->SetActive(opened);
    ShowQuitButton();
    RectOf(maskMenu)->SetSizeDelta(opened ? OpenMenuSize : ClosedMenuSize);
    const Vec3 place = (opened ? garageStartPoint : garageEscapePoint)->Position();
    Tween::Move(garageObjectParent, place, SetMoveSeconds).SetEase(Ease::InOutQuad);
}

void GarageView::ShowQuitButton()
{
    // The hub binds this button, so it can be absent.
    if (quitButton)
        quitButton->SetActive(!IsGarageOpened && LeaveGamePopup::IsOffered());
}

void GarageView::SetEntrances(bool shown)
{
    statsOpenButton->SetActive(shown);
    carGarageButton->SetActive(shown);
}

void GarageView::SetCarStates(bool states)
{
    carStaticsParent->SetActive(states);
    carGarageButtonParent->SetActive(states);
}

void GarageView::SetCustomPanel(bool state)
{
    customaztionPanelView->SetActive(state);
}

// Locks or frees the back and step buttons together. The state of leftButton doubles as the lock
// that Browse checks, so it has to stay in this list.
void GarageView::SetNavigable(bool navigable)
{
    for (const Ref<Button>& button : {backButton, leftButton, rightButton})
        button->SetInteractable(navigable);
}

void GarageView::CloseGarageRaceElements()
{
    // The step buttons stay hidden until EvaluateButtons shows them again; the buy button returns
    // only for a locked car that no boss holds.
    for (const Ref<Button>& button : {buyCarButton, leftButton, rightButton})
        button->SetActive(false);
    lockImage->SetActive(false);
    garageIcon->SetActive(false);
    SetEntrances(false);
    RectOf(maskMenu)->SetSizeDelta(ClosedMenuSize);
}

void GarageView::OnPressedFastRace()
{
    // Stored before OnPressedBackButton, because the Close it leads to is what runs it. The 1.3
    // seconds therefore count from the closing, not from the press, and the StopAllRoutines in
    // OnPressedBackButton comes too early to cancel them.
    backing = [this] {
        // A race view that has just been shown again would lift the blocker before the race starts.
        raceView->StopAllRoutines();
        // Close has just shown the hub's entrances again; this one is hidden so that the garage
        // cannot be reopened during the wait.
        statsOpenButton->SetActive(false);
        MonoBehaviourExtensions::MakeWaitCoroutine(this, FastRaceDelay, [this] { GoRace(); });
    };
    raceView->raceButton->SetActive(false);
    // Blocks the hub from the press until GoRace lifts it.
    raceView->blocker->SetActive(true);
    OnPressedBackButton();
}

// Starts the race, then undoes what the fast race hid or blocked, so that the hub is usable when
// next shown.
void GarageView::GoRace()
{
    MenuPanel::Instance()->HandleStartRace();
    raceView->raceButton->SetActive(true);
    raceView->blocker->SetActive(false);
    statsOpenButton->SetActive(true);
}

void GarageView::OnPressedLeft()
{
    Browse(-1);
}

void GarageView::OnPressedRight()
{
    Browse(1);
}

// Moves one car along the roster, -1 to the left and 1 to the right, wrapping at both ends.
void GarageView::Browse(int step)
{
    // A swipe must not get past the buttons that a reveal has locked.
    if (!leftButton->IsInteractable())
        return;

    const auto& cars = GameData::AllAvailableCars();
    const auto count = std::ssize(cars);
    const auto shown = std::ranges::find(cars, SpawnPoint::currentSelectedCarId(), &CarPreset::m_CarId);
    // Adding count keeps the sum from going negative: with 5 cars, a step left from index 0 gives
    // (0 - 1 + 5) % 5 = 4, and a step right from 4 gives 0. A selected id that is not in the
    // roster leads to the first car.
    const auto next = shown == cars.end() ? 0 : (shown - cars.begin() + step + count) % count;
    SpawnPoint::SetCurrentSelectedCarId(cars[size_t(next)]->m_CarId);
    SpawnPoint::Instance()->SpawnCar(step < 0 ? "left" : "right");

    ResetPadlock();
    EvaluateButtons();
    SetInfo();
    carBuyToolTip->SetActive(false);
    (step < 0 ? PressedLeft : PressedRight).SafeInvoke();
}

void GarageView::OnPressedCustomizeBack()
{
    // The panel is shown only for an owned car in the open garage; otherwise there is nothing to
    // roll back.
    if (customaztionPanelView->GetObject()->IsActiveSelf())
        customaztionPanelView->RollBack();
}
