#include "shop/popups/ShopBundlePopup.h"

#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/content/PerkScriptableObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"

namespace {

class BundlePopup : public UiFixture {};

// The bundle shows its hero car as it comes, in its first skin, with the perk it brings and a badge for each of its
// types, whatever skin the player has put on the car.
TEST_F(BundlePopup, ShowsTheHeroCarAsItComesWithItsPerkAndTypes)
{
    auto car = PlayerProfile::GetPlayerCarData("s_11");
    ASSERT_TRUE(car);
    car->currentSkinId = "racer";
    PlayerProfile::SavePlayerCarData(*car, false);
    const Pack master{.packid = "master_pack",
                      .packName = "Master",
                      .coinAmount = 2500,
                      .chests = {{ChestType::Gold, 1}},
                      .carId = "s_11",
                      .carAmount = 1};

    const auto popup = Instantiate<ShopBundlePopup>(ShopBundlePopup::Path);
    popup->SetShopBundlePopup(master);
    EXPECT_EQ(popup->carImage->GetSprite(), GameData::GetCarSprite("s_11", "default"));

    const auto perks = GameData::GetAllPerks();
    const auto perk = std::ranges::find(perks, std::string("p12"), [](const auto& each) { return each->perkId; });
    ASSERT_NE(perk, perks.end());
    EXPECT_EQ(popup->perkImage->GetSprite(), (*perk)->perkSprite);
    EXPECT_FALSE(popup->perkInfo->Text().empty());

    ASSERT_EQ(popup->carTypesPair.size(), 4u);
    const bool shown[] = {true, false, true, false}; // street and drift
    for (std::size_t type = 0; type < 4; ++type)
        EXPECT_EQ(popup->carTypesPair[type]->IsActiveSelf(), shown[type]) << type;
}

} // namespace
