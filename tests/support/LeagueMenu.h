#pragma once

#include "engine/base/Ref.h"
#include "menu/notifications/NotifyController.h"

#include <memory>
#include <vector>

class MenuController;

/// Makes the profile that of a returning league player: the frame rate answered, the first open and its car choice
/// behind them.
void AsAReturningPlayer();

/// Loads the league menu and runs three frames; should it offer the first car, as it does to a player back from the
/// scripted first race, takes one and runs two more.
Ref<MenuController> LoadMenuTakingTheFirstCar();

/// Stands for whatever notification waits behind the one under test, and counts how often it was opened.
struct NextNotice : MessageEvent {
    bool CanShow() const override { return true; }
    void ImplementMessage(NotifyPopupController&) override { ++opened; }
    inline static int opened = 0;
};

/// The notifications of one kind waiting in the queue, in its order.
template <class Kind>
std::vector<std::shared_ptr<Kind>> Queued()
{
    std::vector<std::shared_ptr<Kind>> found;
    for (const auto& message : NotifyController::messages)
        if (auto kind = std::dynamic_pointer_cast<Kind>(message))
            found.push_back(kind);
    return found;
}

/// How many notifications of one kind wait in the queue.
template <class Kind>
int QueuedCount()
{
    return int(Queued<Kind>().size());
}
