/*
 * Shows the player's coins or diamonds in the top bar and leads to the matching shop section.
 * OnStart writes the current amount and subscribes to its changes, which UpdateValue then counts
 * up or down to. Buttons of another type show no amount but still open the shop.
 */
#include "menu/frame/TopButton.h"

#include "core/profile/PlayerProfile.h"
#include "core/sound/SoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menu/frame/BaseScreen.h"
#include "menu/frame/MenuController.h"
#include "shop/ShopScreen.h"

REFLECT(TopButton, FIELDS(type), OPTIONAL(topButtonText, topButton), HANDLERS(OnPressedTopButton))

void TopButton::OnStart()
{
    // The profile's events end with this button, as its subscriptions are owned by it.
    if (type == TopButtonType::Diamond) {
        Init(PlayerProfile::Diamond());
        PlayerProfile::DiamondCountChanged.Add(this, &TopButton::UpdateValue);
    } else if (type == TopButtonType::Coin) {
        Init(PlayerProfile::Coin());
        PlayerProfile::OnCoinChanged.Add(this, &TopButton::UpdateValue);
    }
}

void TopButton::Init(int value)
{
    if (topButtonText)
        topButtonText->SetText(std::to_string(value));
}

void TopButton::UpdateValue(int value)
{
    if (!topButtonText)
        return;
    // Stopped before the label is read, so a new count starts from the number on show: a change to
    // 300 that comes while the label reads 180 counts from 180.
    counting.Kill();
    // Out of sight the amount is set at once, without counting or sound.
    if (!GetObject()->IsActiveInHierarchy()) {
        Init(value);
        return;
    }
    const int shown = Text::ParseInt(topButtonText->Text()).value_or(0);
    counting = Tween::Counter(topButtonText, shown, value, CountSeconds);
    if (const Ref<SoundController> sounds = SoundController::Instance()) {
        const Ref<AudioSource>& sound = value > shown ? sounds->coinRewardAudioSource : sounds->cashOutAudioSource;
        if (sound)
            sound->Play();
    }
}

void TopButton::OnPressedTopButton()
{
    const Ref<MenuController> menu = MenuController::Instance();
    if (type == TopButtonType::Coin)
        ShopScreen::ShopTargetSection = ShopScreen::Section::CoinSection;
    else if (type == TopButtonType::Diamond)
        ShopScreen::ShopTargetSection = ShopScreen::Section::DiamondSection;
    // The section is chosen before this, so that it is set when the shop opens or, if already
    // open, moves to it.
    if (const Ref<ShopScreen> shop = menu->FindScreen<ShopScreen>()) {
        if (menu->currentBaseScreen == shop)
            shop->GoToTarget();
        else
            menu->OpenScreen(shop);
    }
    menu->CloseRaceTypeScreen();
    menu->CheckDailyRewardsPop();
}
