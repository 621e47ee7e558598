/*
 * Leads the player through two presses, first on the garage's upgrade button and then on the race
 * button. Each step darkens the panel, lifts its button with a canvas of its own and pins a hand
 * to it; the button's handler takes both away again. raisedLayer holds one canvas at a time, so a
 * step must destroy it before the next one points at its button.
 */
#include "tutorial/GarageOnboarding.h"

#include "core/save/StoredValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "garage/GarageView.h"
#include "menu/hub/MenuPanel.h"
#include "menu/hub/RaceView.h"
#include "menu/hub/WelcomeGiftPopup.h"
#include "menu/widgets/Pinned.h"

REFLECT(GarageOnboarding,
        FIELDS(PanelFade, UpgradeButtonHandAnim, RaceButtonHandAnim, ActiveColor, DeActiveColor, raisedSortingOrder))

namespace {

constexpr float SecondsBeforeDark = 1.5f;
constexpr float DarkenSeconds = 0.5f;
constexpr float GarageCloseSeconds = 1;

GarageView& Garage()
{
    return *MenuPanel::Instance()->garageView;
}

} // namespace

bool GarageOnboarding::OnboardingShowed()
{
    return StoredInt{"GarageOnboarding"}.Get() > 0;
}

void GarageOnboarding::OnEnable()
{
    if (OnboardingShowed())
        SetActive(false);
    else
        StartRoutine(UpgradeStep());
}

Routine GarageOnboarding::Darken()
{
    // Set back first, because the second step starts with the panel still dark from the first.
    // With the delay, the fade is over after 1.5 + 0.5 = 2 seconds.
    PanelFade->SetColor(DeActiveColor);
    co_await Tween::Tint(PanelFade, ActiveColor, DarkenSeconds).SetDelay(SecondsBeforeDark);
}

void GarageOnboarding::PointAt(Button& button, Object& hand)
{
    raisedLayer = button.GetObject()->AddComponent<Canvas>();
    raisedLayer->overrideSorting = true;
    raisedLayer->sortingOrder = raisedSortingOrder;
    Pinned::To(&hand, button.GetObject());
    hand.SetActive(true);
}

Routine GarageOnboarding::UpgradeStep()
{
    co_await Darken();
    // A car at its top level hides the button, and waiting for it would never end.
    if (Garage().upgradeButton->GetObject()->IsActiveSelf()) {
        Garage().upgradeButton->OnClick.Add(this, &GarageOnboarding::UpgradeButtonAction);
        PointAt(*Garage().upgradeButton, *UpgradeButtonHandAnim);
    } else {
        StartRoutine(RaceStep());
    }
    // Raised on both paths, so listeners hear it even when the upgrade button is hidden.
    OnUpgradeFadeCompleted.SafeInvoke();
}

void GarageOnboarding::UpgradeButtonAction()
{
    UpgradeButtonHandAnim->SetActive(false);
    Destroy(raisedLayer);
    StartRoutine(RaceStep());
}

Routine GarageOnboarding::RaceStep()
{
    co_await Darken();
    Garage().OnPressedBackButton();
    // The wait lets the garage close before the hand is pinned to the race button.
    co_await Seconds(GarageCloseSeconds);
    Garage().raceView->raceButton->OnClick.Add(this, &GarageOnboarding::RaceButtonAction);
    PointAt(*Garage().raceView->raceButton, *RaceButtonHandAnim);
}

void GarageOnboarding::RaceButtonAction()
{
    RaceButtonHandAnim->SetActive(false);
    Destroy(raisedLayer);
    SetActive(false);
    WelcomeGiftPopup::InOnboarding = false;
    DisposeListeners();
}

void GarageOnboarding::DisposeListeners()
{
    Garage().upgradeButton->OnClick.Clear();
    Garage().raceView->raceButton->OnClick.Clear();
}
