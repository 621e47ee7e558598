/*
 * Drives the store frame by frame and checks when and how a purchase is answered. The fixture
 * writes a small product table and hands the store its ids, and Buy then starts purchases whose
 * callbacks append to one list, heard. A presenter stands between request and answer: it gets the
 * product and a callback to close the sheet with, and returns whether a sheet went up. Answers
 * arrive while frames run, so the tests call RunFrames before they compare the list. The last test
 * leaves the fixture aside and checks the seeded catalog against the store.
 */
#include "services/store/Store.h"

#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "online/ServiceHost.h"
#include "services/Services.h"
#include "services/backend/BackendTypes.h"
#include "services/store/StoreSheet.h"
#include "support/Harness.h"

namespace {

class StoreFixture : public testing::Test {
protected:
    StoreFixture()
    {
        WriteResource(Store::ProductTable, R"({"products": [
            {"id": "coins", "kind": "Consumable", "title": "Coins", "price": "$0.99"},
            {"id": "bundle", "kind": "NonConsumable", "title": "Bundle", "price": "$4.99"}]})");
        // The third id has no row in the table above, so the store is handed an id for which
        // FindProduct must stay empty even once it is ready.
        Store::Initialize({"coins", "bundle", "elsewhere"});
    }

    /// Starts a purchase and notes each answer with the frame it came in.
    void Buy(const std::string& id)
    {
        // The callbacks hold a pointer to the fixture and write to heard when they run, so the
        // frames that answer a purchase belong in the same test.
        Store::Purchase(
            id, nullptr, [this](const std::string& bought) { heard.push_back("completed " + bought); },
            [this] { heard.push_back("failed"); });
        EXPECT_TRUE(heard.empty() || heard.back() != "sync") << "answered inside the call";
    }

    // Holds the answers in the order they came, mixed with the "sheet" entries that some
    // presenters add, so a comparison checks both order and count.
    std::vector<std::string> heard;
};

TEST_F(StoreFixture, IsReadyAFrameAfterItIsHandedTheIdsAndNotWhileDown)
{
    EXPECT_FALSE(Store::IsReady());
    EXPECT_FALSE(Store::FindProduct("coins"));
    RunFrames(1);
    EXPECT_TRUE(Store::IsReady());
    EXPECT_EQ(Store::FindProduct("bundle")->price, "$4.99");
    EXPECT_FALSE(Store::FindProduct("elsewhere"));

    // Either service alone is enough to take the store down. Each is brought back before the next
    // is tried, and readiness returns without another frame.
    for (const char* service : {"store", "network"}) {
        ServiceHost::SetUp(service, false);
        EXPECT_FALSE(Store::IsReady()) << service;
        EXPECT_FALSE(Store::FindProduct("coins")) << service;
        ServiceHost::SetUp(service, true);
    }
    EXPECT_TRUE(Store::IsReady());
}

TEST_F(StoreFixture, APurchaseAnswersOnceInALaterFrame)
{
    RunFrames(1);
    // Keeps the sheet's closing callback, so that the test can play the player and answer frames
    // after the sheet came up.
    std::function<void(bool)> confirm;
    Store::SetPresenter([&](const StoreProduct& product, std::function<void(bool)> closed) {
        heard.push_back("sheet " + product.title + " " + product.price);
        confirm = closed;
        return true;
    });
    Buy("bundle");
    EXPECT_TRUE(heard.empty());
    RunFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"sheet Bundle $4.99"});
    EXPECT_TRUE(Store::IsPurchaseOpen());

    // A second purchase while the sheet is up fails, and leaves the first alone.
    Buy("coins");
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"sheet Bundle $4.99", "failed"}));

    // Three answers to one sheet: the first counts, and even that one waits for a frame, so the
    // list still has 2 entries here and gains just "completed bundle" later.
    confirm(true);
    confirm(true);
    confirm(false);
    EXPECT_EQ(heard.size(), 2u);
    RunFrames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"sheet Bundle $4.99", "failed", "completed bundle"}));
    EXPECT_FALSE(Store::IsPurchaseOpen());

    // The store takes purchases again. The presenter runs anew and replaces confirm, so the list
    // grows from 3 to 5: a second sheet entry and "failed".
    Buy("coins");
    RunFrames(1);
    confirm(false);
    RunFrames(1);
    EXPECT_EQ(heard.back(), "failed");
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(StoreFixture, FailsWithoutAskingWhenItCannotSell)
{
    RunFrames(1);
    // Returning false says that no sheet could be shown. The purchase then fails instead of
    // waiting for an answer.
    Store::SetPresenter([&](const StoreProduct&, std::function<void(bool)>) {
        heard.push_back("sheet");
        return false;
    });
    Buy("coins");
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"sheet", "failed"}));

    // Without a presenter a sale is confirmed by itself, so the failures below come from the
    // unknown id or the service that is down, not from a player's refusal.
    Store::SetPresenter({});
    const std::pair<const char*, std::string> cases[] = {
        {"nothing", "unknown"}, {"store", "coins"}, {"network", "coins"}};
    for (const auto& [down, id] : cases) {
        heard.clear();
        if (std::string(down) != "nothing")
            ServiceHost::SetUp(down, false);
        Buy(id);
        RunFrames(3);
        EXPECT_EQ(heard, std::vector<std::string>{"failed"}) << down << " " << id;
        ServiceHost::SetUp(down, true);
    }

    // Going down while the player looks at the sheet sells nothing either.
    heard.clear();
    std::function<void(bool)> confirm;
    // The assignment yields the stored function, which converts to true when it can be called, so
    // one expression keeps the callback and reports the sheet as shown.
    Store::SetPresenter([&](const StoreProduct&, std::function<void(bool)> closed) { return bool(confirm = closed); });
    Buy("coins");
    RunFrames(1);
    ServiceHost::SetUp("store", false);
    confirm(true);
    RunFrames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"failed"});
}

TEST_F(StoreFixture, TheSheetHoldsTheGameUntilThePlayerChooses)
{
    ServiceHost::Start({TestFolder(), {}, true});
    RunFrames(1);
    // Starts from a known scale, so that the 0 under the sheet and the return to 1 can both be
    // seen.
    Time::SetScale(1);
    for (const bool buy : {true, false}) {
        Buy("coins");
        RunSeconds(1);
        EXPECT_EQ(Time::Scale(), 0);
        const auto sheet = Scenes::Find<StoreSheet>();
        ASSERT_TRUE(sheet);
        buy ? sheet->OnPressedBuy() : sheet->OnPressedCancel();
        RunFrames(3);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Scenes::Find<StoreSheet>());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"completed coins", "failed"}));
    ServiceHost::Stop();
}

TEST(StoreProducts, EverySeededCatalogProductIsSoldByTheStore)
{
    BackendSeed seed;
    // A true result means that reading failed. Unknown members are refused, so a stray or misspelt
    // field in the seed fails the test here.
    ASSERT_FALSE(Json::Read(Resources::Read("Backend/Seed.json").value(), TypeOf<BackendSeed>(), &seed,
                            Json::Members::RefuseUnknown));
    ASSERT_FALSE(seed.catalogs.empty());
    // The id is taken as the value of the first member in an item's custom data, whatever its key,
    // so the product id has to stay first in the seed's texts.
    std::vector<std::string> ids;
    for (const CatalogItem& item : seed.catalogs.front().items)
        ids.push_back(Json::SplitObject(item.CustomData).value().front().second);
    Store::Initialize(ids);
    RunFrames(1);
    for (const std::string& id : ids)
        EXPECT_TRUE(Store::FindProduct(id)) << id;
}

} // namespace
