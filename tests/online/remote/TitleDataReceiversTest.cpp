/*
 * Feeds hand-made answers to TitleDataReceivers::Apply, which takes JSON texts by key and spreads
 * them over static state: remote configs, car presets, discount packs, the test-version flag and
 * the feedback lists. A text that cannot be read does not stop the keys beside it. The last test
 * goes through SyncController instead, and tells its completion callback from its success event.
 */
#include "online/remote/TitleDataReceivers.h"

#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/VersionScriptaleObject.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "data/remote/RemoteConfigs.h"
#include "engine/base/Json.h"
#include "online/SignIn.h"
#include "online/remote/DiscountRemote.h"
#include "online/remote/FeedbackReplyPopup.h"
#include "online/startup/SyncController.h"
#include "shop/AppPurchaseController.h"

namespace {

// Builds a list of one entry, the running version number with the given build. The real build
// makes the running game a test version; the same build with "9" added keeps the version number
// but no longer matches.
std::string Running(const std::string& build)
{
    const VersionData& running = GameData::GetCurrentVersionData();
    return Json::Write(std::vector<VersionData>{{running.versionNumber, build, true}});
}

} // namespace

// The whole vector is compared, so a key added, dropped, renamed or moved fails here.
TEST(TitleData, TheRequestNamesTheFifteenKeysInOrder)
{
    EXPECT_EQ(TitleDataReceivers::Keys(),
              (std::vector<std::string>{"AndroidVersionDatas", "AndroidTestVersions", "DailyRewardDatas",
                                        "ShopFreeCoinDatas", "ShopFreeLootDatas", "WatchAndWinDatas", "ProgressNormal3",
                                        "ProgressLegend2", "CarRemoteConfigs", "PiggyBankRemoteConfig",
                                        "DiscountShopRemoteConfig", "FeedbackReply", "BossLeagueRemoteConfigs",
                                        "NormalLeagueRemoteConfigs", "ShopCarDiamond"}));
}

TEST(TitleData, EachValueIsGuardedOnItsOwn)
{
    const auto car = GameData::AllAvailableCars().front();
    const std::string carId = car->m_CarId;
    // Read before an answer is applied, so that the 99 in the broken car list would show as a
    // change.
    const float handling = car->HandlingAtMaxLevel;
    const std::string build = GameData::GetCurrentVersionData().buildNumber;
    struct Case {
        const char* what;
        DataRecords answer;
        std::function<bool()> holds;
    };
    // The order matters, since the cases share static state: the built-in piggy bank must be
    // checked before the second case replaces it with 1, 2, 3 and 4.
    const Case cases[] = {
        {"a missing piggy bank keeps the built-in one",
         {{"DiscountShopRemoteConfig", R"([{"packName":"starter","discountedValue":"30"}])"}},
         [] {
             // The answer holds a discount pack and no piggy bank, so finding the pack shows that
             // Apply did its work while the old values stayed.
             const auto& piggy = RemoteConfigs::piggyBankRemoteConfig;
             return piggy.Gem1Level == 120 && piggy.Gem2Level == 200 && piggy.diamondAmount == 2 &&
                    piggy.diamondAmount2 == 5 && DiscountRemote::packDatas.at(0).discountedValue == "30";
         }},
        {"a broken car list changes no car, and the keys after it still apply",
         {{"CarRemoteConfigs", R"([{"carId":")" + carId + R"(","handlingAtMax":99},)"},
          {"PiggyBankRemoteConfig", R"({"Gem1Level":1,"Gem2Level":2,"diamondAmount":3,"diamondAmount2":4})"}},
         [&] { return car->HandlingAtMaxLevel == handling && RemoteConfigs::piggyBankRemoteConfig.Gem2Level == 2; }},
        {"the running build is a test version",
         {{"AndroidTestVersions", Running(build)}},
         [] { return AppPurchaseController::TestVersion; }},
        {"the same version with another build number is not",
         {{"AndroidTestVersions", Running(build + "9")}},
         [] { return !AppPurchaseController::TestVersion && VersionScriptaleObject::testVersions.size() == 1; }},
        {"an unreadable list is not either",
         {{"AndroidTestVersions", "{"}},
         [] { return !AppPurchaseController::TestVersion; }},
        {"an unknown key is passed over", {{"SomethingElse", "{"}}, [] { return true; }},
    };
    for (const Case& c : cases) {
        // Raised before each case, so that those expecting false prove that Apply lowered it.
        AppPurchaseController::TestVersion = true;
        TitleDataReceivers::Apply(c.answer);
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

TEST(TitleData, ALegendTableWithTooFewGiftsIsRefused)
{
    // Copies the gift ids out as strings, so the list taken before the answer can be compared with
    // the one after it.
    const auto giftIds = [] {
        std::vector<std::string> ids;
        const std::vector<RT> rows = GameData::GetLegendLevelRegimeTrophyDatas(16);
        for (const RTPair& gift : rows.at(0).rTPairs)
            ids.push_back(gift.rtPairGiftId);
        return ids;
    };
    const auto shipped = giftIds();
    ASSERT_EQ(shipped.size(), 5u);
    // Must be in place before Apply runs, or the refusal would be logged unseen.
    const LogCapture refusal;
    TitleDataReceivers::Apply({{"ProgressLegend2", R"({"legendLevels":[{"rtPairGiftId":"only","coin":5}]})"}});
    // One gift came where five were shipped. The old table stays whole rather than being partly
    // overwritten.
    EXPECT_EQ(giftIds(), shipped);
    EXPECT_TRUE(refusal.Contains("Failed Progress Legend"));
}

TEST(TitleData, FeedbackRepliesFillTwoListsApart)
{
    TitleDataReceivers::Apply(
        {{"FeedbackReply", R"([{"playfabID":"A1","replyMessage":"Thanks!","giftCoinValue":500,"replyNumber":2}])"}});
    // An assertion that stops the test, because the next line indexes the list without a check.
    ASSERT_EQ(FeedbackReplyPopup::feedbackReplyDatas.size(), 1u);
    EXPECT_EQ(FeedbackReplyPopup::feedbackReplyDatas[0].giftCoinValue, 500);
    // Emptying one list and still finding the reply in the other shows that they hold separate
    // copies.
    NotifyController::feedbackReplyDatas.clear();
    EXPECT_EQ(FeedbackReplyPopup::feedbackReplyDatas.at(0).replyMessage, "Thanks!");
}

TEST(TitleData, OnlyAnAnswerRaisesTheSuccessEvent)
{
    int completed = 0;
    int raised = 0;
    SyncController::SyncSuccess.Add([&] { ++raised; });
    const auto sync = SyncController::Instance();
    sync->InitRemoteDatas([&] { ++completed; });
    RunFrames(1);
    // Not signed in yet: the callback runs all the same, so a waiting start-up can go on, but the
    // event stays silent.
    EXPECT_EQ(std::pair(completed, raised), std::pair(1, 0));

    SignIn();
    sync->InitRemoteDatas([&] { ++completed; });
    RunFrames(1);
    // The counters run on from the first call: two completions, one event.
    EXPECT_EQ(std::pair(completed, raised), std::pair(2, 1));
}
