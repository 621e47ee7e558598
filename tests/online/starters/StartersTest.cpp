/*
 * Checks two services reached through Instance(): one turns attribution events into named
 * analytics events, the other decides at its start whether to record.
 */
#include "online/starters/AppFlyerController.h"
#include "online/starters/SmartLookStarter.h"

#include "core/profile/PlayerProfile.h"
#include "engine/scene/Scenes.h"
#include "services/analytics/Analytics.h"
#include "support/Harness.h"

TEST(Starters, AttributionEventsReachTheAnalyticsSink)
{
    WriteResource("Scenes/Start.xml", R"(<Scene><Object name="Attribution"><AppFlyerController/></Object></Scene>)");
    Scenes::LoadNow("Start");
    // The scene is loaded a second time to show that its controller does not pile up: one must be
    // left.
    Scenes::LoadNow("Start");
    RunFrames(1);
    ASSERT_EQ(Scenes::FindAll<AppFlyerController>().size(), 1u);

    std::vector<std::string> names;
    const auto attribution = AppFlyerController::Instance();
    Analytics::OnRecorded.Add(attribution, [&](const AnalyticsEvent& event) { names.push_back(event.name); });
    attribution->SendIAPEvents({{"af_revenue", "1.99"}}, "");
    // An empty prefix gives af_purchase alone; "vip" gives af_purchase and vip_purchase, so these
    // two calls record three names.
    attribution->SendIAPEvents({{"af_revenue", "1.99"}}, "vip");
    attribution->LevelAchievedEvent(4, "streetRegime_1");
    EXPECT_EQ(names, (std::vector<std::string>{"Attribution:af_purchase:af_revenue=1.99",
                                               "Attribution:af_purchase:af_revenue=1.99",
                                               "Attribution:vip_purchase:af_revenue=1.99",
                                               "Attribution:af_level_achieved:af_level=4:af_score=0"}));
}

TEST(Starters, ARecordingStartsOnlyBeforeTheFirstFinishedLeagueRace)
{
    const auto first = SmartLookStarter::Instance();
    RunFrames(1);
    EXPECT_TRUE(first->isStarted);
    // Destroyed so that the next Instance() has to build a new starter, which then meets the
    // stored flag.
    DestroyNow(first->GetObject());
    SmartLookStarter::SetIsSmartLookRecorded(true);
    const auto later = SmartLookStarter::Instance();
    RunFrames(1);
    EXPECT_FALSE(later->isStarted);
}
