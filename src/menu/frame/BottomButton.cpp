/*
 * Keeps the look of one tab button and turns its press into a change of screen. OnWake finds the
 * child button and notes its resting height, from which each later raise is measured. A press does
 * not change the look itself: it goes to the menu's OpenScreen, which calls CloseButton on the old
 * button and OpenButton on the new one.
 */
#include "menu/frame/BottomButton.h"

#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "garage/league/GarageScreen.h"
#include "menu/frame/BaseScreen.h"
#include "menu/frame/BottomHeader.h"
#include "menu/frame/MenuController.h"

REFLECT(BottomButton, FIELDS(buttonText, bottomButtonMessage),
        OPTIONAL(baseScreen, buttonSeperator, selectedView, raise), HANDLERS(OnPressedBottomButton))

void BottomButton::OnWake()
{
    for (const Ref<Object>& child : GetObject()->Children())
        if ((childButton = child->GetComponentInChildren<Button>(Hidden::Include)))
            break;
    if (childButton)
        restY = childButton->GetObject()->LocalPosition().y;
    // A 4:3 screen held upright has a ratio of 1.33 and is moved; the 1280 by 720 canvas shape
    // gives 1.78 and is not.
    if (buttonSeperator && Display::HeightOverWidth() < NarrowRatio) {
        // From the button's middle, whatever edge the layout tied it to.
        const Ref<RectLayout> rect = RectOf(buttonSeperator);
        rect->SetAnchors(Vec2{0.5f}, Vec2{0.5f});
        rect->SetAnchoredPosition({NarrowSeparatorX, 0});
    }
    if (!baseScreen && childButton)
        childButton->SetInteractable(false);
    buttonText->SetActive(false);
    if (selectedView)
        selectedView->SetActive(false);
}

// The height is set from `restY`, not from the current position, so repeated calls do not add up:
// from a rest of 0 and a raise of 14, raising twice still gives 14.
void BottomButton::SetRaised(bool raised)
{
    isOpen = raised;
    if (childButton) {
        Vec3 at = childButton->GetObject()->LocalPosition();
        at.y = restY + (raised ? raise : 0);
        childButton->GetObject()->SetLocalPosition(at);
    }
    buttonText->SetActive(raised);
    if (selectedView)
        selectedView->SetActive(raised);
}

void BottomButton::OpenButton()
{
    if (childButton)
        if (const auto image = childButton->GetComponent<Image>())
            image->SetColor(Colors::White);
    SetRaised(true);
}

void BottomButton::CloseButton()
{
    SetRaised(false);
}

void BottomButton::SetBottomButtonMessage(const std::string& text, float r, float g, float b, float a)
{
    bottomButtonMessage->SetActive(true);
    if (const auto label = bottomButtonMessage->GetComponentInChildren<Label>(Hidden::Include))
        label->SetText(text);
    if (const auto image = bottomButtonMessage->GetComponent<Image>())
        image->SetColor({r, g, b, a});
}

void BottomButton::CloseBottomButtonMessage()
{
    bottomButtonMessage->SetActive(false);
}

void BottomButton::OnPressedBottomButton()
{
    if (!baseScreen)
        return;
    const Ref<MenuController> menu = MenuController::Instance();
    // Both tests are needed, because the menu's CloseAll hides the screens without resetting
    // `currentBaseScreen`.
    const bool shown = menu->currentBaseScreen == baseScreen && baseScreen->GetObject()->IsActiveInHierarchy();
    switch (baseScreen->Tab()) {
    case MenuTab::Garage: {
        // The garage opens once both of its grids have their cards; a press before that still closes the settings.
        const Ref<GarageScreen> garage = baseScreen.As<GarageScreen>();
        if (shown || (garage && garage->isOnEnabled))
            return;
        if (!garage || garage->IsReady())
            menu->OpenScreen(baseScreen);
        break;
    }
    case MenuTab::Shop:
        if (shown)
            return;
        menu->OpenScreen(baseScreen);
        break;
    // Other tabs are opened again even when they are already showing.
    default: menu->OpenScreen(baseScreen);
    }
    if (menu->settingsPopupTransfom)
        menu->HideSettingsPopup();
}
