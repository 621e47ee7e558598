/*
 * Drives the shop inside a running menu: its tabs and scrolling, packs that come late, offers,
 * purchase popups and packs paid for in the game's own currencies. The fixture's Open reads a
 * seeded catalog, turns it into packs and loads the menu; a test then taps buttons or calls
 * handlers directly and, where the result takes time, lets frames pass before it looks. Balances,
 * the message queue and the offer table are shared through static accessors. Offers have to be in
 * the table before Open, as the offer area is built while the menu loads, and the queue is emptied
 * before messages are counted.
 */
#include "shop/ShopScreen.h"
#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/ScrollView.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/frame/TopButton.h"
#include "menu/frame/TopHeader.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ShopMessages.h"
#include "online/SignIn.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "rewards/chests/LootProfile.h"
#include "services/backend/Backend.h"
#include "services/store/Store.h"
#include "shop/AppPurchaseController.h"
#include "shop/messages/NoMoreAdPopupView.h"
#include "shop/messages/ShopPackMessageBox.h"
#include "shop/navigation/ShopNavigation.h"
#include "shop/offers/LimitedPackContentController.h"
#include "shop/offers/LimitedTimeOfferPack.h"
#include "shop/offers/LimitedTimeOfferPopup.h"
#include "shop/views/BundlePack.h"
#include "shop/views/CarShopPackView.h"
#include "shop/views/ShopPack.h"
#include "shop/vip/VipPopups.h"
#include "support/GameScreen.h"
#include "support/LeagueMenu.h"

#include <algorithm>

namespace {

/// The menu with the seeded catalog, signed in, its shop built.
class Shop : public testing::Test, protected GameScreen {
protected:
    /// Without `packs`, the catalog is ready but its packs are not, and the shop waits for them.
    void Open(bool packs = true)
    {
        BackendSeed seed;
        // Read answers with an error if there is one, so false means success. A member the seed
        // type does not know is an error too. A failed assertion leaves Open only, not the test
        // that called it.
        ASSERT_FALSE(Json::Read(Resources::Read("Backend/Seed.json").value(), TypeOf<BackendSeed>(), &seed,
                                Json::Members::RefuseUnknown));
        SignIn();
        // Takes the first of the seed's catalogs, so there must be at least one.
        // SetPackFromPlayfab works from these items and has to come after this line.
        PlayfabCloudStorageController::Instance()->catalogItems = seed.catalogs.front().items;
        // As the start scene does before each catalog refresh.
        AppPurchaseController::ShopPacks.clear();
        if (packs)
            AppPurchaseController::SetPackFromPlayfab();
        // Set with or without packs, so that a shop opened with `packs` false has a ready catalog
        // and lacks nothing but the packs.
        AppPurchaseController::IsCatalogInitiliazed = true;
        AppPurchaseController::permission = true;
        Preferences::SetInt("isFramteRateMessageShow", 1);
        // Back from the scripted first race, which a new player's menu would start.
        Preferences::SetString("GameTutorialCompleted", "Yes");
        menu = LoadMenuTakingTheFirstCar();
        shop = menu->FindScreen<ShopScreen>();
        ASSERT_TRUE(shop);
        // Without packs the shop cannot finish building, so waiting here would only run into the
        // limit; the test brings the packs itself.
        if (packs)
            ASSERT_TRUE(RunUntil([this] { return shop->IsBuilt(); }, 10));
    }

    int LitTab() const
    {
        // Compares the bar's current tab with its list and answers the index, counted from 0, or
        // -1 when the current tab is not in the list.
        const auto& tabs = ShopNavigation::Instance()->_tabs;
        for (std::size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i] == ShopNavigation::Instance()->_currentTab)
                return int(i);
        return -1;
    }

    // Both are set by Open, so a test has to call it before using them.
    Ref<MenuController> menu;
    Ref<ShopScreen> shop;
};

TEST(ShopNavigationRule, TheTabFollowsTheScrollPositionAtItsThresholds)
{
    // The values sit in pairs on either side of each limit: 0.866 still gives tab 0 and 0.865
    // gives 1, 0.738 gives 1 and 0.737 gives 2, 0.317 gives 2 and 0.316 gives 3. Position 1 is the
    // top of the list and 0 its end. NAN compares false with every number and must answer -1, not
    // the last tab.
    const std::pair<float, int> cases[] = {{1, 0},      {0.866f, 0}, {0.865f, 1}, {0.738f, 1}, {0.737f, 2},
                                           {0.317f, 2}, {0.316f, 3}, {0, 3},      {NAN, -1}};
    for (const auto& [y, tab] : cases)
        EXPECT_EQ(ShopNavigation::TabIndexAt(y), tab) << y;
}

