/*
 * Plays the garage through scripted taps and raw finger input, and checks what the player sees
 * against what is stored. Every test starts in the hub with the onboarding done. The reveal tests
 * fake the return from a boss race; the paint tests compare the stored colour with the drawn one,
 * which differ during a drag; the others follow browsing, skins and prices.
 */
#include "garage/GarageView.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "garage/LockedCarVisualManager.h"
#include "garage/ShownCar.h"
#include "menu/hub/LevelProfile.h"
#include "menu/hub/MenuPanel.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/CoinCollector.h"
#include "support/ScriptedGame.h"
#include "vehicles/physics/CarController.h"

namespace {

class Garage : public testing::Test, protected ScriptedGame {
protected:
    void SetUp() override { ASSERT_TRUE(Play("set isOnboardingCompleted 1\nuntil GarageButton")); }

    /// As the stage controller returns to the hub from a won boss race.
    static void ReturnWithSakura()
    {
        // The hub is hidden while the boss, the selected car and the reveal flag are set, and
        // shown again last, so that it finds all three when it becomes active.
        MenuPanel::Instance()->child->SetActive(false);
        LevelProfile::SetNextBeatBoss("b_8");
        SpawnPoint::SetCurrentSelectedCarId("b_5");
        GarageView::MakeBossCarOpenedAnim = true;
        MenuPanel::Instance()->child->SetActive(true);
    }

    static bool IsShownInCar(std::string_view part)
    {
        return SpawnPoint::Instance()->spawnedCar->FindDescendant(part)->IsActiveInHierarchy();
    }

    /// A point of the colour chart, by shares of its width and height; the chart runs from red to blue at 0.6.
    static Vec2 OnChart(float x, float y)
    {
        // Shares are not held to the range 0 to 1: a y of 3 gives a point two chart heights beyond
        // the edge, which a test uses to leave the chart.
        const Rect chart = UiQuery::ScreenRect(*Scenes::FindObject("ColorChart")).value();
        return chart.min + chart.Size() * Vec2{x, y};
    }

    /// Opens the colour chart and drags from its red end onto blue, where the finger stays down.
    void DragFromRedToBlue()
    {
        ASSERT_TRUE(Play("tap GarageButton\ntap PaintButton\ntap \"Picker\""));
        InputFeed::FingerDown(OnChart(0.01f, 0.5f));
        RunFrames(2);
        InputFeed::FingerMove(OnChart(0.61f, 0.5f));
        RunFrames(2);
    }

    // The record holds the colour without its "#". It may also hold "-1" for no picked colour, so
    // compare the text itself where that is expected.
    static Color StoredColor() { return Color::FromHtml("#" + ShownCar::Record().colorPicker).value(); }
    /// The paint that the body is drawn in: that of a drag, or else its own.
    static Color ShownColor()
    {
        // A drag previews its colour in the renderer's overrides and leaves the shared material
        // alone, so the overrides are looked at first.
        const MeshRenderer& body = *ShownCar::Controller()->BaseView;
        const auto& paint = body.Overrides().Has("_MainColor") ? body.Overrides() : *body.SharedMaterial();
        return paint.GetColor("_MainColor");
    }
};

} // namespace

TEST_F(Garage, AWonBossCarIsRevealedAndThenForSale)
{
    ReturnWithSakura();
    // The swipe and Escape come in the middle of the reveal and must do nothing: the car is still
    // b_5, covered and not for sale.
    ASSERT_TRUE(Play("until BeatBoss\nwait 0.5\nswipe right\nkey Escape"));
    EXPECT_EQ(SpawnPoint::currentSelectedCarId(), "b_5");
    EXPECT_TRUE(IsShownInCar("Cover"));
    EXPECT_FALSE(Shows("BuyButton"));

    ASSERT_TRUE(Play("until BuyButton 2\nwait 1.1"));
    EXPECT_FALSE(IsShownInCar("Cover"));
    // The reveal uses up the beaten boss, so it will not play a second time.
    EXPECT_FALSE(GarageView::IsBossBeat("b_8"));
    EXPECT_TRUE(Play("tap GarageBack\nuntil \"PIP\" 1"));
}

TEST_F(Garage, TheCarLeadsInTooAndBothWaysOutWork)
{
    ASSERT_TRUE(Play("tap CarButton\ntap NextCar\ntap GarageBack\nuntil \"PIP\" 1\nwait 1.5"));
    EXPECT_TRUE(CanReach("RaceButton"));

    ASSERT_TRUE(Play("tap CarButton\ntap FastRaceButton"));
    // Here the wait is meant to run out: for 3 seconds on the way to the race, neither garage
    // entrance may become reachable.
    EXPECT_FALSE(RunUntil([] { return CanReach("GarageButton") || CanReach("CarButton"); }, 3));
    EXPECT_TRUE(Play("until SwipePanel 1"));
}

TEST_F(Garage, TheRevealUnlocksTheButtonsOfAModelWithoutACover)
{
    ReturnWithSakura();
    // Takes the lock away before the reveal reaches it; the buttons must come back even though
    // there is no cover to remove.
    DestroyNow(ShownCar::Lock());
    EXPECT_TRUE(Play("until BeatBoss\ntap NextCar\ntap GarageBack"));
}

TEST_F(Garage, TheCustomisationListensToBrowsingOnlyWhileShown)
{
    ASSERT_TRUE(Play("tap GarageButton\ntap NextCar\ntap PreviousCar\ntap NextCar\ntap PreviousCar"));
    // Browsing to and fro twice must still leave one listener, or a press would be handled more
    // than once. After leaving, none remains.
    EXPECT_EQ(GarageView::PressedLeft.Count(), 1);
    ASSERT_TRUE(Play("tap GarageBack\nwait 1"));
    EXPECT_EQ(GarageView::PressedRight.Count(), 0);
}

