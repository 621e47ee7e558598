#include "rewards/chests/LootOpenedScreen.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/render/Display.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "online/ads/AdvertisementController.h"
#include "race/flow/GameController.h"
#include "rewards/cards/LootCoinView.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "rewards/chests/LootProfile.h"
#include "services/ads/Ads.h"
#include "support/Harness.h"
#include "tutorial/hand/TutorialHand.h"

#include <climits>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class ChestScreen : public testing::Test {
protected:
    ChestScreen()
    {
        NotifyController::messages.clear();
        Display::SetSize(720, 1280);
        WriteResource("Fixtures/Screen.xml", R"(<Object><Canvas/><Object use="Menu/NotifyPopup"/></Object>)");
        root = Instantiate("Fixtures/Screen");
        RunFrames(1);
        popup = root->GetComponentInChildren<NotifyPopupController>(Hidden::Include);
        screen = popup->LootOpenedScreen;
    }

    static LootData Chest(const std::string& id, int coins)
    {
        LootData chest{.ChestType = ChestType::Silver, .chestType = "Silver", .lootId = id, .giftCoin = coins};
        chest.lootCollectableCar.AddLootObject({"s_14", 3});
        return chest;
    }
    /// The chest's notice comes first, as a newer chest's does.
    void Show(const LootData& chest)
    {
        NotifyController::PlayerProfileEventListenerAddFirst(std::make_shared<LootOpenedMessage>(chest), false);
        popup->GetObject()->SetActive(true);
        RunFrames(1);
    }
    /// Opens the chest and turns every card, as a finger would.
    void OpenAndReveal()
    {
        screen->OnPressedOpenLootButton(false);
        ASSERT_TRUE(RunUntil(
            [this] { return screen->revealLootButton->GetObject()->IsActiveSelf() || screen->cardIsDone; }, 10));
        while (!screen->cardIsDone) {
            ASSERT_TRUE(RunUntil(
                [this] { return screen->revealLootButton->GetObject()->IsActiveSelf() || screen->cardIsDone; }, 10));
            if (!screen->cardIsDone)
                screen->RevealLoot();
            RunFrames(1);
        }
        ASSERT_TRUE(RunUntil([this] { return screen->collectButton->GetObject()->IsActiveSelf(); }, 5));
        screen->SortItemsOnPressedCollect();
        ASSERT_TRUE(RunUntil([this] { return screen->nextButton->GetObject()->LocalScale().x > 0.99f; }, 5));
    }
    static std::vector<std::string> Queued()
    {
        std::vector<std::string> ids;
        for (const LootData& chest : LootProfile::GetAllLoots())
            ids.push_back(chest.lootId);
        return ids;
    }

    Ref<Object> root;
    Ref<NotifyPopupController> popup;
    Ref<LootOpenedScreen> screen;
};

} // namespace

// The closed chest tells roughly what it holds.
TEST_F(ChestScreen, TheClosedChestShowsItsRanges)
{
    struct Case {
        int coins, cards;
        const char* coinText;
        const char* cardText;
    };
    for (const Case& c : {Case{1, 1, "1", "At least 1 cards"}, Case{10, 3, "1 - 10", "At least 2 cards"},
                          Case{25, 4, "20 - 25", "At least 2 cards"}}) {
        LootData chest = Chest("c", c.coins);
        chest.lootCollectableCar.lootObjects[0].collectAmount = c.cards;
        Show(chest);
        EXPECT_EQ(screen->coinCount->Text(), c.coinText);
        EXPECT_EQ(screen->cardCount->Text(), c.cardText);
        screen->GetObject()->SetActive(false);
        popup->GetObject()->SetActive(false);
        NotifyController::messages.clear();
    }
    Show(LootData{.lootId = "none"});
    ASSERT_TRUE(screen->GetObject()->IsActiveInHierarchy());
    EXPECT_FALSE(screen->coinCount->GetObject()->IsActiveSelf());
    EXPECT_FALSE(screen->cardCount->GetObject()->IsActiveSelf());
}