TEST_F(Shop, TheBalancesOpenTheShopExpandedAtTheirSectionsAndEachTabLightsWhereItJumps)
{
    Open();
    for (const Ref<TopButton>& balance : menu->topHeader->topButtonTypes)
        if (balance->type == TopButtonType::Diamond)
            balance->OnPressedTopButton();
    // Gives the jump time to end, since the lit tab depends on where the list comes to rest.
    RunSeconds(2.5f);
    EXPECT_EQ(menu->currentBaseScreen, Ref<BaseScreen>(shop));
    EXPECT_TRUE(shop->IsExpanded());
    EXPECT_TRUE(Shows("\"DIAMONDS\""));
    EXPECT_EQ(LitTab(), 2);
    EXPECT_FALSE(menu->settingsButton->GetObject()->IsActiveSelf()) << "the shop has no settings button";

    // The order makes the list travel both ways: down from tab 2 to 3, then up to 1 and on to 0.
    for (const auto& [tab, index] :
         std::vector<std::pair<std::string, int>>{{"CarPacksTab", 3}, {"BoostersTab", 1}, {"OffersTab", 0}}) {
        Tap(tab);
        RunSeconds(2.5f);
        EXPECT_EQ(LitTab(), index) << tab;
    }

    Tap("ShopClose");
    RunFrames(2);
    EXPECT_TRUE(menu->currentBaseScreen.As<PlayScreen>());
    EXPECT_TRUE(menu->settingsButton->GetObject()->IsActiveSelf());
    // The target section is static and outlives the visit, so closing has to clear it or the next
    // opening would still find this one's target.
    EXPECT_EQ(ShopScreen::ShopTargetSection, ShopScreen::Section::None);
    EXPECT_FALSE(shop->IsExpanded()) << "it opens collapsed the next time";
}

// A shop whose packs are late tells the player so after a while, and no longer once they have come.
TEST_F(Shop, AShopStillWaitingForItsPacksSaysSoUntilTheyCome)
{
    Open(false);
    menu->OpenScreen(shop);
    // Longer than the shop waits before it shows its warning.
    RunSeconds(3.5f);
    EXPECT_FALSE(shop->IsBuilt());
    EXPECT_TRUE(shop->emptyShowWarning->IsActiveSelf());
    // The packs arrive while the screen is open. The shop has to notice them by itself and build,
    // without being opened again.
    AppPurchaseController::SetPackFromPlayfab();
    ASSERT_TRUE(RunUntil([this] { return shop->IsBuilt(); }, 10));
    EXPECT_FALSE(shop->emptyShowWarning->IsActiveSelf());
}

// Scrolled by hand through the expanded list, each section lights its own tab while it heads the list.
TEST_F(Shop, TheTabFollowsTheListThroughEverySection)
{
    Open();
    menu->OpenScreen(shop);
    RunFrames(2);
    shop->OnPressedMoreButton();
    RunFrames(2);
    // Expanding changes the height of the content, so the layout is rebuilt at once and the sizes
    // measured below are those of the full list.
    LayoutGroup::Rebuild(shop->contentParent);
    const Ref<RectLayout> content = RectOf(shop->contentParent);
    // How far the list can travel: the height of the content less that of the view. It is a
    // divisor below, hence the check that it is above zero.
    const float range = content->Size().y - RectOf(shop->contentParent->Parent())->Size().y;
    ASSERT_GT(range, 0);
    // The list's position at which the object's top edge reaches the top of the view.
    const auto headed = [&](const Ref<Object>& object) {
        const Ref<RectLayout> rect = RectOf(object);
        const Vec3 centre = shop->contentParent->InverseTransformPoint(rect->WorldCenter());
        // The distance from the content's top edge down to the object's. Y grows upwards, so half
        // the object's height is added to its centre to reach its top.
        const float top = content->LocalRect().max.y - (centre.y + rect->Size().y / 2);
        // With a range of 2000, an object 500 below the top gives 1 - 500 / 2000 = 0.75. An object
        // too near the end to reach the top of the view would come out below 0 and is clamped to
        // it.
        return std::clamp(1 - top / range, 0.0f, 1.0f);
    };
    // The countable boosters are measured at their own point and again at their last pack, so tab
    // 1 has to hold right through that section and not just at its start.
    const std::pair<Ref<Object>, int> sections[] = {
        {shop->specialOfferParentTargetPoint, 0},
        {shop->lootDiamandPacksParentTargetPoint, 0},
        {shop->bundleParentTargetPoint, 0},
        {shop->instatnBoosterParentTargetPoint, 1},
        {shop->countableBoosterPoint, 1},
        {shop->countableBoosterInstantiateParent->Child(shop->countableBoosterInstantiateParent->ChildCount() - 1), 1},
        {shop->diamondParentTargetPoint, 2},
        {shop->coinParentTargetPoint, 2},
        {shop->newCarPackParentTargetPoint, 3},
    };
    for (const auto& [section, tab] : sections) {
        const float y = headed(section);
        shop->shopScroll->SetNormalizedPosition({0, y});
        RunFrames(1);
        EXPECT_EQ(LitTab(), tab) << section->Name() << " heads the list at " << y;
    }
}

