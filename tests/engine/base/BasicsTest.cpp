/*
 * Pins down small helpers for random numbers, angles, text, JSON lists and colours by fixed inputs
 * and their exact results.
 */
#include "engine/base/Color.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "support/Harness.h"

#include <set>

TEST(Basics, ARandomIntegerNeverReachesTheTop)
{
    // With three possible values, 200 draws miss one with a chance near 1e-35, so the exact set
    // comparison does not fail by luck.
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(Random::Range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(0, 0), 0);
}

TEST(Basics, APositiveAngleTurnsRightAndTheShortWayRound)
{
    EXPECT_NEAR(Math::SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 0.01f);
    EXPECT_NEAR(Math::EulerAngles(Math::LookRotation(Axis::Right)).y, 90, 0.01f);
    // From 350 to 30 the short way is +40; half of it gives 370, which is 10 past zero. A factor
    // of 7 stops at the target, 30.
    EXPECT_NEAR(Math::DeltaAngle(0, Math::LerpAngle(350, 30, 0.5f)), 10, 0.01f);
    EXPECT_NEAR(Math::DeltaAngle(0, Math::LerpAngle(350, 30, 7)), 30, 0.01f);
}

TEST(Basics, StoredTextsKeepTheirForms)
{
    EXPECT_EQ(Text::Split("+a++", '+'), (std::vector<std::string>{"", "a", "", ""}));
    EXPECT_EQ(Json::WriteItems(std::vector{1.0f, 0.1f}), R"({"Items":[1.0,0.1]})");
    EXPECT_EQ(Json::ParseItems<int>(R"({"Items":[3,4]})"), (std::vector{3, 4}));
    for (const char* text : {"#F00", "#ff0000", "#FF0000FF"})
        EXPECT_EQ(Color::FromHtml(text), Colors::Red) << text;
    for (const char* text : {"", "#", "#F0000", "#GG0000"})
        EXPECT_FALSE(Color::FromHtml(text)) << text;
}
