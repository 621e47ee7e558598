/*
 * Queues menu messages that offer the starter pack or ask for a rating. Each sender checks its
 * conditions first and appends to NotifyController only if they hold. The offers share
 * messageGived and the queue itself, which keep a second offer from joining one still waiting.
 */
#include "shop/ShopProfile.h"

#include "core/profile/PlayerProfile.h"
#include "core/save/StoredValue.h"
#include "core/util/ActionExtentions.h"
#include "menu/notifications/NotifyController.h"

#include <algorithm>

namespace {

constexpr char StarterPackName[] = "Starter";
constexpr char StarterCarId[] = "s_30";
constexpr int RacesBeforeStarterOffer = 3;
constexpr int RatingRequestLevel = 3;

bool IsOfferWaiting()
{
    return std::ranges::any_of(NotifyController::messages, [](const NotifyController::Message& message) {
        return dynamic_cast<const ShopCheapoppoutinityMessage*>(message.get()) != nullptr;
    });
}

StoredInt StartPackGiveFlag()
{
    return {ShopProfile::IsStarterPackGive, Storage::Mirrored};
}

} // namespace

bool ShopProfile::OwnsStarterCar()
{
    // A missing record counts as not owned, so the offer can still be made.
    const auto car = PlayerProfile::GetPlayerCarData(StarterCarId);
    return car && car->isCollected();
}

void ShopProfile::SendStartPackNotify(const Action& succes, const Action& failed)
{
    const auto& packs = AppPurchaseController::ShopPacks;
    const auto starter = std::ranges::find(packs, std::string_view(StarterPackName), &Pack::packName);
    // With RacesBeforeStarterOffer at 3, a player with 2 races gets the failed callback and one
    // with 3 can get the offer. messageGived limits this path to one offer a run.
    const bool due = starter != packs.end() && !messageGived && !IsOfferWaiting() &&
                     PlayerProfile::RaceCount() >= RacesBeforeStarterOffer && !OwnsStarterCar();
    if (due) {
        messageGived = true;
        NotifyController::Append<ShopCheapoppoutinityMessage>(*starter);
    }
    ActionExtentions::SafeInvoke(due ? succes : failed);
}

bool ShopProfile::StartPackGive()
{
    // A stored value other than 1 reads as false.
    return StartPackGiveFlag().GetOrCreate(0) == 1;
}

void ShopProfile::SetStartPackGive(bool value)
{
    StartPackGiveFlag().Set(value ? 1 : 0);
}

void ShopProfile::ShowStartPack()
{
    const auto& packs = AppPurchaseController::ShopPacks;
    const auto starter = std::ranges::find(packs, std::string_view(StarterPackName), &Pack::packName);
    if (starter == packs.end())
        return;
    const auto car = PlayerProfile::GetPlayerCarData(starter->carId);
    // Unlike SendStartPackNotify, this needs an existing car record and ignores messageGived and
    // the race count, so it can offer again once the earlier message has left the queue.
    if (!car || car->isCollected() || IsOfferWaiting())
        return;
    messageGived = true;
    NotifyController::Append<ShopCheapoppoutinityMessage>(*starter);
}

void ShopProfile::SendRateUsPopup(const Action& successfull, const Action& failed)
{
    const bool due =
        PlayerProfile::GetPlayerLevel() >= RatingRequestLevel && !PlayerProfile::IsShowedAppRateMessageEvent();
    if (due)
        NotifyController::Append<AppRateMessageEvent>();
    ActionExtentions::SafeInvoke(due ? successfull : failed);
}
