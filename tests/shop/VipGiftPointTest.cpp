/*
 * Checks that a gift point shows one of its eight reward objects, the first its reward pair fills,
 * with the amount written on it. The point is put together by hand and set anew for each case.
 * Later cases therefore also prove that the reward shown before is hidden again.
 */
#include "data/leagues/RegimeTrophyPreset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/vip/ProgressPopupVipGiftPoint.h"
#include "support/Harness.h"

namespace {

TEST(VipGiftPoint, ShowsOnlyTheFirstRewardInItsOrderWithItsAmount)
{
    const Ref<Object> root = Object::Create("GiftPoint");
    const Ref<ProgressPopupVipGiftPoint> point = root->AddComponent<ProgressPopupVipGiftPoint>();
    // Holds the addresses of the point's own fields, so the loop below fills the component itself.
    std::vector<std::pair<std::string, Ref<Object>*>> rewards = {
        {"coin", &point->coinReward},           {"diamond", &point->diamondReward},
        {"loot", &point->lootReward},           {"car", &point->carCardReward},
        {"booster", &point->boosterCardReward}, {"randomBoosters", &point->randomBooosterCards},
        {"randomCars", &point->randomCarCards}, {"instant", &point->instantBooster}};
    for (auto& [name, field] : rewards) {
        *field = Object::Create(name, root);
        Object::Create("AmountText", *field)->AddComponent<Label>();
    }
    point->claimed = Object::Create("Claimed", root)->AddComponent<Image>();

    RTPair both;
    // Coins and a chest together: the coins win and the chest stays hidden.
    both.coin = 500;
    both.chestTypes = {{ChestType::Gold, 1}};
    RTPair cars;
    cars.randomCarCardPairs = {{CarRarity::Epic, 3}};
    RTPair none;
    const std::tuple<const char*, RTPair, const char*, const char*> cases[] = {
        {"coins before a chest", both, "coin", "500"},
        {"random car cards", cars, "randomCars", "Epic 3"},
        {"nothing", none, "", ""},
    };
    for (const auto& [what, pair, shown, amount] : cases) {
        point->SetProgressPopupVipGiftPoint(pair);
        for (auto& [name, field] : rewards) {
            // For the last case `shown` is empty and matches no name, so all eight objects have to
            // be inactive.
            EXPECT_EQ((*field)->IsActiveSelf(), name == shown) << what << ": " << name;
            if (name == shown)
                EXPECT_EQ((*field)->Find("AmountText")->GetComponent<Label>()->Text(), amount) << what;
        }
        EXPECT_FALSE(point->claimed->GetObject()->IsActiveSelf());
    }
}

} // namespace
