// What the notices of the star chests and their gifts do when their turn comes.

#include "core/profile/PlayerProfile.h"
#include "engine/scene/Scenes.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/notifications/RewardMessages.h"
#include "rewards/chests/GiftViews.h"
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
        PlayerProfile::SetCoin(PlayerProfile::Coin() + waiting);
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
    LootProfile::AddWelcomeChest();
    PlayerProfile::SetWelcomeChestGived(true);
    // Without the bar on show nothing flies, and nothing would say that it landed.
    const auto bar = Scenes::Find<LootTab>();
    if (!bar || !bar->GetObject()->IsActiveInHierarchy())
        LootTab::OnWelcomeChestAnimationCompleted.SafeInvoke();
}

// The lesson's chest leaves its slot for the front of the queue, and so is opened next.
void LootTabTutorialMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    if (const auto bar = Scenes::Find<LootTab>())
        bar->OpenTutorialChestFreely();
    notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
}