// A newer chest's notice in front of an older chest's: the chest paid is the one on show, and only it leaves the queue.
TEST_F(ChestScreen, TheClaimPaysTheChestOnShowOnce)
{
    LootProfile::SaveGiftLoot(Chest("older", 40), true, false, false);
    LootProfile::SaveGiftLoot(Chest("newer", 70), true, true, false);
    const int coins = PlayerProfile::Coin();
    const int cards = PlayerProfile::GetPlayerCarData("s_14")->carCollectedAmount;
    Show(Chest("newer", 70));
    OpenAndReveal();
    screen->OnPressedCollect();
    RunFrames(1);
    EXPECT_EQ(PlayerProfile::Coin(), coins + 70);
    EXPECT_EQ(PlayerProfile::GetPlayerCarData("s_14")->carCollectedAmount, cards + 3);
    EXPECT_THAT(Queued(), ElementsAre("older"));
    screen->OnPressedCollect();
    EXPECT_EQ(PlayerProfile::Coin(), coins + 70) << "a second claim pays nothing";
}

// A damaged save's huge counts: what the chest adds stops at the top of each count, where it wrapped round to a loss.
TEST_F(ChestScreen, AHugeChestPaysUpToTheTopOfEachCount)
{
    PlayerCarData car = *PlayerProfile::GetPlayerCarData("s_14");
    car.carCollectedAmount = 1 << 30;
    PlayerProfile::SavePlayerCarData(car, false);
    PlayerProfile::SetCoin(1 << 30);
    LootData chest = Chest("huge", INT_MAX);
    chest.lootCollectableCar.lootObjects[0].collectAmount = INT_MAX;
    LootProfile::SaveGiftLoot(chest, true, true, false);
    Show(chest);
    OpenAndReveal();
    screen->OnPressedCollect();
    RunFrames(1);
    EXPECT_EQ(Preferences::GetInt("Coin"), INT_MAX);
    EXPECT_EQ(Preferences::GetInt("s_14carCollected"), INT_MAX);
}

// The key chest asked for its hand-back: the claim closes the popup and calls it, once, even across the free chest.
TEST_F(ChestScreen, AHandBackComesOnceAfterTheFreeChest)
{
    GameController::haveInternet = true;
    std::function<void(bool)> closeAd;
    Ads::SetPresenter([&](bool, std::function<void(bool)> closed) { return bool(closeAd = closed); });
    LootProfile::SaveGiftLoot(Chest("key", 30), true, true, false);
    int handedBack = 0;
    screen->ClosedEvent.Add(screen, [&handedBack] { ++handedBack; });
    screen->dontSkipNewMessage = true;
    Show(Chest("key", 30));
    OpenAndReveal();
    ASSERT_TRUE(screen->doubleCollectButton->GetObject()->IsActiveSelf());
    ASSERT_TRUE(RunUntil([] { return AdvertisementController::Instance()->IsRewardedVideoAvailable(); }, 10));
    const int coins = PlayerProfile::Coin();
    screen->OnPressedDoubleCollect();
    ASSERT_TRUE(RunUntil([&] { return bool(closeAd); }, 2));
    std::exchange(closeAd, nullptr)(true);
    RunFrames(2);
    EXPECT_EQ(PlayerProfile::Coin(), coins + 30) << "the key chest is paid at once";
    EXPECT_TRUE(screen->lootGainedWithAd);
    EXPECT_EQ(screen->lootData.ChestType, ChestType::Bronze);
    EXPECT_TRUE(screen->dontSkipNewMessage);
    EXPECT_EQ(handedBack, 0);

    OpenAndReveal();
    EXPECT_FALSE(screen->doubleCollectButton->GetObject()->IsActiveSelf()) << "one free chest per chest";
    screen->OnPressedCollect();
    RunFrames(1);
    EXPECT_EQ(handedBack, 1);
    EXPECT_TRUE(Queued().empty());
    EXPECT_FALSE(popup->GetObject()->IsActiveSelf());
}

