/*
 * Checks the wheel from the draw through the payout to the way into the shop. The draw follows the
 * spin order saved in the profile, and the payout turns one gift into a changed balance or a
 * queued gift message. The last test loads the menu scene and presses the screen's own button with
 * a prepared order and balance. Profile, message queue and shop target are shared state, so
 * balances are compared with a reading taken just before.
 */
#include "rewards/wheel/LuckyWheelScreen.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/popups/ShortagePopups.h"
#include "online/SignIn.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/wheel/LuckyWheelProfile.h"
#include "shop/ShopScreen.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <set>

using testing::IsSubsetOf;

// Each spin of the cycle lands only on the slices its odds name.
TEST(LuckyWheelScreen, TheDrawFollowsTheSpinsOdds)
{
    // The draw needs nothing of the screen's layout.
    const Ref<Object> host = Object::Create("Wheel");
    host->SetActive(false);
    const Ref<LuckyWheelScreen> screen = host->AddComponent<LuckyWheelScreen>();
    const struct {
        int spin;
        std::set<int> slices;
    } cases[] = {{1, {1, 9, 10, 11}}, {2, {9, 10}}, {7, {2, 3}}, {12, {7, 8}}};
    for (const auto& each : cases) {
        LuckyWheelProfile::SaveLuckyWheel(LuckyWheel{.currentOrder = each.spin});
        std::set<int> drawn;
        // A stray slice drawn once in a hundred would slip past 400 draws only about 1.8% of the
        // time. Two different slices are enough to pass, so a rare one that never shows does not
        // fail the test.
        for (int draw = 0; draw < 400; ++draw)
            drawn.insert(screen->GetIndex());
        EXPECT_THAT(drawn, IsSubsetOf(each.slices)) << "spin " << each.spin;
        EXPECT_GE(drawn.size(), 2u) << "spin " << each.spin;
    }
}

TEST(LuckyWheelScreen, EachGiftPaysItsFirstKind)
{
    // The queue is static; it is emptied so that its front is a message of this test.
    NotifyController::messages.clear();
    const std::vector<LuckyWheelGiftData> gifts = LuckyWheelScreen::BuildGifts();
    ASSERT_EQ(gifts.size(), 12u);
    EXPECT_EQ(gifts[6].diamond, 5) << "without a countable booster of one's own";

    // EvaluateReward sets this: it is false after diamonds, which go straight to the balance, and
    // true after a chest.
    bool closes = false;
    const int diamonds = PlayerProfile::Diamond();
    ASSERT_TRUE(LuckyWheelScreen::EvaluateReward(gifts[8], closes));
    EXPECT_EQ(PlayerProfile::Diamond(), diamonds + 50);
    EXPECT_FALSE(closes);

    ASSERT_TRUE(LuckyWheelScreen::EvaluateReward(gifts[7], closes));
    EXPECT_TRUE(closes) << "a chest closes the wheel for the gift popup";
    const auto* gift = dynamic_cast<const CollectableGiftMessageEvent*>(NotifyController::messages.front().get());
    ASSERT_TRUE(gift);
    ASSERT_EQ(gift->loots.size(), 1u);
    EXPECT_EQ(gift->loots[0].ChestType, ChestType::Platinum);
    EXPECT_TRUE(gift->setCenter && gift->setScale12);

    // The welcome car takes no wheel cards: their worth is paid and shown in coins.
    LuckyWheelGiftData welcomeCards;
    welcomeCards.randomCarCardPairs = {{LootProfile::WelcomeChestCarId, 5}};
    // Five cards bring 100 coins, which is 20 a card, while the car's own card count stays at 0.
    const int coins = PlayerProfile::Coin();
    ASSERT_TRUE(LuckyWheelScreen::EvaluateReward(welcomeCards, closes));
    EXPECT_EQ(PlayerProfile::Coin(), coins + 100);
    EXPECT_EQ(PlayerProfile::GetPlayerCarData(LootProfile::WelcomeChestCarId)->carCollectedAmount, 0);

    // A gift with nothing in it is reported as not paid.
    EXPECT_FALSE(LuckyWheelScreen::EvaluateReward(LuckyWheelGiftData{}, closes));
}

// Named booster cards come before the random car cards of the same gift, and only the first kind is paid.
TEST(LuckyWheelScreen, NamedBoosterCardsComeBeforeRandomCarCards)
{
    NotifyController::messages.clear();
    const std::string booster = GameData::AllPlayerAbilityDatas().front().boosterID;
    // Both counts are read before the payout, so the checks hold whatever the profile already
    // owns.
    const int boosterCards = PlayerProfile::GetPlayerAbilityData(booster)->abilityCollected;
    const int carCards = PlayerProfile::GetPlayerCarData("s_14")->carCollectedAmount;
    LuckyWheelGiftData gift;
    gift.boosterCardAmounts = {{booster, 3}};
    gift.randomCarCardPairs = {{"s_14", 2}};
    bool closes = false;
    ASSERT_TRUE(LuckyWheelScreen::EvaluateReward(gift, closes));
    EXPECT_EQ(PlayerProfile::GetPlayerAbilityData(booster)->abilityCollected, boosterCards + 3);
    EXPECT_EQ(PlayerProfile::GetPlayerCarData("s_14")->carCollectedAmount, carCards);
}

// Short of diamonds for a paid spin, the wheel's popup leads to the shop's diamonds and leaves the wheel.
TEST(LuckyWheelScreen, ShortOfDiamondsThePopupOpensTheShopAtItsDiamonds)
{
    Preferences::SetInt("isFramteRateMessageShow", 1);
    Preferences::SetString("IsFirstOpenGame", "No");
    Scenes::LoadNow("MenuScene");
    RunSeconds(2);
    // Signed out, the shop asks for a sync instead.
    SignIn();
    const Ref<MenuController> menu = MenuController::Instance();
    menu->OnPressedLuckyWheelButton();
    RunFrames(2);
    const Ref<LuckyWheelScreen> wheel = menu->currentBaseScreen.As<LuckyWheelScreen>();
    ASSERT_TRUE(wheel);
    LuckyWheel third = LuckyWheelProfile::GetLuckyWheelData();
    // The third spin costs (3 - 1) * 5 = 10 diamonds, which leaves a balance of 9, one short. The
    // order is saved first because the price is worked out from the saved record.
    third.currentOrder = 3;
    LuckyWheelProfile::SaveLuckyWheel(third);
    PlayerProfile::SetDiamond(LuckyWheelProfile::GetDiamondAmount() - 1);
    // Cleared so that a target left by an earlier visit cannot pass for the popup's.
    ShopScreen::ShopTargetSection = ShopScreen::Section::None;

    wheel->OnPressedSpinWithDiamond();
    RunFrames(2);
    const Ref<NeedDiamondPopup> popup = Scenes::Find<NeedDiamondPopup>();
    ASSERT_TRUE(popup);
    popup->OnPressedGotoShop();
    RunFrames(2);
    EXPECT_TRUE(menu->currentBaseScreen.As<ShopScreen>());
    EXPECT_EQ(ShopScreen::ShopTargetSection, ShopScreen::Section::DiamondSection);
    // The wheel is switched off but still exists, whereas the popup's reference turns false once
    // its object is destroyed.
    EXPECT_FALSE(wheel->GetObject()->IsActiveSelf());
    EXPECT_FALSE(popup) << "the popup is gone";
}
