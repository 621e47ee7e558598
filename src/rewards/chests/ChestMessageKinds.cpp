// What the notices of the star chests and their gifts do when their turn comes.

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/notifications/RewardMessages.h"
#include "rewards/chests/GiftBoxes.h"
#include "rewards/chests/GiftViews.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "rewards/chests/LootOpenedScreen.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/chests/LootTab.h"
#include "rewards/chests/StarChest.h"

namespace {

/// Without the view the notice still pays, at once.
template <class View>
bool Present(const Ref<View>& view, const std::shared_ptr<MessageEvent>& message)
{
    if (!view)
        return false;
    view->MessageEvent = message;
    view->GetObject()->SetActive(false);
    view->GetObject()->SetActive(true);
    return true;
}

} // namespace

void CoinMessage::ImplementMessage(NotifyPopupController& notifyPopup)
{
    if (Present(notifyPopup.CoinGiftView, shared_from_this()))
        return;
    if (const int waiting = PlayerProfile::MemoryCoin(); waiting > 0) {
        PlayerProfile::SetMemoryCoin(0);
        PlayerProfile::SetCoin(MathExtentions::SaturatingAdd(PlayerProfile::Coin(), waiting));
    }
    completed = true;
}

void StarMessage::ImplementMessage(NotifyPopupController& notifyPopup)
{
    if (Scenes::Find<StarChest>() && Present(notifyPopup.StarGiftView, shared_from_this()))
        return;
    for (int star = PlayerProfile::MemoryStar(); star > 0; --star) {
        PlayerProfile::SetStar(PlayerProfile::Star() + 1);
        PlayerProfile::MemoryStartWithNoMessage(star - 1);
    }
    completed = true;
}

// The chest flies into its slot over the home tab, with the popup's dimming off, and the next notice follows its
// landing.
void WelcomeChestMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    if (LootProfile::GetAllStarLoot().size() >= size_t(LootProfile::SlotCount)) {
        notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
        return;
    }
    const bool dimmed = notifyPopup.IsBackgroundEnabled();
    notifyPopup.SetBackgroundEnabled(false);
    const Ref<NotifyPopupController> popup = &notifyPopup;
    LootTab::OnWelcomeChestAnimationCompleted.Clear();
    LootTab::OnWelcomeChestAnimationCompleted.Add(&notifyPopup, [popup, dimmed] {
        LootTab::OnWelcomeChestAnimationCompleted.Clear();
        if (!popup)
            return;
        popup->SetBackgroundEnabled(dimmed);
        popup->SkipNewNonCollectableMessage(nullptr, false);
    });
    // Only a chest that the bar flies in says when it has landed. A bar that is hidden, still flying another chest, or
    // that puts this one straight into its slot leaves nothing to wait for.
    const auto bar = Scenes::Find<LootTab>();
    const bool anotherInFlight = bar && bar->IsWelcomeChestInFlight();
    LootProfile::AddWelcomeChest();
    PlayerProfile::SetWelcomeChestGived(true);
    if (!bar || !bar->GetObject()->IsActiveInHierarchy() || anotherInFlight || !bar->IsWelcomeChestInFlight())
        LootTab::OnWelcomeChestAnimationCompleted.SafeInvoke();
}

// The lesson's chest leaves its slot for the front of the queue, and so is opened next.
void LootTabTutorialMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    if (const auto bar = Scenes::Find<LootTab>())
        bar->OpenTutorialChestFreely();
    notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
}

// The chest's turn: the screen opens it.
void LootOpenedMessage::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const Ref<LootOpenedScreen> screen = notifyPopup.LootOpenedScreen;
    if (!screen) {
        notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
        return;
    }
    screen->SetLootOpenedScreen(lootData);
    screen->GetObject()->SetActive(true);
}

// Nothing in the game queues it; its box is ready for whatever will.
void CoinGiftMessage::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto box = Instantiate<CoinGiftMessageBox>(CoinGiftMessageBox::Path, Placement(notifyPopup.GetObject()));
    if (!box) {
        notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
        return;
    }
    box->SetCoinGiftMessageBox(coinAmount);
    box->GetObject()->SetActive(true);
}