// The key chest reaches the screen through the popup, and a hand-back it asked for ends with the screen.
TEST_F(ChestScreen, HidingTheScreenDropsTheHandBack)
{
    ASSERT_TRUE(screen);
    screen->dontSkipNewMessage = true;
    Show(Chest("c", 5));
    EXPECT_TRUE(screen->dontSkipNewMessage);
    screen->GetObject()->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(screen->dontSkipNewMessage);
}

// The extra card won by an ad is recorded on the chest in the queue, which keeps one entry for it, and the claim pays
// the chest and the extra coins together.
TEST_F(ChestScreen, AWonExtraCardIsPaidWithItsChestOnce)
{
    LootProfile::SaveGiftLoot(Chest("gift", 50), true, false, false);
    Show(Chest("gift", 50));
    screen->SetLootData(LootDataAdGift{.coin = 30});
    screen->SetLootData(LootDataAdGift{.coin = 30});
    ASSERT_THAT(Queued(), ElementsAre("gift"));
    EXPECT_TRUE(LootProfile::GetAllLoots().front().IsLootClaimed);
    const int coins = PlayerProfile::Coin();
    screen->OnPressedCollect();
    EXPECT_EQ(PlayerProfile::Coin(), coins + 80);
    EXPECT_TRUE(Queued().empty());
}

// The timed grant waits for the cards to be laid out, then records the gift on the chest on show as an ad would.
TEST_F(ChestScreen, TheTimedGiftWaitsForTheCardsAndIsPaidOnce)
{
    LootProfile::SaveGiftLoot(Chest("timed", 50), true, false, false);
    Show(Chest("timed", 50));
    screen->StartRoutine(screen->SetLootDataAdGift(LootDataAdGift{.coin = 30}));
    RunFrames(5);
    EXPECT_FALSE(LootProfile::GetAllLoots().front().IsLootClaimed);

    OpenAndReveal();
    EXPECT_TRUE(LootProfile::GetAllLoots().front().IsLootClaimed);
    const int coins = PlayerProfile::Coin();
    screen->OnPressedCollect();
    EXPECT_EQ(PlayerProfile::Coin(), coins + 80);
    EXPECT_TRUE(Queued().empty());
}

// Three coins fly from the collect button into the coin card while it counts up to the new total.
TEST_F(ChestScreen, TheCoinCountUpFliesThreeCoinsIntoTheCoinCard)
{
    LootProfile::SaveGiftLoot(Chest("coins", 40), true, false, false);
    Show(Chest("coins", 40));
    OpenAndReveal();
    screen->CoinIncreaseAnimation(120);
    int flights = 0;
    bool flying = false;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        const auto coins = screen->GetComponentsInChildren<Image>();
        const bool now = std::ranges::any_of(
            coins, [](const Ref<Image>& coin) { return coin->GetObject()->Name() == "FlyingCoin"; });
        flights += now && !flying;
        flying = now;
    }
    EXPECT_EQ(flights, 3);
    EXPECT_FALSE(flying);
    Ref<LootCoinView> card;
    for (const Ref<Object>& shown : screen->lootObjects)
        if (shown != screen->withAdObject && !card)
            card = shown->GetComponent<LootCoinView>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(RunUntil([&] { return card->coinText->Text() == "120"; }, 10)) << card->coinText->Text();
}

// The tutorial chest points the way: at the open button after a moment, at each card to turn, and at the claim,
// whose press takes that hand away.
TEST_F(ChestScreen, TheTutorialChestPointsAtEachStep)
{
    LootData chest{.ChestType = ChestType::TutorialChest,
                   .chestType = "TutorialChest",
                   .lootId = GameData::StarLootTutorialLootId,
                   .giftCoin = 20};
    chest.lootCollectableCar.AddLootObject({"s_14", 2});
    LootProfile::SaveGiftLoot(chest, true, false, false);
    Show(chest);
    EXPECT_FALSE(screen->tutorialHand2->IsActiveInHierarchy());
    RunSeconds(1.4f);
    EXPECT_TRUE(screen->tutorialHand2->IsActiveInHierarchy());

    screen->OnPressedOpenLootButton(false);
    EXPECT_FALSE(screen->tutorialHand2->IsActiveInHierarchy());
    ASSERT_TRUE(RunUntil([this] { return screen->revealLootButton->GetObject()->IsActiveSelf(); }, 10));
    EXPECT_TRUE(screen->tutorialHand->IsActiveInHierarchy());
    screen->RevealLoot();
    // The last card goes straight to the grid.
    ASSERT_TRUE(RunUntil(
        [this] {
            const Ref<Object> next = screen->nextButton->GetObject();
            return next->IsActiveSelf() && next->LocalScale().x > 0.99f;
        },
        10));
    const auto claimHand = [this] { return screen->nextButton->GetObject()->GetComponentInChildren<TutorialHand>(); };
    EXPECT_TRUE(claimHand());
    screen->OnPressedCollect();
    RunFrames(1);
    EXPECT_FALSE(claimHand());
}

