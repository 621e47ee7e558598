/*
 * Takes the wheel's saved record through a full cycle of spins and then feeds it damaged text; in
 * the prices checked here, each spin after the first costs five diamonds more than the one before.
 */
#include "rewards/wheel/LuckyWheelProfile.h"

#include "engine/base/DateTime.h"
#include "engine/storage/Preferences.h"
#include "services/clock/IndependentClock.h"
#include "support/Harness.h"

TEST(LuckyWheelProfile, ACycleOfTwelveSpinsStartsItsDayAtTheFirst)
{
    EXPECT_EQ(LuckyWheelProfile::GetDiamondAmount(), 0);
    EXPECT_TRUE(LuckyWheelProfile::IsClaimable());

    LuckyWheelProfile::IncreaseLuckyWheelOrder();
    LuckyWheel wheel = LuckyWheelProfile::GetLuckyWheelData();
    EXPECT_EQ(wheel.currentOrder, 2);
    // The expected time goes through text and back as well, so whatever precision the text drops
    // is missing on both sides.
    EXPECT_EQ(DateTime::TryParse(wheel.nextOpenTime),
              DateTime::TryParse(IndependentClock::Now().AddDays(1).ToString()));
    EXPECT_FALSE(LuckyWheelProfile::IsClaimable());
    EXPECT_EQ(LuckyWheelProfile::GetDiamondAmount(), 5);

    // Eleven more spins take the order from 2 up to 12 and then round to 1.
    for (int spin = 2; spin <= 12; ++spin)
        LuckyWheelProfile::IncreaseLuckyWheelOrder();
    wheel = LuckyWheelProfile::GetLuckyWheelData();
    EXPECT_EQ(wheel.currentOrder, 1) << "after the twelfth spin";
    EXPECT_FALSE(LuckyWheelProfile::IsClaimable()) << "the day still runs";

    LuckyWheelProfile::ResetLuckWheel();
    EXPECT_TRUE(LuckyWheelProfile::GetLuckyWheelData().nextOpenTime.empty());
}

TEST(LuckyWheelProfile, ADamagedRecordGivesANewOrBoundedState)
{
    struct Case {
        const char* stored;
        int order;
        int price;
    };
    // Unreadable text starts afresh at 1. A readable order is held within 1 to 12, so 40 becomes
    // 12 and costs (12 - 1) * 5 = 55.
    for (const Case c : {Case{"{broken", 1, 0},
                         {R"({"currentOrder":40})", 12, 55},
                         {R"({"currentOrder":-3})", 1, 0},
                         {R"({"currentOrder":4,"havePayment":true})", 4, 15}}) {
        Preferences::SetString(LuckyWheelProfile::SpinWheelData, c.stored);
        EXPECT_EQ(LuckyWheelProfile::GetLuckyWheelData().currentOrder, c.order) << c.stored;
        EXPECT_EQ(LuckyWheelProfile::GetDiamondAmount(), c.price) << c.stored;
    }
    LuckyWheel paid;
    paid.havePayment = true;
    LuckyWheelProfile::SaveLuckyWheel(paid);
    EXPECT_TRUE(LuckyWheelProfile::GetLuckyWheelData().havePayment);
}
