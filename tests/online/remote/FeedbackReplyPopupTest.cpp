/*
 * Drives the reply popup through two statics, the list of replies and the signed-in player's id,
 * which are set before Shown() opens it. The lookups take the first record whose id matches
 * exactly. The popup shows that record's text and gift, and the done button pays the coins, stores
 * a mark and closes the popup.
 */
#include "online/remote/FeedbackReplyPopup.h"

#include "core/profile/PlayerProfile.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "online/login/PlayFabLoginController.h"
#include "support/Harness.h"

namespace {

Ref<FeedbackReplyPopup> Shown()
{
    const auto popup = Instantiate<FeedbackReplyPopup>(FeedbackReplyPopup::Path);
    popup->SetActive(true);
    // The popup gets a frame to fill its labels before a test reads them.
    RunFrames(1);
    return popup;
}

TEST(FeedbackReply, OnlyThePlayersFirstReplyCountsAndDonePaysItOnce)
{
    PlayFabLoginController::UniqePlayfabId = "ABC";
    FeedbackReplyPopup::feedbackReplyDatas = {
        {"abc", "Not this one: ids are exact", 5, 9}, {"ABC", "Thanks!", 250, 2}, {"ABC", "A later one", 1, 3}};
    EXPECT_EQ(FeedbackReplyPopup::ReplyMessage("ABC"), "Thanks!");
    EXPECT_EQ(FeedbackReplyPopup::ReplyNumber("ABC"), 2);
    EXPECT_EQ(FeedbackReplyPopup::GetGiftValue("nobody"), 0);

    PlayerProfile::SetCoin(100);
    const auto popup = Shown();
    EXPECT_EQ(popup->replyText->Text(), "Thanks!");
    EXPECT_EQ(popup->giftValueText->Text(), "250");
    EXPECT_TRUE(popup->coinImage->IsActiveSelf());
    popup->OnPressedDone();
    RunFrames(1);
    EXPECT_EQ(PlayerProfile::Coin(), 350);
    // The mark's key is the id followed by the reply number: "ABC" and 2.
    EXPECT_EQ(Preferences::GetInt("ABC2"), 1);
    EXPECT_FALSE(popup);
}

TEST(FeedbackReply, WithoutAGiftOrWithoutAReplyItSaysDone)
{
    PlayFabLoginController::UniqePlayfabId = "ABC";
    FeedbackReplyPopup::feedbackReplyDatas = {{"ABC", "Noted.", 0, 4}};
    PlayerProfile::SetCoin(100);
    auto popup = Shown();
    EXPECT_EQ(popup->giftValueText->Text(), "DONE");
    EXPECT_FALSE(popup->coinImage->IsActiveSelf());
    popup->OnPressedDone();
    EXPECT_EQ(PlayerProfile::Coin(), 100);

    FeedbackReplyPopup::feedbackReplyDatas.clear();
    popup = Shown();
    EXPECT_EQ(popup->replyText->Text(), FeedbackReplyPopup::NoReply);
    EXPECT_EQ(popup->giftValueText->Text(), "DONE");
    popup->OnPressedDone();
    // With no record the reply number falls back to 0, so the mark goes under "ABC0".
    EXPECT_EQ(Preferences::GetInt("ABC0"), 1);
}

} // namespace
