#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/shop/LimitedTimeOffersSO.h"
#include "engine/storage/Preferences.h"
#include "fuzz/FuzzTarget.h"
#include "menu/notifications/NotifyController.h"
#include "rewards/chests/LootProfile.h"
#include "shop/AppPurchaseController.h"

// The custom data of one catalog item, which the shop turns into a pack; a pack it takes is then bought, on an empty
// save, so that what it grants is read too.

namespace {

void Prepare()
{
    GameData::AllAvailableCars();
    AppPurchaseController::permission = true;
}

void Run(std::string_view input)
{
    auto pack = AppPurchaseController::ConvertShopPack(std::string(input));
    if (!pack)
        return;
    // As the catalog's refresh does: an offer that the title data does not hold is not sold.
    if (pack->isLimitedTimeOffer) {
        const auto& offers = GameData::GetLimitedTimeOfferScriptsableObject()->OfferDatas;
        const auto offer = std::ranges::find(offers, pack->packid, &LimitedTimeOfferData::_offerID);
        if (offer == offers.end())
            return;
        pack->limitedTimeOfferData = std::make_shared<LimitedTimeOfferData>(*offer);
    }
    Preferences::DeleteAll();
    NotifyController::messages.clear();
    AppPurchaseController::ShopPacks = {*pack};
    AppPurchaseController::CompletePurchase(pack->packid);
    PlayerProfile::Coin();
    PlayerProfile::Diamond();
    LootProfile::GetAllLoots();
}

const bool added = AddFuzzTarget({"Catalog", &Prepare, &Run});

} // namespace
