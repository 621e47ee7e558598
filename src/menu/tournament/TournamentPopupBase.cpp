/*
 * Drives a tournament popup from the state in PlayfabTournamentsController. OnEnable runs Init and
 * subscribes it to TournamentUpdated, so the prize, board, rank and claim button are redone on
 * each update until OnDisable. Init also decides whether closing should join the next tournament
 * and leaves that in `newTournamentJoin` for OnDisable. A claim takes its own path: it grants the
 * prize, marks and removes the result, and starts the tournaments again. OnClaimed and OnClosed
 * tell the popup's owner how it ended.
 */
#include "menu/tournament/TournamentPopupBase.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/leaderboard/LeaderboardPlayerScoreRibbon.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/EventMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/tournament/TournamentRows.h"
#include "menu/widgets/RequestLoadingUI.h"
#include "online/analytics/AnalyticController.h"
#include "online/login/PlayFabLoginController.h"
#include "rewards/chests/LootProfile.h"

#include <algorithm>

REFLECT(TournamentPopupBase,
        FIELDS(seriazablePairsGiftLootTypes, ShopPackLoot, ShopPackCoin, ShopPackDiamond, noReward, remaingTime,
               rankText, claimButton, addOpenTournamentPopup, waitForClaim),
        HANDLERS(OnPressedClaimButton))

void TournamentPopupBase::OnEnable()
{
    const auto tournament = PlayfabTournamentsController::Instance();
    // Closes before subscribing, since there is no tournament state to show yet.
    if (!tournament->TournamentControllerInitiliazed) {
        GetObject()->SetActive(false);
        return;
    }
    Init();
    tournament->TournamentUpdated.Add(this, &TournamentPopupBase::Init);
    // The flag tells the routine whether the player's entry is in the top ten or must be looked
    // for in the nearest rows.
    StartRoutine(ShowThePlayersBlock(GetComponentInChildren<ScrollView>(),
                                     TournamentRows::HoldsThePlayer(tournament->TopTenTournamentLeaderboard)));
    OnShown();
}

void TournamentPopupBase::OnDisable()
{
    // Existing may give null, for instance when the controller goes first, and then there is
    // nothing to unsubscribe from.
    if (const auto tournament = PlayfabTournamentsController::Existing())
        tournament->TournamentUpdated.Remove(Ref<const Trackable>(this), &TournamentPopupBase::Init);
    OnClosed.SafeInvoke();
    // The flag is cleared as it is read, so one decision leads to one join. The old data and the
    // cloud prize are removed before the tournaments are set up again.
    if (std::exchange(newTournamentJoin, false)) {
        PlayfabTournamentsController::RemoveCurrentTournamentData();
        PlayfabTournamentsController::Instance()->RemovePrizeFromCloudPlayer();
        PlayfabTournamentsController::InitTournaments();
    }
}

void TournamentPopupBase::Init()
{
    const auto tournament = PlayfabTournamentsController::Instance();
    const auto& result = tournament->TournamentResult;
    // Worked out afresh each time, so that a refresh after the prize has been read cannot keep a stale choice.
    newTournamentJoin = false;
    // For a finished, unclaimed result of 50 coins the button shows and closing joins nothing.
    // With no prize, or on a copy with `waitForClaim`, the button stays hidden and closing joins.
    bool claimable = false;
    if (tournament->TournamentNew || tournament->TournamentPrizeReading || tournament->TournamentResultClaimed) {
        // Running, or the won prize not read yet, or already claimed: nothing to claim and nothing to join.
    } else if (waitForClaim) {
        newTournamentJoin = true;
    } else if (IsPrize(result)) {
        claimable = true;
    } else {
        newTournamentJoin = true;
    }
    claimButton->SetActive(claimable);
    SetTournamentResult(result);
    InitBoard();
    SetRank();
}

void TournamentPopupBase::SetTournamentResult(const TournamentResult& result)
{
    noReward->SetActive(false);
    ShopPackLoot->SetActive(result.lootAmount > 0);
    if (result.lootAmount > 0) {
        ShopPackLoot->SetText(std::to_string(result.lootAmount));
        // Two passes, so that a picture listed under two kinds is not switched off again after its
        // match. A loot type that matches no kind leaves all of them hidden.
        for (const auto& [kind, picture] : seriazablePairsGiftLootTypes)
            picture->SetActive(false);
        for (const auto& [kind, picture] : seriazablePairsGiftLootTypes)
            if (EnumName(kind) == result.lootType)
                picture->SetActive(true);
    }
    ShopPackCoin->SetActive(result.coinAmount > 0);
    ShopPackCoin->SetText(std::to_string(result.coinAmount));
    ShopPackDiamond->SetActive(result.diamondAmount > 0);
    ShopPackDiamond->SetText(std::to_string(result.diamondAmount));
    noReward->SetActive(result.lootAmount <= 0 && result.coinAmount <= 0 && result.diamondAmount <= 0);
}

bool TournamentPopupBase::IsPrize(const TournamentResult& tournamentResult)
{
    return tournamentResult.HasPrize();
}

