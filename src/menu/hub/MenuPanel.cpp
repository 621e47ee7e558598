/*
 * Switches the hub between the race and garage views, starts races and makes popups on request.
 * The race view's OnPressedRace event leads to HandleStartRace, which turns back if the car is
 * locked, and otherwise hides the menu and hands the start to a fade. Each popup request makes a
 * new instance, and no reference to it is kept here.
 */
#include "menu/hub/MenuPanel.h"

#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "garage/GarageView.h"
#include "menu/hub/CityInfoPopup.h"
#include "menu/hub/RaceView.h"
#include "menu/hub/WelcomeGiftPopup.h"
#include "menu/widgets/NoAdsToolTip.h"
#include "menu/widgets/RewardedAd.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"
#include "race_ui/FadeController.h"

REFLECT(MenuPanel,
        FIELDS(raceView, garageView, child, customPanel, GarageOnboarding, cityInfoPopupPrefab, welcomeGiftPopupPrefab),
        HANDLERS(HandleStartRace, OnPressedGarageView, OnPressedRaceView))

namespace {

constexpr float RaceFadeSeconds = 0.75f;

/// By the screen's height over its width: the narrower the screen, the less room between the garage's corners.
float CustomPanelScale(float ratio)
{
    // The scale dips in the middle: 0.7 gives 0.83, 0.6 gives 0.8, 0.52 gives 0.85 and 0.45 gives
    // 1. The tests run from high to low, so their order matters.
    if (ratio >= 0.625f)
        return 0.83f;
    if (ratio > 0.55f)
        return 0.8f;
    if (ratio >= 0.5f)
        return 0.85f;
    return ratio > 0.47f ? 0.95f : 1;
}

} // namespace

Ref<MenuPanel> MenuPanel::Instance()
{
    static Ref<MenuPanel> instance;
    return Scenes::FindOnce(instance);
}

void MenuPanel::OnWake()
{
    raceView->OnPressedRace.Add(this, &MenuPanel::HandleStartRace);
}

void MenuPanel::OnFrame()
{
    const float ratio = Display::HeightOverWidth();
    // std::exchange stores the new ratio and returns the old one, so the panel is rescaled only
    // when the ratio changes.
    if (std::exchange(fittedRatio, ratio) != ratio)
        customPanel->SetLocalScale(CustomPanelScale(ratio));
}

void MenuPanel::HandleStartRace()
{
    if (GarageView::IsCarLocked()) {
        Log::Debug("Car Not Buyed");
        return;
    }
    // The lock check comes before this, so a refused start leaves the menu and the session's count
    // untouched.
    child->SetActive(false);
    StageController::passedStageCountOnSession = 0;
    const auto startStage = [garage = garageView] {
        // Set before InitGame, so that it already holds while the game is being set up.
        fromMenuPanel = true;
        GameController::Instance()->InitGame();
        garage->CloseGarageRaceElements();
    };
    FadeController::Instance()->StartFade(startStage, RaceFadeSeconds, 1);
}

void MenuPanel::OnPressedGarageView()
{
    garageView->SetActive(true);
    garageView->SetCarStates(true);
    raceView->SetActive(false);
}

void MenuPanel::OnPressedRaceView()
{
    garageView->SetCarStates(false);
    raceView->SetActive(true);
}

Ref<CityInfoPopup> MenuPanel::GetCityInfoPopup()
{
    return Instantiate(cityInfoPopupPrefab, child);
}

Ref<WelcomeGiftPopup> MenuPanel::GetWelcomeGiftPopup()
{
    // Made beside this panel and not under `child`, so hiding `child` does not hide it.
    return Instantiate(welcomeGiftPopupPrefab, GetObject()->Parent());
}

Ref<NoAdsToolTip> MenuPanel::GetNoAdsToolTip()
{
    return Instantiate<NoAdsToolTip>("Popups/NoAdsTooltip", child);
}

void MenuPanel::ShowRewardedAd(Ref<Component> owner, Action reward)
{
    // The tooltip is made only when TryShow returns false.
    if (!RewardedAd::TryShow(owner.Get(), std::move(reward)))
        RewardedAd::ExplainAbsence(GetNoAdsToolTip());
}