TEST_F(Shop, ACollapsedShopKeepsItsTabAndADragOrAnotherTabStopsAJump)
{
    Open();
    menu->OpenScreen(shop);
    RunFrames(2);
    const Ref<ShopNavigation> bar = ShopNavigation::Instance();
    // In the expanded list 0.5 would light tab 2, as it lies between 0.317 and 0.737. Collapsed,
    // the bar has to keep both tab 0 and its recorded position of (1, 1).
    shop->shopScroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_EQ(LitTab(), 0) << "the collapsed shop's scroll lights no other tab";
    EXPECT_EQ(bar->scrollValue, Vec2(1, 1));

    Tap("CarPacksTab");
    // Half a second falls within the jump, so the drag below interrupts it on its way.
    RunSeconds(0.5f);
    EXPECT_TRUE(shop->_scrollAnimActive);
    // The cast is unchecked and relies on shopScroll being a ScrollRectShop. An empty event will
    // do, because the start of a drag alone has to end the jump.
    static_cast<ScrollRectShop&>(*shop->shopScroll).OnBeginDrag({});
    EXPECT_FALSE(shop->_scrollAnimActive);
    RunSeconds(2);
    // In the two seconds that passed, a jump still running would have reached the car packs, whose
    // tab lights from 0.316 down.
    EXPECT_GT(shop->shopScroll->NormalizedPosition().y, 0.3f) << "the jump to the car packs at the bottom stopped";

    // A tab pressed during a jump takes the list to its own section, and the end of the first jump does not stop it.
    Tap("CarPacksTab");
    // The second tab is pressed 1.5 seconds into the first jump. The wait after it, ScrollSeconds
    // and a half, covers the whole second jump and also the moment at which the first would have
    // ended.
    RunSeconds(1.5f);
    Tap("OffersTab");
    RunSeconds(ShopScreen::ScrollSeconds + 0.5f);
    EXPECT_GT(shop->shopScroll->NormalizedPosition().y, 0.99f);
    EXPECT_EQ(LitTab(), 0);
}

// The offer area is built as the menu opens, before the shop has ever been visited, so its popup can come over home.
// An offer shows its coins as its table writes them, ungrouped, unlike the shop's packs.
TEST_F(Shop, TheOfferAreaWakesWithTheMenu)
{
    LimitedTimeOfferData offer{._offerID = "month", ._enabled = true};
    offer._contentLoopCondition._loopType = ContentLoopCondition::LoopType::Monthly;
    OfferContent content{._offerPrice = 50};
    content._rewardData.push_back({._rewardType = OfferRewardData::RewardType::Coin, ._rewardAmount = "15000"});
    offer._offerContent.push_back(content);
    GameData::GetLimitedTimeOfferScriptsableObject()->OfferDatas = {offer};
    Open();
    EXPECT_FALSE(shop->GetObject()->IsActiveSelf());
    const Ref<LimitedTimeOfferShopPacksManager> area = LimitedTimeOfferShopPacksManager::Instance();
    ASSERT_TRUE(area);
    EXPECT_FALSE(area->limitedTimeOfferPacks.empty());
    EXPECT_EQ(area->pagination->ChildCount(), int(area->limitedTimeOfferPacks.size())) << "a page dot to an offer";
    EXPECT_EQ(area->limitedTimeOfferPacks.front()->_coinDiamondText->Text(), "15000");
}