// Each card turned lies on top of the pile, the extra card included, and the skip wakes once the first has turned.
TEST_F(ChestScreen, TheCardBeingTurnedLiesOnTopOfThePile)
{
    LootProfile::SaveGiftLoot(Chest("pile", 50), true, false, false);
    Show(Chest("pile", 50));
    screen->OnPressedOpenLootButton(false);
    EXPECT_FALSE(screen->SkipRevealClaimButton->IsInteractable());
    ASSERT_TRUE(RunUntil([this] { return screen->revealLootButton->GetObject()->IsActiveSelf(); }, 10));
    EXPECT_TRUE(screen->SkipRevealClaimButton->IsInteractable());
    ASSERT_GE(screen->lootObjects.size(), 3u);
    const auto onTop = [](const Ref<Object>& card) {
        return card->SiblingIndex() == int(card->Parent()->Children().size()) - 1;
    };
    EXPECT_TRUE(onTop(screen->lootObjects[0]));
    screen->RevealLoot();
    ASSERT_TRUE(RunUntil([this] { return screen->cardCurrentIndex == 2; }, 10));
    EXPECT_TRUE(onTop(screen->lootObjects[1]));
}

// The extra card waits 5 units above the chest's place while the chest's own cards are turned in the pile, and joins
// the grid.
TEST_F(ChestScreen, TheExtraCardWaitsAboveTheChest)
{
    LootProfile::SaveGiftLoot(Chest("above", 50), true, false, false);
    Show(Chest("above", 50));
    screen->OnPressedOpenLootButton(false);
    ASSERT_TRUE(RunUntil([this] { return screen->revealLootButton->GetObject()->IsActiveSelf(); }, 10));
    ASSERT_TRUE(screen->withAdObject);
    const Ref<Object> own = screen->GetObject();
    const auto at = [&own](const Ref<Object>& object) { return own->InverseTransformPoint(object->Position()); };
    const Vec3 chest = at(screen->lootCenterPosition);
    const Vec3 gift = at(screen->withAdObject);
    // Its yoyo lifts it by up to 10 more.
    EXPECT_NEAR(gift.x, chest.x, 0.01f);
    EXPECT_GE(gift.y, chest.y + 5 - 0.01f);
    EXPECT_LE(gift.y, chest.y + 15 + 0.01f);
    EXPECT_EQ(screen->withAdObject->Parent(), screen->cardsParent);
    EXPECT_LT(glm::distance(at(screen->lootObjects.front()), at(screen->cardsParent)), 11);

    screen->OnPressedSkipClaimAfterChestOpened();
    ASSERT_TRUE(RunUntil([this] { return screen->withAdObject->Parent() == screen->frame; }, 5));
}