void TournamentPopupBase::SetRank()
{
    // Without an own row the rank stays blank rather than claim the first place.
    const auto& row = PlayfabTournamentsController::Instance()->TournamentRankOfPlayer;
    // Position counts from 0, so position 0 reads "1".
    rankText->SetText(row ? std::to_string(row->Position + 1) : "");
}

std::string TournamentPopupBase::CountdownText(int seconds)
{
    // Whole days drop out: 90061 seconds is a day, an hour, a minute and a second, and gives
    // "1H:1M:1S".
    const TimeSpan left = TimeSpan::FromSeconds(seconds);
    return fmt::format("{0}H:{1}M:{2}S", left.Hours(), left.Minutes(), left.Seconds());
}

void TournamentPopupBase::OnLateFrame()
{
    // Asked anew each frame, so the text follows the controller's clock; zero or less counts as
    // finished.
    const int seconds = PlayfabTournamentsController::Instance()->GetFinishedTimeTotalSecond();
    if (seconds > 0) {
        remaingTime->SetText(CountdownText(seconds));
        return;
    }
    // The callback holds the label rather than the popup and tests it, as the label may be gone
    // when the text arrives.
    LocalizationController::GetTranslateText("GeneralTables", "Finished",
                                             [label = remaingTime](const std::string& text) {
                                                 if (label)
                                                     label->SetText(text);
                                             });
}

void TournamentPopupBase::OnPressedClaimButton()
{
    // Without a login nothing is granted or marked, and the button stays for another try;
    // listeners still hear of it, so a copy in the notification popup passes on.
    if (!PlayFabLoginController::IsPlayfabLogged()) {
        OnClaimed.SafeInvoke();
        return;
    }
    const auto tournament = PlayfabTournamentsController::Instance();
    claimButton->SetActive(false);
    // A second press, or one on a copy made before the claim, pays nothing.
    if (tournament->TournamentNew || tournament->TournamentPrizeReading || tournament->TournamentResultClaimed) {
        OnClaimed.SafeInvoke();
        return;
    }
    // Queued before the prize is granted: the prize messages are put in front of it later, so the
    // popup comes back after them. `closeClaimButton` becomes `waitForClaim` on that new copy.
    if (addOpenTournamentPopup) {
        auto again = std::make_shared<ShowTournamentPopupMessageEvent>();
        again->closeClaimButton = true;
        NotifyController::PlayerProfileEventListenerAddFirst(again, true);
    }
    // The result is passed by reference, so the prize is granted before the calls that mark and
    // remove it.
    GrantPrize(tournament->TournamentResult);
    tournament->MarkResultClaimed();
    PlayfabTournamentsController::RemoveCurrentTournamentData();
    tournament->RemovePrizeFromCloudPlayer();
    if (const auto menu = MenuController::Existing(); menu && menu->loadingBar)
        menu->loadingBar->EventStarted(LoadingBarSeconds);
    PlayfabTournamentsController::InitTournaments();
    // The popup may stay open after a claim, so it is redrawn once the new tournament has had a
    // few seconds to load.
    CallAfter(RefreshAfterClaim, [this] { Init(); });
    // Comes last because on a copy the listener passes the copy on to be skipped.
    OnClaimed.SafeInvoke();
}

void TournamentPopupBase::GrantPrize(const TournamentResult& prize) const
{
    const bool announce = !addOpenTournamentPopup;
    const int trophies = RegimeProfile::GetRegimeData(GameData::StreetRegimeId).regimeTrophy;
    // Keeps the level within the chest range: 0 becomes 1 and 20 becomes 15.
    const int level = std::clamp(RegimeProfile::GetRegimeTrophyLevel(trophies), LowestChestLevel, HighestChestLevel);
    // A loot type that does not parse is granted as Bronze.
    const ChestType kind = ParseEnum<ChestType>(prize.lootType).value_or(ChestType::Bronze);
    // Each chest is drawn and saved separately, so a prize of three makes three gifts; zero or
    // less makes none.
    for (int chest = 0; chest < prize.lootAmount; ++chest) {
        LootData loot = GameData::GetCertainChestData(level, kind);
        loot.rewardType = RewardType;
        loot.noDoubleWithAd = true;
        LootProfile::SaveGiftLoot(loot, true, true, announce);
    }
    // Each message goes to the front, so the coins show first, then the diamonds, then the chests.
    if (prize.diamondAmount > 0) {
        AnalyticController::Instance()->TournamentDiamond(prize.diamondAmount);
        // The prize is added to the balance here, 40 and a prize of 10 making 50, and the message
        // then carries only the 10.
        PlayerProfile::SetDiamond(PlayerProfile::Diamond() + prize.diamondAmount);
        auto message = std::make_shared<CollectableGiftMessageEvent>();
        message->rewardType = RewardType;
        message->diamondAmount = prize.diamondAmount;
        NotifyController::PlayerProfileEventListenerAddFirst(message, announce);
    }
    if (prize.coinAmount > 0) {
        AnalyticController::Instance()->TournamentCoin(prize.coinAmount);
        PlayerProfile::SetCoin(PlayerProfile::Coin() + prize.coinAmount);
        auto message = std::make_shared<CollectableGiftMessageEvent>();
        message->rewardType = RewardType;
        message->coinAmount = prize.coinAmount;
        NotifyController::PlayerProfileEventListenerAddFirst(message, announce);
    }
}
