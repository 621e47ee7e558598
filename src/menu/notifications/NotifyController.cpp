/*
 * Edits and searches the static notification queue. Additions go to either end and can then wake
 * the popup, while the searches sort messages by their dynamic type. The popup and the views work
 * on the same list, so its order decides what the player sees next.
 */
#include "menu/notifications/NotifyController.h"

#include "rewards/chests/LootOpenedMessage.h"

#include <algorithm>

namespace {

template <class Kind>
bool Is(const NotifyController::Message& message)
{
    // Reaches ICollectableMessages too, which is a sibling base and not derived from MessageEvent;
    // the cast works because MessageEvent is polymorphic.
    return dynamic_cast<const Kind*>(message.get()) != nullptr;
}

} // namespace

void NotifyController::PlayerProfileEventListener(Message message, bool openNotifyPopup)
{
    // Queued before the event is raised, so that a listener already finds it.
    messages.push_back(std::move(message));
    if (openNotifyPopup)
        OnNotifyAdded.SafeInvoke();
}

void NotifyController::PlayerProfileEventListenerAddFirst(Message message, bool openNotifyPopup)
{
    messages.insert(messages.begin(), std::move(message));
    if (openNotifyPopup)
        OnNotifyAdded.SafeInvoke();
}

void NotifyController::RemoveInfoMessage(Message message)
{
    // Compares pointers, not contents: two notices of 50 coins stay distinct. A message that is no
    // longer queued is ignored.
    if (const auto found = std::ranges::find(messages, message); found != messages.end())
        messages.erase(found);
}

bool NotifyController::IsHaveCollectable()
{
    return std::ranges::any_of(messages, Is<ICollectableMessages>);
}

std::vector<NotifyController::Message> NotifyController::GetCollectableMessages()
{
    std::vector<Message> collectable;
    std::ranges::copy_if(messages, std::back_inserter(collectable), Is<ICollectableMessages>);
    return collectable;
}

bool NotifyController::IsHaveLootMessage()
{
    return std::ranges::any_of(messages, Is<LootOpenedMessage>);
}
