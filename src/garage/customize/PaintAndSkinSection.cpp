/*
 * Shows either the two buttons for paint and skins, or one of the panels together with a back
 * button. Which of these holds is not stored but read from the panels' active flags. Opening a
 * panel switches it on and then fills it with what the garage gives for the current car, and a
 * change of car closes and reopens the open one in the same way.
 */
#include "garage/customize/PaintAndSkinSection.h"

#include "engine/ui/Button.h"
#include "garage/GarageView.h"
#include "garage/customize/GaragePaintPanel.h"
#include "garage/customize/GarageSkinPanel.h"
#include "menu/hub/MenuPanel.h"

REFLECT(PaintAndSkinSection, FIELDS(paintButton, skinsButton, customizeBackButton, garagePaintPanel, garageSkinPanel),
        HANDLERS(OnPressedPaint, OnPressedSkin))

namespace {

constexpr float ChoiceAwayY = -300;

bool IsOpen(const Component& panel)
{
    return panel.GetObject()->IsActiveSelf();
}

} // namespace

void PaintAndSkinSection::OnEnable()
{
    // A panel left open when the section was hidden is filled again here; otherwise the choice is
    // shown.
    HandlePressedChangeCar();
    SlideChoice(0);
}

void PaintAndSkinSection::OnDisable()
{
    SlideChoice(ChoiceAwayY);
}

void PaintAndSkinSection::SlideChoice(float y)
{
    for (const Ref<Object>& button : {paintButton, skinsButton}) {
        // Without this, a quick hide and show would leave two tweens pulling a button towards -300
        // and 0 at once.
        Tween::Kill(button);
        Tween::LocalMoveY(button, y, 0.25f).SetEase(Ease::InOutQuad);
    }
}

void PaintAndSkinSection::ShowChoice(bool shown)
{
    paintButton->SetActive(shown);
    skinsButton->SetActive(shown);
    customizeBackButton->SetActive(!shown);
}

bool PaintAndSkinSection::IsPanelOpen() const
{
    return IsOpen(*garagePaintPanel) || IsOpen(*garageSkinPanel);
}

void PaintAndSkinSection::HandlePressedChangeCar()
{
    if (IsOpen(*garageSkinPanel)) {
        // Switching it off runs its OnDisable, which drops the old car's row and hides the confirm
        // button of a skin being tried on.
        garageSkinPanel->SetActive(false);
        OnPressedSkin();
    } else if (IsOpen(*garagePaintPanel)) {
        // Its OnDisable also closes the colour chart, which would otherwise stay open for the next
        // car.
        garagePaintPanel->SetActive(false);
        OnPressedPaint();
    } else {
        ShowChoice(true);
    }
}

void PaintAndSkinSection::OnPressedPaint()
{
    ShowChoice(false);
    garagePaintPanel->SetActive(true);
    garagePaintPanel->SetScrollElements(GarageView::GetCurrentCarColorPreset());
}

void PaintAndSkinSection::OnPressedSkin()
{
    ShowChoice(false);
    garageSkinPanel->SetActive(true);
    garageSkinPanel->SetScrollElements(GarageView::GetCurrentSelectedCarSkins());
}

void PaintAndSkinSection::RollBack()
{
    // At the choice there is no panel to leave, and the garage's back button is not touched.
    if (!IsPanelOpen())
        return;
    garageSkinPanel->SetActive(false);
    garagePaintPanel->SetActive(false);
    ShowChoice(true);
    MenuPanel::Instance()->garageView->backButton->SetActive(true);
}
