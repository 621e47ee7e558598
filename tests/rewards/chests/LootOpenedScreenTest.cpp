#include "rewards/chests/LootOpenedScreen.h"
#include "engine/render/Display.h"
#include "engine/scene/Template.h"
#include "menu/notifications/NotifyPopupController.h"
#include "support/Harness.h"

namespace {

// The key chest reaches the screen through the popup, and a hand-back it asked for ends with the screen.
TEST(LootOpenedScreenTest, HidingTheScreenDropsTheHandBack)
{
    Display::SetSize(720, 1280);
    WriteResource("Fixtures/Screen.xml", R"(<Object><Canvas/><Object use="Menu/NotifyPopup"/></Object>)");
    const Ref<Object> screen = Instantiate("Fixtures/Screen");
    RunFrames(1);
    const auto popup = screen->GetComponentInChildren<NotifyPopupController>(Hidden::Include);
    const Ref<LootOpenedScreen> chestScreen = popup->LootOpenedScreen;
    ASSERT_TRUE(chestScreen);

    chestScreen->GetObject()->SetParent(screen);
    chestScreen->dontSkipNewMessage = true;
    chestScreen->GetObject()->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(chestScreen->dontSkipNewMessage);
    chestScreen->GetObject()->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(chestScreen->dontSkipNewMessage);
}

} // namespace
