/*
 * Checks the loading bar by itself, then under the menu's loader, which must fill it before the
 * start scene goes and must also work with no bar there.
 */
#include "online/startup/LoadingAnimation.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "menu/loading/MenuSceneLoader.h"
#include "support/Harness.h"

TEST(LoadingBar, StepsAddAQuarterAndTheLastFillAlwaysFills)
{
    const auto bar = Instantiate<LoadingAnimation>("Popups/Sync/StartBar");
    RunFrames(1);
    EXPECT_EQ(bar->versionText->Text().rfind("Version: ", 0), 0u);
    EXPECT_FALSE(bar->PlayerIdText->GetObject()->IsActiveInHierarchy());

    // A step adds a quarter of its argument: 0.6 gives 0.15, then 2 adds 0.5 for 0.65. Another 2
    // would make 1.15, and the bar stops at 1.
    bar->SetProgress(0.6f);
    EXPECT_FLOAT_EQ(bar->loadingBar->Value(), 0.15f);
    bar->SetProgress(2);
    EXPECT_FLOAT_EQ(bar->loadingBar->Value(), 0.65f);
    bar->SetProgress(2);
    EXPECT_FLOAT_EQ(bar->loadingBar->Value(), 1);

    // Set back by hand, so that the full bar checked next comes from SetProgressCompleted and not
    // from the steps above.
    bar->loadingBar->SetValue(0.2f);
    bar->SetProgressCompleted();
    EXPECT_FLOAT_EQ(bar->loadingBar->Value(), 1);
    EXPECT_TRUE(bar->jingle->IsPlaying());

    bar->SetStateText("One");
    bar->SetStateText("Two");
    bar->LoadScene();
    EXPECT_EQ(bar->stateList, (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(bar->stateCount, 0);
    EXPECT_FLOAT_EQ(bar->countPercent, 0.25f);

    bar->WritePlayerId("ABC");
    EXPECT_TRUE(bar->PlayerIdText->GetObject()->IsActiveInHierarchy());
    EXPECT_EQ(bar->PlayerIdText->Text(), "Player ID: ABC");
}

TEST(LoadingBar, TheMenusLoaderFillsItOnceMostOfTheLoadIsDone)
{
    WriteResource("Scenes/MenuScene.xml", "<Scene/>");
    const auto bar = Instantiate<LoadingAnimation>("Popups/Sync/StartBar");
    RunFrames(1);
    MenuSceneLoader::Instance()->LoadMenuScene();
    RunFrames(1);
    EXPECT_LT(bar->loadingBar->Value(), 1);
    // The bar may be destroyed with its scene, so the reference is tested before it is used. The
    // assertion after the wait tells which of the two ended it.
    ASSERT_TRUE(RunUntil([&] { return !bar || bar->loadingBar->Value() == 1; }, 5));
    ASSERT_TRUE(bar) << "the bar went with the start scene before it was filled";
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MenuScene"; }, 5));

    // With no bar at all the menu still comes.
    MenuSceneLoader::Instance()->LoadMenuScene();
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MenuScene" && Scenes::Roots().empty(); }, 5));
}
