#include "data/GameData.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Collections.h"
#include "data/chests/LootData.h"
#include "data/rewards/DailyRewardPresets.h"
#include "data/shop/LocalCarDatas.h"
#include "engine/assets/RequiredAsset.h"
#include "garage/RegimeUI.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "shop/ShopScreen.h"

using ExtensionMethods::ShakeElements;

namespace {

void Announce(PairList<std::string, int> CollectableGiftMessageEvent::*list, const std::string& id, int cards)
{
    const auto gift = std::make_shared<CollectableGiftMessageEvent>();
    ((*gift).*list).push_back({id, cards});
    NotifyController::PlayerProfileEventListenerAddFirst(gift, true);
}

bool TryGive(PlayerBoosterData booster, int cards)
{
    if (GameData::GetBoosterMaximumCollectableCount() - booster.abilityCollected < cards)
        return false;
    booster.abilityCollected += cards;
    PlayerProfile::SavePlayerAbilityData(booster, true);
    Announce(&CollectableGiftMessageEvent::boostersPairs, booster.boosterID, cards);
    return true;
}

bool TryGive(PlayerCarData car, int cards)
{
    if (GameData::GetMaximumCollectableAmountOfCarCard(car.CarRarity) - car.carCollectedAmount < cards)
        return false;
    car.carCollectedAmount += cards;
    PlayerProfile::SavePlayerCarData(car, true);
    Announce(&CollectableGiftMessageEvent::carCardsPairs, car.carId, cards);
    return true;
}

template <class Record>
bool TryGiveToAnyOwned(std::vector<Record> records, int cards)
{
    for (const Record& record : ShakeElements(std::move(records)))
        if (record.isCollected() && TryGive(record, cards))
            return true;
    return false;
}

bool TryGiveToTargetCar(int cards)
{
    const std::string& inShop = ShopScreen::targetCarIdFromShopScreen;
    const std::string& carId = inShop.empty() ? RegimeUI::currentCarId : inShop;
    return GameData::FindCar(carId) && TryGive(PlayerProfile::GetPlayerCarData(carId).value(), cards);
}

bool TryGivePack(const LocalCarDatas& pack)
{
    if (pack.randomBoosterCount > 0)
        return TryGiveToAnyOwned(GameData::AllPlayerAbilityDatas(), pack.randomBoosterCount);
    if (pack.randomCarCardCount > 0)
        return TryGiveToAnyOwned(GameData::AllPlayerCarData(), pack.randomCarCardCount);
    return pack.selectedCarCardCount > 0 && TryGiveToTargetCar(pack.selectedCarCardCount);
}

} // namespace

void GameData::GiveShopCards(const LocalCarDatas& pack, const Action& gived, const Action& notGived)
{
    if (const Action& outcome = TryGivePack(pack) ? gived : notGived)
        outcome();
}

std::vector<LootObject> GameData::GetEndGameResultRewards()
{
    return {};
}

std::shared_ptr<DailyRewardPresets> GameData::GetDailyRewardPreset()
{
    return RequiredAsset<DailyRewardPresets>("Balance/DailyRewardDatas/DailyRewardPreset");
}

DailyRewardDatas GameData::GetDefaultDailyRewardDatas()
{
    return GetDailyRewardPreset()->GetDefaultDailyDatas();
}

DailyRewardDatas GameData::GetDailyFreeCoinReward()
{
    return GetDailyRewardPreset()->GetDefaultFreeCoinData();
}

DailyRewardDatas GameData::GetDailyFreeLootData()
{
    return GetDailyRewardPreset()->GetDefaultFreeLootData();
}

WatchAndWinDatas GameData::GetDefaultWatchAndWinDatas()
{
    return GetDailyRewardPreset()->GetDefaultWatchAndWinDatas();
}
