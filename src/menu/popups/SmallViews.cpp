/*
 * Reactions of four small interface pieces, which mostly show or hide objects. They share no state
 * with each other; the daily rewards' frame also reaches out to the menu's settings button and the
 * home tab.
 */
#include "menu/popups/SmallViews.h"

#include "engine/base/Log.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "menu/frame/MenuController.h"
#include "menu/home/RegimeSelect.h"

REFLECT(InfoBox, HANDLERS(OnPressedOk))
REFLECT(BasicButton, OPTIONAL(PointerDownEvent))
REFLECT(TimeExpirePopup, FIELDS(miniPopup, mainPopup),
        HANDLERS(OnPressedStay, OnPressedNoThanks, OnPressedExit, OnPressedRaceOnAD, OnPressedRaceOnDiamond))
REFLECT(DailyRewardsPopup, OPTIONAL(mainBG, header, closeButton))

void InfoBox::OnPressedOk()
{
    SetActive(false);
}

void InfoBox::OnPointerClick(const PointerEvent& event)
{
    if (!event.cancelled && AcceptsInput())
        SetActive(false);
}

void BasicButton::OnPointerDown(const PointerEvent& event)
{
    // A refused press returns before the base class sees it, so neither the control's own reaction
    // nor the event takes place.
    if (!AcceptsInput())
        return;
    Control::OnPointerDown(event);
    PointerDownEvent.Invoke();
}

void TimeExpirePopup::OnPressedStay()
{
    miniPopup->SetActive(false);
    mainPopup->SetActive(true);
}

void TimeExpirePopup::OnPressedNoThanks()
{
    // Only the small panel is brought back; the main one stays as it is.
    miniPopup->SetActive(true);
}

namespace {

void ShowSettingsButton(bool shown)
{
    if (const auto menu = MenuController::Existing(); menu && menu->settingsButton)
        menu->settingsButton->GetObject()->SetActive(shown);
}

} // namespace

void DailyRewardsPopup::OnWake()
{
    // One unbound part is enough to keep the authored layout. A 1080 by 1920 screen has a ratio of
    // about 1.78 and is rearranged; 1080 by 2400 gives about 2.22 and is not.
    if (!mainBG || !header || !closeButton || Display::HeightOverWidth() >= ShortScreenRatio)
        return;
    GetObject()->SetLocalPosition({0, -25, -500});
    GetObject()->SetLocalScale(1);
    header->SetLocalPosition({0, 510, 500});
    RectOf(mainBG)->SetSizeDelta({900, 1000});
    closeButton->SetLocalPosition({225, 500, 0});
}

void DailyRewardsPopup::OnEnable()
{
    ShowSettingsButton(false);
}

void DailyRewardsPopup::OnDisable()
{
    // Done on disable, so the button comes back whichever way the popup is hidden.
    ShowSettingsButton(true);
    // The home sign is a courtesy: a home tab that cannot answer keeps its sign as it was.
    try {
        if (const auto home = Scenes::Find<RegimeSelect>(Hidden::Include))
            home->EvaluateDailyRewards();
    } catch (const std::exception& error) {
        Log::Warning("The daily rewards' sign was not refreshed: {}", error.what());
    }
}
