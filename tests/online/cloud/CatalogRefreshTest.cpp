/*
 * Runs a table of cases through the catalog refresh and counts its attempts. Each case hosts a new
 * backend, clears the shop's static state, starts one refresh and lets the time pass, with the
 * backend down for the first part where the case asks for it. At the end, the number of attempts
 * and the state of the shop have to match the table.
 */
#include "online/cloud/PlayfabCloudStorageController.h"

#include "online/ServiceHost.h"
#include "online/SignIn.h"
#include "services/backend/Backend.h"
#include "shop/AppPurchaseController.h"

namespace {

struct RefreshCase {
    const char* name;
    bool signedIn;
    /// Items in the catalog of the version asked for; nothing when the backend has no such catalog.
    std::optional<int> items;
    /// Seconds from the start for which the backend is down.
    float downFor;
    float runFor;
    int attempts;
    bool initialized;
};

TEST(CatalogRefresh, RetriesAnEmptyCatalogForEverAndErrorsTenTimes)
{
    // Attempts are 3 seconds apart. An empty catalog is asked for at 0, 3 and so on to 39, which
    // makes 14 within 40.5 seconds. Errors stop at the tenth attempt, at 27 seconds, so a backend
    // that is back at 31 is too late. One that is back at 7 has failed at 0, 3 and 6 and answers
    // the fourth attempt at 9.
    const RefreshCase cases[] = {
        {"read at once", true, 2, 0, 10, 1, true},           {"logged out", false, 2, 0, 10, 1, false},
        {"empty stays empty", true, 0, 0, 40.5f, 14, false}, {"errors give up", true, std::nullopt, 0, 60, 10, false},
        {"down, then back", true, 2, 7, 20, 4, true},        {"down past the limit", true, 2, 31, 60, 10, false},
    };
    for (const RefreshCase& test : cases) {
        BackendSeed seed;
        // An empty catalog is a proper answer, while a version that the seed lacks is an error;
        // only errors count towards the limit.
        if (test.items) {
            seed.catalogs.push_back({PlayfabCloudStorageController::CatalogVersion, {}});
            for (int i = 0; i < *test.items; ++i)
                seed.catalogs.back().items.push_back(
                    {fmt::format("item{}", i), "", fmt::format(R"({{"ProductId":"item{}","Name":"Pack"}})", i)});
        }
        Backend::Host({}, [seed] { return seed; });
        AppPurchaseController::ShopPacks.clear();
        AppPurchaseController::IsCatalogInitiliazed = false;
        if (test.signedIn)
            SignIn();
        const auto cloud = PlayfabCloudStorageController::Instance();
        // The controller is cleared before the counted refresh, so that nothing from its creation
        // is left in the result.
        cloud->refreshTime = 0;
        cloud->catalogItems.reset();

        // Switched off after the login, which needs the backend.
        ServiceHost::SetUp("backend", test.downFor == 0);
        cloud->RefreshCatologItems();
        RunSeconds(test.downFor);
        ServiceHost::SetUp("backend", true);
        // The time down is part of runFor, so the whole case lasts runFor seconds.
        RunSeconds(test.runFor - test.downFor);

        EXPECT_EQ(cloud->refreshTime, test.attempts) << test.name;
        EXPECT_EQ(AppPurchaseController::IsCatalogInitiliazed, test.initialized) << test.name;
        EXPECT_EQ(AppPurchaseController::ShopPacks.size(), test.initialized ? 2u : 0u) << test.name;
        EXPECT_EQ(cloud->catalogItems.has_value(), test.initialized) << test.name;
        // The next case needs a new controller, without a retry of this one still waiting.
        Destroy(cloud->GetObject());
        RunFrames(1);
    }
}

} // namespace