TEST_F(Garage, ASkinThatWasOnlyTriedOnComesOffAgain)
{
    ASSERT_TRUE(Play("tap GarageButton\ntap SkinsButton"));
    // The first way out goes back one page and opens the skins again, so that the second round can
    // try the skin on from there before leaving the garage altogether.
    for (const std::string exit : {"CustomizeBack\ntap SkinsButton", "GarageBack\nwait 1"}) {
        ASSERT_TRUE(Play("tap \"Twin Stripes\""));
        EXPECT_TRUE(IsShownInCar("stripes"));
        ASSERT_TRUE(Play("tap " + exit));
        EXPECT_FALSE(IsShownInCar("stripes"));
        EXPECT_EQ(ShownCar::Record().currentSkinId, "default");
    }
}

TEST_F(Garage, TheChartStoresTheColourWhereTheFingerLastWasOnIt)
{
    // An ASSERT inside the helper only ends the helper, so this wrapper is what stops the test.
    ASSERT_NO_FATAL_FAILURE(DragFromRedToBlue());
    // Touching down has stored red at once, while the move to blue is only a preview so far.
    EXPECT_GT(StoredColor().r, 0.9f);
    EXPECT_GT(ShownColor().b, 0.9f);

    // The finger leaves the chart at another share of its width. The release must store blue, the
    // last colour under the finger on the chart, and not what lies at 0.3.
    InputFeed::FingerMove(OnChart(0.3f, 3));
    RunFrames(2);
    InputFeed::FingerUp();
    RunFrames(2);
    EXPECT_GT(StoredColor().b, 0.9f);
    EXPECT_LT(StoredColor().r, 0.1f);

    ASSERT_TRUE(Play("tap Paint1"));
    EXPECT_EQ(ShownCar::Record().colorPicker, "-1");
}

TEST_F(Garage, ADragThatLosingTheFocusEndsKeepsTheColourOfItsTouchDown)
{
    ASSERT_NO_FATAL_FAILURE(DragFromRedToBlue());
    ASSERT_GT(ShownColor().b, 0.9f);

    // ReleaseAll ends the drag without a normal release, and the FingerUp after it finds no touch
    // to finish. Blue is therefore never stored, and the body goes back to red.
    InputFeed::ReleaseAll();
    InputFeed::FingerUp();
    RunFrames(2);
    EXPECT_GT(StoredColor().r, 0.9f);
    EXPECT_LT(StoredColor().b, 0.1f);
    EXPECT_GT(ShownColor().r, 0.9f) << "the drag's preview is undone";
    EXPECT_LT(ShownColor().b, 0.1f);

    // The next touch picks as before.
    InputFeed::FingerDown(OnChart(0.61f, 0.5f));
    RunFrames(2);
    InputFeed::FingerUp();
    RunFrames(2);
    EXPECT_GT(StoredColor().b, 0.9f);
}

// The press still gets its refusal, but the player is told before it.
TEST_F(Garage, APriceBeyondTheWalletLooksItAndFollowsTheWallet)
{
    CoinCollector::SetCoin(150);
    ASSERT_TRUE(Play("tap GarageButton\nuntil UpgradeButton 2"));
    const Ref<Object> upgrade = Scenes::FindObject("UpgradeButton");
    const Label& price = *upgrade->FindDescendant("label")->GetComponent<Label>();
    const Image& face = *upgrade->GetComponent<Image>();
    const Color own = Color::FromHtml("#FFFFFF").value();
    EXPECT_EQ(price.Text(), "500");
    EXPECT_NE(price.GetColor(), own);
    EXPECT_TRUE(face.grey);

    // No frame runs between the new balance and the checks, so the button has to follow the wallet
    // at once: 1,500 covers the 500 that 150 did not.
    CoinCollector::SetCoin(1'500);
    EXPECT_EQ(price.GetColor(), own);
    EXPECT_FALSE(face.grey);
    ASSERT_TRUE(Play("wait 1\nswipe left\nuntil BuyButton 2"));
    EXPECT_EQ(Scenes::FindObject("BuyButton")->FindDescendant("label")->GetComponent<Label>()->Text(), "14,000");
    EXPECT_TRUE(Scenes::FindObject("BuyButton")->GetComponent<Image>()->grey);
}

TEST_F(Garage, TheChartOpensWithItsCursorOnTheCarsPaint)
{
    ASSERT_TRUE(Play("tap GarageButton\ntap PaintButton\ntap \"Picker\""));
    const Rect chart = UiQuery::ScreenRect(*Scenes::FindObject("ColorChart")).value();
    const Vec2 cursor = UiQuery::ScreenRect(*Scenes::FindObject("ChartCursor")).value().Center();
    const Vec2 share = (cursor - chart.min) / chart.Size();
    const Bitmap pixels = Scenes::FindObject("ColorChart")->GetComponent<Image>()->GetSprite()->Rasterize(1);
    // Screen shares grow upwards but bitmap rows count from the top, hence 1 - share.y: a share of
    // 0.25 in a bitmap 100 pixels high is row 75.
    const Color under = pixels.ColorAt(int(share.x * float(pixels.width)), int((1 - share.y) * float(pixels.height)));
    const Color worn = ShownColor();
    // The differences of the three channels are added up, which leaves a little room for the
    // cursor falling between pixels.
    EXPECT_LT(std::abs(under.r - worn.r) + std::abs(under.g - worn.g) + std::abs(under.b - worn.b), 0.2f)
        << under.ToHtml() << " under the cursor, the car in " << worn.ToHtml();
}
