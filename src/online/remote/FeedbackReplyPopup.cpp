/*
 * Shows the first reply addressed to the logged-in player and pays its coins when the player
 * presses done. The lookups share ReplyTo and fall back to NoReply or zero. OnEnable remembers the
 * reply's number, and OnPressedDone uses it to mark that reply as read.
 */
#include "online/remote/FeedbackReplyPopup.h"

#include "core/profile/PlayerProfile.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/WelcomeMessages.h"
#include "online/login/PlayFabLoginController.h"

REFLECT(FeedbackReplyPopup, FIELDS(replyText, giftValueText, coinImage), HANDLERS(OnPressedDone))

namespace {

// Points into the shared list, so the result holds only until that list is next replaced.
const FeedbackReplyData* ReplyTo(const std::string& playfabID)
{
    const auto& replies = FeedbackReplyPopup::feedbackReplyDatas;
    const auto reply = std::ranges::find(replies, playfabID, &FeedbackReplyData::playfabID);
    return reply == replies.end() ? nullptr : &*reply;
}

} // namespace

std::string FeedbackReplyPopup::ReplyMessage(const std::string& playfabID)
{
    const FeedbackReplyData* reply = ReplyTo(playfabID);
    return reply ? reply->replyMessage : NoReply;
}

int FeedbackReplyPopup::ReplyNumber(const std::string& playfabID)
{
    const FeedbackReplyData* reply = ReplyTo(playfabID);
    return reply ? reply->replyNumber : 0;
}

int FeedbackReplyPopup::GetGiftValue(const std::string& playfabID)
{
    const FeedbackReplyData* reply = ReplyTo(playfabID);
    return reply ? reply->giftCoinValue : 0;
}

// The number is part of the key, so a later reply with a new number counts as unread: "ABC" with 2
// gives "ABC2".
std::string FeedbackReplyPopup::SeenKey(const std::string& playfabID, int replyNumber)
{
    return playfabID + std::to_string(replyNumber);
}

void FeedbackReplyPopup::OnEnable()
{
    const std::string& id = PlayFabLoginController::UniqePlayfabId;
    replyText->SetText(ReplyMessage(id));
    replyNumber = ReplyNumber(id);
    const int gift = GetGiftValue(id);
    // Without a gift the label reads "DONE" and the coin is hidden, so no zero is shown.
    giftValueText->SetText(gift == 0 ? "DONE" : std::to_string(gift));
    coinImage->SetActive(gift != 0);
}

void FeedbackReplyPopup::OnPressedDone()
{
    const std::string& id = PlayFabLoginController::UniqePlayfabId;
    // The gift is looked up again from the list here, not taken from the label.
    PlayerProfile::SetCoin(PlayerProfile::Coin() + GetGiftValue(id));
    // On this device only, as the reply is meant to be read once per device.
    Preferences::SetInt(SeenKey(id, replyNumber), 1);
    NotifyPopupController::PassOn(*this, true);
}

void FeedbackReplyMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    Instantiate<FeedbackReplyPopup>(FeedbackReplyPopup::Path, Placement(notifyPopup.GetObject()))->SetActive(true);
}
