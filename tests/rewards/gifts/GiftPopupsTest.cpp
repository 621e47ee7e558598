/*
 * Shows gift popups inside the loaded menu scene and checks their tiles, the stored chests, the
 * coin balance and which message follows. A gift goes to the front of NotifyController's queue,
 * MenuController shows it, and a few frames run before the popup is looked up. The first test
 * needs no scene and checks only how tile size and spacing depend on the count. The last follows
 * the coins of a claimed gift, frame by frame, to the counter in the top bar.
 */
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/chests/LootData.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/TopButton.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/RewardMessages.h"
#include "rewards/cards/LootCarView.h"
#include "rewards/cards/LootCoinView.h"
#include "rewards/cards/LootCountableBoosterView.h"
#include "rewards/chests/GiftBoxes.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/gifts/CollectableGiftMessagePopup.h"
#include "rewards/visual/CoinAnimator.h"
#include "support/GameScreen.h"
#include "support/Harness.h"
#include "support/LeagueMenu.h"

namespace {

// The scale does not fall steadily with the count: it is 1 for one tile, 0.65 for two or three and
// 0.7 for four or six. At four the tiles move closer instead, from -15 to -20.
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
    // Called by each test rather than from SetUp, so that a test can change the profile before the
    // menu loads, as the coin test does with its balance.
    void Open()
    {
        AsAReturningPlayer();
        Scenes::LoadNow("MenuScene");
        RunSeconds(1);
        notify = MenuController::Existing()->notifyPopup;
    }

    /// Queues the gift in front and shows it.
    Ref<CollectableGiftMessagePopup> Show(std::shared_ptr<CollectableGiftMessageEvent> gift)
    {
        NotifyController::PlayerProfileEventListenerAddFirst(gift, true);
        MenuController::Existing()->ShowNotify();
        // The lookup comes after three frames and gives an empty Ref if no popup is there by then,
        // so callers assert the result before using it.
        RunFrames(3);
        return Scenes::Find<CollectableGiftMessagePopup>();
    }

    // Counts tiles by component type under the popup's layout parent. Zero means that the gift's
    // reward of that kind was given no tile.
    template <class Tile>
    size_t Tiles(const Ref<CollectableGiftMessagePopup>& popup) const
    {
        return popup->layoutParent->GetObject()->GetComponentsInChildren<Tile>().size();
    }

    Ref<NotifyPopupController> notify;
};

// The first gift holds 500 coins and three cards, yet a single coin tile is expected. A kind that
// is passed over gets no tile at all, rather than a smaller one.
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

    // The first popup has to be gone before the second gift is shown, because the lookup searches
    // the scene by type and could find the old one.
    popup->OnPressedClaimButton();
    RunFrames(2);
    EXPECT_FALSE(Scenes::Find<CollectableGiftMessagePopup>());

    // Four kinds with two pieces each give four tiles, not eight: a tile stands for a kind, and
    // the number of pieces does not add tiles.
    auto boosters = std::make_shared<CollectableGiftMessageEvent>();
    for (const char* id : {"shockwave_1", "missile_01", "shockmine_1", "sabotage_01"})
        boosters->countableBoosterPair.push_back({id, 2});
    const Ref<CollectableGiftMessagePopup> four = Show(boosters);
    ASSERT_TRUE(four);
    EXPECT_EQ(Tiles<LootCountableBoosterView>(four), 4u);
    EXPECT_EQ(four->layoutParent->columns, 4) << "four in a row";
    // The same 0.7 that CountableLayoutFor gives for four, here read from a tile that was really
    // built.
    EXPECT_FLOAT_EQ(four->DestroyOnDisable.front()->LocalScale().x, 0.7f);
}

