#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/chests/LootData.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/GridLayout.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "rewards/cards/LootCarView.h"
#include "rewards/cards/LootCoinView.h"
#include "rewards/cards/LootCountableBoosterView.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/gifts/CollectableGiftMessagePopup.h"
#include "support/GameScreen.h"
#include "support/Harness.h"

namespace {

TEST(GiftPopups, CountableTilesShrinkAsTheyGrowInNumber)
{
    const std::tuple<size_t, float, float> layouts[]{
        {1, 1, -15}, {2, 0.65f, -15}, {3, 0.65f, -15}, {4, 0.7f, -20}, {6, 0.7f, -20}};
    for (const auto& [count, scale, spacing] : layouts) {
        EXPECT_FLOAT_EQ(CollectableGiftMessagePopup::CountableLayoutFor(count).scale, scale) << count;
        EXPECT_FLOAT_EQ(CollectableGiftMessagePopup::CountableLayoutFor(count).spacing.x, spacing) << count;
    }
}

class GiftPopup : public testing::Test, protected GameScreen {
protected:
    void Open()
    {
        Preferences::SetInt("isFramteRateMessageShow", 1);
        PlayerProfile::SetIsFirstOpenGame(false);
        Scenes::LoadNow("MenuScene");
        RunSeconds(1);
        notify = MenuController::Existing()->notifyPopup;
    }

    /// Queues the gift in front and shows it.
    Ref<CollectableGiftMessagePopup> Show(std::shared_ptr<CollectableGiftMessageEvent> gift)
    {
        NotifyController::PlayerProfileEventListenerAddFirst(gift, true);
        MenuController::Existing()->ShowNotify();
        RunFrames(3);
        return Scenes::Find<CollectableGiftMessagePopup>();
    }

    template <class Tile>
    size_t Tiles(const Ref<CollectableGiftMessagePopup>& popup) const
    {
        return popup->layoutParent->GetObject()->GetComponentsInChildren<Tile>().size();
    }

    Ref<NotifyPopupController> notify;
};

TEST_F(GiftPopup, TheFirstKindOfRewardPresentIsTheOneShown)
{
    Open();
    auto gift = std::make_shared<CollectableGiftMessageEvent>();
    gift->rewardType = "ROAD GIFT";
    gift->coinAmount = 500;
    gift->carCardsPairs.push_back({"s_20", 3});
    const Ref<CollectableGiftMessagePopup> popup = Show(gift);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->rewardType->Text(), "ROAD GIFT");
    EXPECT_EQ(Tiles<LootCoinView>(popup), 1u);
    EXPECT_EQ(Tiles<LootCarView>(popup), 0u) << "coins come before cards";
    EXPECT_EQ(popup->layoutParent->GetObject()->GetComponentInChildren<LootCoinView>()->coinText->Text(), "+500");

    popup->OnPressedClaimButton();
    RunFrames(2);
    EXPECT_FALSE(Scenes::Find<CollectableGiftMessagePopup>());

    auto boosters = std::make_shared<CollectableGiftMessageEvent>();
    for (const char* id : {"shockwave_1", "missile_01", "shockmine_1", "sabotage_01"})
        boosters->countableBoosterPair.push_back({id, 2});
    const Ref<CollectableGiftMessagePopup> four = Show(boosters);
    ASSERT_TRUE(four);
    EXPECT_EQ(Tiles<LootCountableBoosterView>(four), 4u);
    EXPECT_EQ(four->layoutParent->columns, 4) << "four in a row";
    EXPECT_FLOAT_EQ(four->DestroyOnDisable.front()->LocalScale().x, 0.7f);
}

TEST_F(GiftPopup, ChestsAreStoredAndThePopupGivesWayToTheirOpenings)
{
    Open();
    auto gift = std::make_shared<CollectableGiftMessageEvent>();
    for (const char* id : {"first", "second", "third"}) {
        LootData chest = GameData::GetStarChestData(1);
        chest.lootId = id;
        chest.giftCoin = 100;
        gift->loots.push_back(chest);
    }
    LootData empty;
    empty.lootId = "empty";
    gift->loots.push_back(empty);
    const size_t before = LootProfile::GetAllLoots().size();
    NotifyController::PlayerProfileEventListenerAddFirst(gift, true);
    MenuController::Existing()->ShowNotify();
    RunFrames(3);
    EXPECT_EQ(LootProfile::GetAllLoots().size(), before + 3) << "an empty chest is not stored";
    EXPECT_FALSE(Scenes::Find<CollectableGiftMessagePopup>()) << "a chest gift closes at once";
}

TEST_F(GiftPopup, AGiftThatEndsTheRunClosesOnItsClaimButATapPassesOn)
{
    Open();
    const auto gift = [] {
        auto made = std::make_shared<CollectableGiftMessageEvent>();
        made->diamondAmount = 20;
        made->dontPassNextMessage = true;
        return made;
    };
    NotifyController::Append<NoAdMessage>();
    Ref<CollectableGiftMessagePopup> popup = Show(gift());
    ASSERT_TRUE(popup);
    popup->OnPressedClaimButton();
    RunFrames(2);
    EXPECT_FALSE(notify->GetObject()->IsActiveSelf()) << "the run ends";
    EXPECT_FALSE(Shows("NoAdOk"));

    popup = Show(gift());
    ASSERT_TRUE(popup);
    popup->OnPointerClick({});
    RunFrames(2);
    EXPECT_TRUE(Shows("NoAdOk")) << "a tap goes on to the next message";
}

} // namespace
