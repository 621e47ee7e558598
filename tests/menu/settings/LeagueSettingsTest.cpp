/*
 * Drives the settings popup of the menu and the feedback popup inside it by tapping named
 * controls. One test follows the on and off pairs from tap to stored setting to button sprite,
 * across closing and reopening. The other builds the feedback text and then sends from the popup
 * before login, after login with a blank text, and after login with a real one. Both rely on the
 * player profile, which decides whether swipes are offered.
 */
#include "menu/settings/SendFeedBackPopup.h"

#include "core/profile/PlayerProfile.h"
#include "core/settings/SettingsProfile.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiFixture.h"
#include "online/login/PlayFabLoginController.h"
#include "services/backend/Backend.h"

namespace {

class LeagueSettings : public UiFixture {
protected:
    void Open() { Show(R"(<Object use="Popups/MenuScenePopups/SettingsPopup"/>)"); }

    // The state is read from the sprite of the pair's On button: it counts as on only while that
    // button wears ButtonAccent.
    bool ShowsOn(std::string_view pair) const
    {
        return The<Image>(std::string(pair) + "On")->GetSprite()->AssetName() == "ButtonAccent";
    }
};

} // namespace

TEST_F(LeagueSettings, StoresEachPairAndOffersSwipesOnceTheFirstOpeningIsOver)
{
    Open();
    // SwipeOn is the one tap refused here, so its key is not even created, while the three Off
    // taps are stored.
    for (const char* control : {"MusicOff", "SoundOff", "ShakeOff", "SwipeOn"})
        Tap(control);
    EXPECT_FALSE(SettingsProfile::IsGameMusicOpen() || SettingsProfile::IsGameSoundOpen() ||
                 SettingsProfile::IsShake());
    EXPECT_FALSE(Preferences::HasKey("is_Swipe")) << "no swipes during the first opening";
    EXPECT_FALSE(ShowsOn("Music") || ShowsOn("Sound") || ShowsOn("Shake") || ShowsOn("Swipe"));
    Tap("CloseSettings");

    // The flag is cleared before the popup opens again; the same tap on SwipeOn now stores 1.
    PlayerProfile::SetIsFirstOpenGame(false);
    Open();
    Tap("SwipeOn");
    EXPECT_EQ(Preferences::GetInt("is_Swipe"), 1);
    EXPECT_TRUE(ShowsOn("Swipe"));
    Tap("MusicOn");
    EXPECT_TRUE(SettingsProfile::IsGameMusicOpen());
    Tap("CloseSettings");
    // A fresh opening must show what was stored: Swipe and Music were turned on since, Sound is
    // still off from the first round.
    Open();
    EXPECT_TRUE(ShowsOn("Swipe") && ShowsOn("Music") && !ShowsOn("Sound"));
}

TEST_F(LeagueSettings, FeedbackIsSentTrimmedWithTheDeviceAndABlankOneWarnsAndCloses)
{
    PlayerProfile::SetFlagName("tr");
    PlayFabLoginController::UniqePlayfabId = "ABC123";
    // The two leading spaces and the trailing space and line break are cut, so the blank line
    // after the message comes from the template alone.
    const std::string text = SendFeedBackPopup::FeedbackText("  the brakes squeal \n");
    EXPECT_TRUE(text.starts_with("**Message: **the brakes squeal\n\n**Playfab ID: ** ABC123\n**Platform: **")) << text;
    // The memory size and the model depend on the machine, so only the fixed text between them is
    // looked for.
    EXPECT_NE(text.find(" GB\n**Device Model: **"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\n**Selected Flag: **tr")) << text;

    Open();
    Tap("FeedbackButton");
    ASSERT_TRUE(Named("SendFeedBackPopup")->IsActiveInHierarchy());
    The<InputField>("FeedbackField")->SetText("   ");
    Tap("SendFeedback");
    EXPECT_TRUE(Named("SendFeedBackPopup")->IsActiveSelf()) << "without a login nothing happens";
    EXPECT_FALSE(Named("FeedbackWarning")->IsActiveSelf());

    bool loggedIn = false;
    // The login answers through a callback that writes to a local by reference, so the test waits
    // for it before going on.
    Backend::Login({Backend::Identity::Kind::Custom, "writer"}, "TR",
                   {.succeeded = [&](const LoginResult&) { loggedIn = true; }});
    ASSERT_TRUE(RunUntil([&] { return loggedIn; }, 1));
    Tap("SendFeedback");
    EXPECT_TRUE(Named("FeedbackWarning")->IsActiveSelf());
    // The popup stays up with its warning for WarningSeconds, and then both go; the extra 0.1 s
    // steps past that moment.
    RunSeconds(SendFeedBackPopup::WarningSeconds + 0.1f);
    EXPECT_FALSE(Named("FeedbackWarning")->IsActiveSelf());
    EXPECT_FALSE(Named("SendFeedBackPopup")->IsActiveSelf());

    Tap("FeedbackButton");
    EXPECT_EQ(The<InputField>("FeedbackField")->Text(), "") << "emptied at each opening";
    The<InputField>("FeedbackField")->SetText("Great game");
    Tap("SendFeedback");
    EXPECT_FALSE(Named("SendFeedBackPopup")->IsActiveSelf()) << "sent, it closes at once";
}