TEST_F(GiftPopup, ChestsAreStoredAndThePopupGivesWayToTheirOpenings)
{
    Open();
    auto gift = std::make_shared<CollectableGiftMessageEvent>();
    for (const char* id : {"first", "second", "third"}) {
        // The three chests start as copies of the same star chest data, so each is given its own
        // id.
        LootData chest = GameData::GetStarChestData(1);
        chest.lootId = id;
        chest.giftCoin = 100;
        gift->loots.push_back(chest);
    }
    // Has an id but no contents. The id alone must not be enough to get a chest stored, so the
    // count below grows by 3 and not by 4.
    LootData empty;
    empty.lootId = "empty";
    gift->loots.push_back(empty);
    // Only the growth is compared, so chests that are already stored do not matter.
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
    // Builds a new message for each half of the test, as the first one is used up by its claim.
    const auto gift = [] {
        auto made = std::make_shared<CollectableGiftMessageEvent>();
        made->diamondAmount = 20;
        made->dontPassNextMessage = true;
        return made;
    };
    // Waits behind both gifts. The claim ends the run and leaves this message in the queue, which
    // is how the second half can show that a tap moves on to it.
    NotifyController::Append<NoAdMessage>();
    Ref<CollectableGiftMessagePopup> popup = Show(gift());
    ASSERT_TRUE(popup);
    popup->OnPressedClaimButton();
    RunFrames(2);
    // The notification controller's whole object goes inactive here, not just the gift's popup.
    EXPECT_FALSE(notify->GetObject()->IsActiveSelf()) << "the run ends";
    EXPECT_FALSE(Shows("NoAdOk"));

    popup = Show(gift());
    ASSERT_TRUE(popup);
    popup->OnPointerClick({});
    RunFrames(2);
    EXPECT_TRUE(Shows("NoAdOk")) << "a tap goes on to the next message";
}

TEST_F(GiftPopup, AClaimedCoinGiftFliesItsCoinsToTheTopBarsCounter)
{
    // Set before the scene loads, so the menu starts from 1000 and the gift of 150 must bring it
    // to 1150.
    PlayerProfile::SetCoin(1000);
    Open();
    const Ref<CoinAnimator> animator = Scenes::Find<CoinAnimator>();
    ASSERT_TRUE(animator && animator->ribbonCoinTargetTransfomr) << "the menu has its coin flights";
    const Ref<Object> counter = animator->ribbonCoinTargetTransfomr;
    // The flight's target sits under the top bar's button, so the balance label is reached through
    // the target's parent.
    const Ref<Label> balance = counter->Parent()->GetComponent<TopButton>()->topButtonText;

    auto gift = std::make_shared<CoinGiftMessage>();
    gift->coinAmount = 150;
    NotifyController::PlayerProfileEventListenerAddFirst(gift, true);
    MenuController::Existing()->ShowNotify();
    RunFrames(3);
    const Ref<CoinGiftMessageBox> box = Scenes::Find<CoinGiftMessageBox>();
    ASSERT_TRUE(box);
    // Both points are taken before the tap, while the box and its coin image are sure to be there.
    const Vec2 from = *UiQuery::ScreenCenter(*box->coinImage);
    const Vec2 to = *UiQuery::ScreenCenter(*counter);
    Tap("CollectCoinGift");

    // Each coin, by where it was first seen and how near it came to the counter. The flights do not overlap.
    std::vector<std::pair<Vec2, float>> coins;
    // Remembers whether the previous frame had a coin. A new entry is added only when a coin
    // appears after a frame without one; in the frames that follow, the entry's nearest distance
    // can only shrink.
    bool flying = false;
    // 180 frames, or 3 seconds at 60 frames a second. That outlasts the 2 seconds in which coins
    // set off and leaves the last one time to land.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        RunFrames(1);
        const auto& children = animator->GetObject()->Children();
        const auto at = children.empty() ? std::nullopt : UiQuery::ScreenCenter(*children.front());
        if (at && !flying)
            coins.emplace_back(*at, glm::distance(*at, to));
        // The list cannot be empty here: the first frame with a coin finds flying false, so an
        // entry was added just above.
        if (at)
            coins.back().second = std::min(coins.back().second, glm::distance(*at, to));
        flying = at.has_value();
    }
    // 2 divided by 0.6 is about 3.3, so three whole intervals fit.
    EXPECT_EQ(coins.size(), 3u) << "a coin every 0.6 s for 2 s";
    const float path = glm::distance(from, to);
    // Positions are sampled once a frame, so a coin may already be on its way when first seen and
    // may vanish just short of the counter. A quarter of the path and a distance of 40 leave room
    // for that.
    for (const auto& [first, nearest] : coins) {
        EXPECT_LT(glm::distance(first, from), path / 4) << "from the gift's coins";
        EXPECT_LT(nearest, 40.0f) << "to the top bar's coin counter";
    }
    EXPECT_TRUE(animator->GetObject()->Children().empty()) << "each coin goes on arrival";
    EXPECT_EQ(PlayerProfile::Coin(), 1150);
    EXPECT_EQ(balance->Text(), "1150");
}

} // namespace