// While the chest waits its glow boxes pulse; once it is opened they settle on gold and pulse no more, and a chest
// shown again pulses afresh.
TEST_F(ChestScreen, TheGlowBoxesPulseUntilTheChestOpens)
{
    const Color gold{0.52f, 0.48f, 0.08f, 1};
    ASSERT_TRUE(screen->glowBox1 && screen->glowBox2);
    ASSERT_GE(screen->glowBox1->materials.size(), 2u);
    ASSERT_GE(screen->glowBox2->materials.size(), 3u);
    const std::vector<Ref<Graphic>> glows{screen->glowBox1->materials[1], screen->glowBox2->materials[1],
                                          screen->glowBox2->materials[2]};
    const auto colours = [&glows] {
        std::vector<Color> now;
        for (const Ref<Graphic>& glow : glows)
            now.push_back(glow->GetColor());
        return now;
    };
    for (int showing = 0; showing < 2; ++showing) {
        LootProfile::SaveGiftLoot(Chest("glow", 20), true, false, false);
        Show(Chest("glow", 20));
        RunSeconds(0.1f);
        const auto before = colours();
        RunSeconds(0.3f);
        for (size_t glow = 0; glow < glows.size(); ++glow)
            EXPECT_NE(glows[glow]->GetColor(), before[glow]) << "glow " << glow << ", showing " << showing;

        screen->OnPressedOpenLootButton(false);
        RunSeconds(0.4f);
        for (const Ref<Graphic>& glow : glows) {
            EXPECT_NEAR(glow->GetColor().r, gold.r, 1e-3f);
            EXPECT_NEAR(glow->GetColor().b, gold.b, 1e-3f);
        }
        RunSeconds(0.5f);
        EXPECT_EQ(glows[0]->GetColor(), gold) << "showing " << showing;
        screen->GetObject()->SetActive(false);
        popup->GetObject()->SetActive(false);
        NotifyController::messages.clear();
        LootProfile::DeleteLoot(Chest("glow", 20));
    }
}

// The extra card let go without its ad leaves the pile: the reveal ends on the chest's own cards, the claim pays them
// alone, and the next showing offers a card again.
TEST_F(ChestScreen, AnExtraCardLetGoLeavesThePile)
{
    LootProfile::SaveGiftLoot(Chest("skip", 40), true, false, false);
    Show(Chest("skip", 40));
    screen->OnPressedOpenLootButton(false);
    ASSERT_TRUE(RunUntil([this] { return screen->AllCompleted; }, 5));
    ASSERT_TRUE(screen->withAdObject);
    const size_t withGift = screen->lootObjects.size();
    screen->SkipLootDataGift();
    EXPECT_TRUE(screen->IsLootGainedWithAdCompleted);
    EXPECT_EQ(screen->lootObjects.size(), withGift - 1);
    ASSERT_TRUE(RunUntil([this] { return screen->revealLootButton->GetObject()->IsActiveSelf(); }, 5));
    while (!screen->cardIsDone) {
        screen->RevealLoot();
        ASSERT_TRUE(RunUntil(
            [this] { return screen->revealLootButton->GetObject()->IsActiveSelf() || screen->cardIsDone; }, 10));
    }
    const int coins = PlayerProfile::Coin();
    screen->OnPressedCollect();
    EXPECT_EQ(PlayerProfile::Coin(), coins + 40);
    EXPECT_TRUE(Queued().empty());

    LootProfile::SaveGiftLoot(Chest("again", 10), true, false, false);
    Show(Chest("again", 10));
    EXPECT_FALSE(screen->IsLootGainedWithAdCompleted);
}

// Cards flicked aside as the next one is turned stand straight and full width once they land in the grid.
TEST_F(ChestScreen, TurnedCardsStandStraightInTheGrid)
{
    LootData chest = Chest("grid", 30);
    chest.giftDiamond = 5;
    LootProfile::SaveGiftLoot(chest, true, false, false);
    Show(chest);
    OpenAndReveal();
    ASSERT_GE(screen->lootObjects.size(), 4u);
    ASSERT_TRUE(RunUntil([this] { return screen->frame->Children().size() == screen->lootObjects.size(); }, 5));
    RunSeconds(0.5f);
    for (const Ref<Object>& card : screen->lootObjects)
        for (const char* side : {"Front", "Back"}) {
            const Ref<Object> part = card->Find(side);
            EXPECT_NEAR(part->LocalEulerAngles().z, 0, 0.01f) << card->Name() << " " << side;
            EXPECT_NEAR(part->LocalScale().x, 1, 0.001f) << card->Name() << " " << side;
        }
}