// On a wide screen the next offer would peek in at the carousel's side; and the special bundle heads its picture with
// its title, where the other bundles keep theirs beside it.
TEST_F(Shop, AtEverySizeTheCarouselShowsOneOfferAndTheSpecialBundleHeadsItsPicture)
{
    LimitedTimeOfferData offer{._enabled = true};
    offer._contentLoopCondition._loopType = ContentLoopCondition::LoopType::Monthly;
    OfferContent content{._offerPrice = 50};
    content._rewardData.push_back({._rewardType = OfferRewardData::RewardType::Coin, ._rewardAmount = "500"});
    offer._offerContent.push_back(content);
    // A reference to the shared table, so the ids written below reach the shop.
    auto& offers = GameData::GetLimitedTimeOfferScriptsableObject()->OfferDatas;
    offers = {offer, offer};
    // The two entries are copies of one offer, so each is given an id of its own.
    offers[0]._offerID = "first";
    offers[1]._offerID = "second";
    // Takes the world centre of `inner` into the space of `outer` and asks whether it lies in its
    // rectangle. Only the centre counts: a title that reaches over the edge still passes.
    const auto within = [](const Ref<RectLayout>& inner, const Ref<RectLayout>& outer) {
        const Vec3 centre = outer->GetObject()->InverseTransformPoint(inner->WorldCenter());
        return outer->LocalRect().Contains(Vec2(centre));
    };
    // 768x1024 is the widest in proportion, 0.75 against 0.56 for 720x1280 and 0.46 for 1080x2340.
    // The size is set before Open, which loads the menu anew in each round.
    for (const auto& [width, height] : {std::pair{720, 1280}, {768, 1024}, {1080, 2340}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Display::SetSize(width, height);
        Open();
        menu->OpenScreen(shop);
        shop->OnPressedMoreButton();
        RunFrames(3);
        const auto snap = Scenes::Find<LimitedPackContentController>()->SimpleScrollSnap;
        ASSERT_EQ(snap->NumberOfPanels(), 2);
        // A panel as wide as the carousel, give or take 1, leaves no room for the next one beside
        // it.
        for (int panel = 0; panel < 2; ++panel)
            EXPECT_NEAR(RectOf(snap->Panel(panel))->Size().x, RectOf(snap)->Size().x, 1) << panel;

        int special = 0;
        for (const auto& view : shop->bundleParent->ChildList()) {
            const Ref<BundlePack> bundle = view->GetComponent<BundlePack>();
            // The special bundle is known by sharing its object with the dictionary's entry; `at`
            // throws if the shop made no pack of that id.
            const bool isSpecial = bundle->GetObject() == shop->shopPackDictionary.at("specialbundle")->GetObject();
            special += isSpecial;
            // One check serves both kinds: the title's centre must be inside the picture for the
            // special bundle and outside it for the others.
            EXPECT_EQ(within(RectOf(bundle->bundlePackText), RectOf(bundle->masterImage)), isSpecial)
                << bundle->bundlePackText->Text();
        }
        // Without this count the loop would pass even if no bundle, or more than one, were the
        // special one.
        EXPECT_EQ(special, 1);
    }
}

// The shop is laid out for a wider canvas and drawn smaller on a phone, where its tabs, its paging and the offers'
// arrows came out under a finger's height.
TEST_F(Shop, ItsSmallButtonsTakeAFingerOnAPhone)
{
    LimitedTimeOfferData offer{._enabled = true};
    offer._contentLoopCondition._loopType = ContentLoopCondition::LoopType::Monthly;
    offer._offerContent.push_back(OfferContent{._offerPrice = 50});
    auto& offers = GameData::GetLimitedTimeOfferScriptsableObject()->OfferDatas;
    // Two offers, because the arrows that lead from one to the other are among the buttons
    // measured.
    offers = {offer, offer};
    offers[0]._offerID = "first";
    offers[1]._offerID = "second";
    Display::SetSize(720, 1280);
    Open();
    menu->OpenScreen(shop);
    RunFrames(3);
    for (const char* name : {"OffersTab", "BoostersTab", "ResourcesTab", "CarPacksTab", "PageUp", "PageDown",
                             "ShopClose", "PreviousOffer", "NextOffer"})
        EXPECT_TRUE(TakesAFinger(name)) << name;
}

// The offer a lost race brings shows a car pack the player lacks, and its way to the shop lands on the car packs.
TEST_F(Shop, TheCarPackOfferLeadsToTheCarPacks)
{
    Open();
    const std::vector<Pack> forSale = AppPurchaseController::GetAllNonPurchasedandPurchasableCarPack();
    ASSERT_FALSE(forSale.empty());
    auto offer = std::make_shared<GetCarFromShopMessageEvent>();
    // Only the id is set on the event; the view has to end up holding the pack that belongs to it,
    // as pack1 shows below.
    offer->packId = forSale.front().packid;
    NotifyController::PlayerProfileEventListener(offer, true);
    // The popup does not open within the call above, so the test runs frames until the view
    // exists.
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find<GetCarPackMessageEventView>()); }, 5));
    EXPECT_EQ(Scenes::Find<GetCarPackMessageEventView>()->pack1.packid, forSale.front().packid);

    Tap("SeeCarPacks");
    RunSeconds(2.5f);
    EXPECT_FALSE(Scenes::Find<GetCarPackMessageEventView>());
    EXPECT_EQ(menu->currentBaseScreen, Ref<BaseScreen>(shop));
    EXPECT_EQ(LitTab(), 3);
}

