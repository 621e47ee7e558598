#include "menu/frame/TopButton.h"

#include "core/profile/PlayerProfile.h"
#include "core/sound/SoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menu/frame/BaseScreen.h"
#include "menu/frame/MenuController.h"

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
    counting.Kill();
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
    for (const Ref<BaseScreen>& screen : menu->screens) {
        if (screen->Tab() != MenuTab::Shop)
            continue;
        // The shop's sections are scrolled to by the shop itself, which comes with its own tab.
        if (menu->currentBaseScreen != screen)
            menu->OpenScreen(screen);
        break;
    }
    menu->CloseRaceTypeScreen();
    menu->CheckDailyRewardsPop();
}
