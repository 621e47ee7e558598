// The test of every kind, and what the kinds whose views come in later versions do meanwhile. The kinds whose views
// exist are in MenuMessageKinds.cpp.

#include "core/profile/PlayerProfile.h"
#include "engine/scene/Template.h"
#include "leagues/LevelMessages.h"
#include "leagues/boss/BossRaceInviteMessageEventView.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/EventMessages.h"
#include "menu/notifications/FrameRateMessageEventView.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/notifications/RewardMessages.h"
#include "menu/notifications/ShopMessages.h"
#include "menu/notifications/WelcomeMessages.h"
#include "missions/menu/MissionCompletedMessageEvent.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "shop/ShopProfile.h"

// Expands to the whole body of one kind's CanShow. The test is compiled inside the member
// function, so it can use the protected tab tests and the kind's own fields, as
// dontPassNextMessage is used below.
#define SHOWN_WHEN(Kind, test)                                                                                         \
    bool Kind::CanShow() const                                                                                         \
    {                                                                                                                  \
        return test;                                                                                                   \
    }

// The tab tests read the menu at the moment of the call, so the same queued message can answer
// differently a moment later. A kind whose test is plainly true counts as showable on whatever tab
// is current.
SHOWN_WHEN(EndGameRewardMessageEvent, OnPlayTab())
SHOWN_WHEN(ShopInstantBoosterMessageEvent, OnPlayTab())
SHOWN_WHEN(RuzoveWelcomeSpeechMessageEvent, OnPlayTab())
SHOWN_WHEN(OpenWatchAndWinPopupMessageEvent, OnPlayTab())
SHOWN_WHEN(WatchAndProfileRemiderMessageEvent, OnPlayTab())
SHOWN_WHEN(VipChanceFromProgressMessageEvent, OnPlayTab())
SHOWN_WHEN(NewUpdateAvailableMessageEvent, OnPlayTab())
SHOWN_WHEN(CoinGiftMessage, true)
SHOWN_WHEN(GetHalfOfBetCoinAmountMessage, true)
SHOWN_WHEN(LevelUpMessage, OnPlayTab())
SHOWN_WHEN(HaveNewCarMessage, OnPlayTab())
SHOWN_WHEN(NoAdMessage, true)
SHOWN_WHEN(BoosterOpenedMessage, OnPlayTab())
SHOWN_WHEN(RaceCompletedMessageEvent, OnPlayTab())
SHOWN_WHEN(ShopCheapoppoutinityMessage, OnPlayTab())
SHOWN_WHEN(MissionCompletedMessageEvent, OnPlayTab())
SHOWN_WHEN(WathcAndWinRewardClaimed, true)
SHOWN_WHEN(CollectableGiftMessageEvent, OnGiftTab(dontPassNextMessage))
SHOWN_WHEN(WelcomeCarClaimMessageEvent, OnPlayTab())
SHOWN_WHEN(FeedbackReplyMessageEvent, OnPlayTab())
SHOWN_WHEN(FrameRateMessageEvent, OnPlayTab())
SHOWN_WHEN(TournamentRankUpdatedMessageEvent, OnPlayTab())
SHOWN_WHEN(LimitedTimeOfferPopUpMessage, OnPlayTab())
SHOWN_WHEN(BossRaceInviteMessageEvent, OnPlayTab())
SHOWN_WHEN(AppRateMessageEvent, true)
SHOWN_WHEN(AutomaticCollectMessageEvent, OnPlayTab())
SHOWN_WHEN(LootOpenedMessage, true)
SHOWN_WHEN(CoinMessage, true)
SHOWN_WHEN(StarMessage, true)
SHOWN_WHEN(LevelXpMessage, OnPlayTab())
SHOWN_WHEN(RegimeTrophyUpdatedMessageEvent, OnTrophyTab())
SHOWN_WHEN(ShowDailyRewardPopupMessageEvent, OnPlayTab())
SHOWN_WHEN(ShowTournamentPopupMessageEvent, OnPlayTab())
SHOWN_WHEN(SelectYourFirstCarMessageEvent, OnPlayTab())
SHOWN_WHEN(WelcomeChestMessageEvent, OnPlayTab())
SHOWN_WHEN(EventScoreMessageEvent, OnPlayTab())
SHOWN_WHEN(NewEventStartedMessageEvent, OnPlayTab())
SHOWN_WHEN(EmptyMessageEvent, OnPlayTab())
SHOWN_WHEN(PassTargetSceneMessageEvent, OnPlayTab())
SHOWN_WHEN(CarOpenedMessage, OnPlayTab())
SHOWN_WHEN(GetCarFromShopMessageEvent, OnPlayTab())
SHOWN_WHEN(GiveMonthlyVipMessageEvent, OnPlayTab())
SHOWN_WHEN(VipChanceMessageEvent, OnPlayTab())
SHOWN_WHEN(GiveVipRewardMessageEvent, OnPlayTab())
SHOWN_WHEN(LootTabTutorialMessageEvent, OnPlayTab())
SHOWN_WHEN(MissionCompletedTutorialEvent, OnPlayTab())
SHOWN_WHEN(MakeRaceTutorialMessageEvent, OnPlayTab())
SHOWN_WHEN(ChangeNameTutorialMessageEvent, OnPlayTab())
SHOWN_WHEN(RuzoveFirstTimeLeagueOpenedScreen, OnRaceSetupTab())

// The invitation gives way to the others that can show, at most three times in a row.
void BossRaceInviteMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    constexpr int MostDeferrals = 3;
    const auto& queue = NotifyController::messages;
    // The invitation left the queue before this call, so it does not count itself. Coin and star
    // notices do count, although the popup does not open them: their test is true.
    const bool othersCanShow =
        std::ranges::any_of(queue, [](const NotifyController::Message& message) { return message->CanShow(); });
    // With only a star notice waiting, the popup finds this same invitation again at once. The
    // calls see looped as 0, 1 and 2 and defer, the fourth sees 3 and opens the view; without the
    // limit the two methods would call each other endlessly.
    if (othersCanShow && looped < MostDeferrals) {
        ++looped;
        // Queued again before passing on, because the pass-on picks its next message from the
        // queue. shared_from_this joins the existing ownership, so the message must be held by a
        // shared_ptr, as Append makes it.
        NotifyController::messages.push_back(shared_from_this());
        // No view was opened, so there is no object to destroy or hide.
        notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
        return;
    }
    // The count is static and shared by all invitations, so it is cleared for the next one to have
    // its own three deferrals.
    looped = 0;
    const auto view = Instantiate<BossRaceInviteMessageEventView>(BossRaceInviteMessageEventView::Path,
                                                                  Placement(notifyPopup.GetObject()));
    // The league is set before the view is activated.
    view->SetBossRaceInviteMessageEvent(targetLeague);
    view->SetActive(true);
    // Only an invitation that is shown overwrites the profile's league id. A deferred one leaves
    // it, so that QueueBossInvitation can still find it after a restart.
    PlayerProfile::SetShowBossInviteMessage("");
}