// Each popup that buys for real money listens for the answer of its own purchase only: whether the store confirms or
// the player cancels, it lets go of both of the controller's events, so a later purchase elsewhere finds nothing of it.
TEST_F(Shop, EveryPopupThatBuysLetsGoOfThePurchaseOnceItIsAnswered)
{
    LimitedTimeOfferData money{._offerID = "monthlyMoneyOffer", ._enabled = true};
    money._purchaseType = LimitedTimeOfferPurchaseType::InAppPurchase;
    money._contentLoopCondition._loopType = ContentLoopCondition::LoopType::Monthly;
    // An empty content is enough, as the test looks at the listeners and not at what is paid out.
    money._offerContent.push_back({});
    GameData::GetLimitedTimeOfferScriptsableObject()->OfferDatas = {money};
    Open();
    const Ref<Object> place = menu->notifyPopup->GetObject();
    // Both results are dereferenced unchecked, so the seeded catalog has to contain these two ids.
    const Pack& starter = *AppPurchaseController::FindPack("starter_pack");
    const Pack& cars = *AppPurchaseController::FindPack("carpack_driftwarrior");
    // Each entry opens its popup and presses buy in one go; frames run only afterwards, in the
    // loop below. The lambdas capture locals by reference and must not outlive this test.
    const std::pair<const char*, std::function<void()>> popups[] = {
        {"starter offer",
         [&] {
             const auto box = Instantiate<ShopPackMessageBox>(ShopPackMessageBox::Path, place);
             box->SetShopPackMessageBox(starter);
             box->OnPressedShopPurchaseButton();
         }},
        {"car-pack offer",
         [&] {
             const auto view = Instantiate<GetCarPackMessageEventView>(GetCarPackMessageEventView::Path, place);
             view->Set(cars);
             view->OnPressedBuy(view->CarShopPackView);
         }},
        {"limited-time offer",
         [&] {
             const auto popup = Instantiate<LimitedTimeOfferPopup>(LimitedTimeOfferPopup::Path, place);
             popup->Init(money);
             popup->HandlePressedInAppPurchase();
         }},
        {"membership",
         [&] {
             menu->OnPressedVIPButton(false);
             Scenes::Find<VIPShopBundlePopup>()->OnPressedBuy();
         }},
        {"no-ads offer", [&] { Instantiate<NoMoreAdPopupView>(NoMoreAdPopupView::Path, place)->OnPressedBuy(); }},
    };
    // Taken before any popup opens. The menu may have listeners of its own, so the events have to
    // return to these counts, not to zero.
    const int succeeded = AppPurchaseController::OnPurchaseSuccesfull.Count();
    const int failed = AppPurchaseController::PurchaseFailed.Count();
    // Five popups and two answers make ten purchases, the cancelled ones first.
    for (const bool bought : {false, true})
        for (const auto& [name, buy] : popups) {
            // Takes the place of the store's dialog and answers through `closed` within the call,
            // so the popup has to be listening before it asks the store.
            Store::SetPresenter([bought](const StoreProduct&, std::function<void(bool)> closed) {
                closed(bought);
                return true;
            });
            buy();
            // Lets the popup deal with the answer before the listeners are counted.
            RunFrames(4);
            EXPECT_EQ(AppPurchaseController::OnPurchaseSuccesfull.Count(), succeeded) << name << " bought " << bought;
            EXPECT_EQ(AppPurchaseController::PurchaseFailed.Count(), failed) << name << " bought " << bought;
        }
    // The presenter belongs to Store and not to this test, so it is removed or it would go on
    // answering later purchases.
    Store::SetPresenter({});
}

