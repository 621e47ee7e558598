#include "shop/ShopProfile.h"

#include "core/profile/PlayerProfile.h"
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

} // namespace

bool ShopProfile::OwnsStarterCar()
{
    const auto car = PlayerProfile::GetPlayerCarData(StarterCarId);
    return car && car->isCollected();
}

void ShopProfile::SendStartPackNotify(const Action& succes, const Action& failed)
{
    const auto& packs = AppPurchaseController::ShopPacks;
    const auto starter = std::ranges::find(packs, std::string_view(StarterPackName), &Pack::packName);
    const bool due = starter != packs.end() && !messageGived && !IsOfferWaiting() &&
                     PlayerProfile::RaceCount() >= RacesBeforeStarterOffer && !OwnsStarterCar();
    if (due) {
        messageGived = true;
        NotifyController::Append<ShopCheapoppoutinityMessage>(*starter);
    }
    ActionExtentions::SafeInvoke(due ? succes : failed);
}

void ShopProfile::SendRateUsPopup(const Action& successfull, const Action& failed)
{
    const bool due =
        PlayerProfile::GetPlayerLevel() >= RatingRequestLevel && !PlayerProfile::IsShowedAppRateMessageEvent();
    if (due)
        NotifyController::Append<AppRateMessageEvent>();
    ActionExtentions::SafeInvoke(due ? successfull : failed);
}