namespace {

Routine WaitThenMark(float timeout, std::shared_ptr<bool> holds, std::shared_ptr<int> asked,
                     std::shared_ptr<float> ended)
{
    co_await LootOpenedScreen::WaitForDone(timeout, [holds, asked] {
        ++*asked;
        return *holds;
    });
    *ended = Time::Now();
}

} // namespace

// The screen's wait ends with its condition, or at its time-out, after which the condition is no longer asked.
TEST_F(ChestScreen, ItsWaitEndsOnTheConditionOrTheTimeOut)
{
    const auto holds = std::make_shared<bool>(false);
    const auto asked = std::make_shared<int>(0);
    const auto ended = std::make_shared<float>(-1);
    const Ref<GlowBox> host = Object::Create("Waiter")->AddComponent<GlowBox>();
    const float start = Time::Now();
    host->StartRoutine(WaitThenMark(0.5f, holds, asked, ended));
    RunSeconds(0.2f);
    *holds = true;
    RunFrames(2);
    EXPECT_NEAR(*ended - start, 0.2f, 0.05f) << "the condition ends it";

    *holds = false;
    *ended = -1;
    const float second = Time::Now();
    host->StartRoutine(WaitThenMark(0.5f, holds, asked, ended));
    RunSeconds(0.7f);
    EXPECT_NEAR(*ended - second, 0.5f, 0.05f) << "the time-out ends it";
    const int askedThen = *asked;
    RunSeconds(0.2f);
    EXPECT_EQ(*asked, askedThen);
    Destroy(host->GetObject());
}

// The welcome chest dresses its car in the second skin as it shows, and its claim marks the welcome gift given.
TEST_F(ChestScreen, TheWelcomeChestGivesItsCarTheSecondSkin)
{
    LootData chest{.ChestType = ChestType::WelcomeChest, .chestType = "WelcomeChest", .lootId = "welcome"};
    chest.lootCollectableCar.AddLootObject({LootProfile::WelcomeChestCarId, 1});
    LootProfile::SaveGiftLoot(chest, true, false, false);
    Show(chest);
    const auto car = PlayerProfile::GetPlayerCarData(LootProfile::WelcomeChestCarId);
    ASSERT_TRUE(car);
    std::string second;
    for (const auto& preset : GameData::AllAvailableCars())
        if (preset->CarID() == LootProfile::WelcomeChestCarId && preset->carSkins.size() > 1)
            second = preset->carSkins[1].skinId;
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(car->currentSkinId, second);
    EXPECT_EQ(std::ranges::count(car->openedSkinIds, second), 1);
    EXPECT_FALSE(screen->withAdObject) << "a welcome chest offers no extra card";
    OpenAndReveal();
    EXPECT_FALSE(screen->withAdObject);
    screen->OnPressedCollect();
    EXPECT_TRUE(PlayerProfile::WelcomeChestGived());
    EXPECT_EQ(PlayerProfile::GetPlayerCarData(LootProfile::WelcomeChestCarId)->carCollectedAmount, 1);
}

// A chest opened the moment it shows, before its landing has drawn every pose, still shows its open lid and its burst
// of light until the first card covers them.
TEST_F(ChestScreen, AChestOpenedAtOnceShowsItsOpenLidAndLight)
{
    Show(Chest("quick", 50));
    screen->OnPressedOpenLootButton(false);
    ASSERT_TRUE(RunUntil([this] { return screen->rewardsHeader->IsActiveSelf(); }, 5));
    const Ref<Object> chest = screen->lootObjectMain;
    const Ref<Object> lid = chest->FindDescendant("Open");
    const Ref<Object> wall = chest->FindDescendant("LightWall");
    EXPECT_TRUE(lid->IsActiveInHierarchy());
    EXPECT_EQ(lid->GetComponent<Image>()->Alpha(), 1);
    EXPECT_TRUE(wall->IsActiveInHierarchy());
    EXPECT_EQ(wall->GetComponent<CanvasGroup>()->Alpha(), 1);
}