TEST_F(Shop, BoosterPacksForDiamondsFillTheStocksAndTellOfThemBundleFirst)
{
    Open();
    PlayerProfile::SetDiamond(1000);
    NotifyController::messages.clear();
    // The player may own missiles already, so only the rise of 10 is checked.
    const int missiles = PlayerProfile::GetPlayerAbilityData("missile_01")->remainingAmount;
    shop->HandlePressedCountableBoosterBuy(shop->shopPackDictionary.at("sniperPack"));
    // The pack costs 110 diamonds: 1000 - 110 = 890.
    EXPECT_EQ(PlayerProfile::Diamond(), 890);
    EXPECT_EQ(PlayerProfile::PerfectLaunchBoosterCount(), 2);
    EXPECT_EQ(PlayerProfile::InstantBoosterCount(), 2);
    EXPECT_EQ(PlayerProfile::GetPlayerAbilityData("missile_01")->remainingAmount, missiles + 10);
    // One purchase queues three notices: the bundle, then the instant boosters, then the perfect
    // launches. The size is asserted first because the lines after it index into the list.
    const auto gifts = Queued<CollectableGiftMessageEvent>();
    ASSERT_EQ(gifts.size(), 3u);
    EXPECT_EQ(gifts[0]->rewardType, "BUNDLE");
    EXPECT_EQ(gifts[0]->countableBoosterPair.size(), 3u) << "the stocks have notices of their own";
    EXPECT_EQ(gifts[1]->instantBooster, 2) << "the later pair's notice comes first";
    EXPECT_EQ(gifts[2]->perfectLaunchBooster, 2);

    // These add to the 2 of each kind from the bundle: 10 instant boosters make 12, and 15 perfect
    // launches make 17. At 75 and 205 diamonds they leave 610 of the 890.
    shop->OnPressedInstantBoosterBuy(shop->shopPackDictionary.at("instant1"));
    shop->OnPressedPerfectLaunchBoosterBuy(shop->shopPackDictionary.at("perfectLaunch2"));
    EXPECT_EQ(PlayerProfile::InstantBoosterCount(), 12);
    EXPECT_EQ(PlayerProfile::PerfectLaunchBoosterCount(), 17);
    EXPECT_EQ(PlayerProfile::Diamond(), 890 - 75 - 205);
}

TEST_F(Shop, AChestPackShortOfItsCoinsOrDiamondsOpensTheDiamondPopupAndTakesNothing)
{
    Open();
    menu->OpenScreen(shop);
    RunFrames(2);
    // A reference into the shop's own data, so the prices set here are those the purchase sees.
    Pack& chest = AppPurchaseController::LocalShopDatas.front();
    chest.coinPrice = 500;
    // 100 coins short with diamonds to spare, so only the coins can be the reason for the refusal.
    PlayerProfile::SetCoin(400);
    PlayerProfile::SetDiamond(1000);
    shop->OnPressedBuyButton(chest);
    RunFrames(2);
    EXPECT_TRUE(Shows("NeedDiamond")) << "a coin shortage opens the diamond popup too";
    EXPECT_EQ(PlayerProfile::Coin(), 400);
    EXPECT_EQ(PlayerProfile::Diamond(), 1000);
    EXPECT_TRUE(LootProfile::GetAllLoots().empty());
    Tap("NeedDiamondShop");
    RunSeconds(2.5f);
    EXPECT_TRUE(Shows("\"DIAMONDS\"")) << "its button takes the player to the diamond packs";

    // A balance of 400 coins and 1000 diamonds would cover a price of zero, so it must be the
    // missing price that holds the chest back.
    chest.coinPrice = 0;
    chest.diamondPrice = 0;
    shop->OnPressedBuyButton(chest);
    EXPECT_TRUE(LootProfile::GetAllLoots().empty()) << "a pack without a price is not given away";
}

} // namespace
