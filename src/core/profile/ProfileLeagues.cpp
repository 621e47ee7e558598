/*
 * Tracks how far the player has come through the normal leagues, and with them the boss
 * invitations, claimed gift points and opened regimes. SaveLeagueWinned is the centre: a win
 * raises the count for the target league, and enough wins offer a boss and move the target on. The
 * other functions mostly read or write a single stored value, so the progress lives in the store
 * and not in this class.
 */
#include "core/profile/ProfileLeagues.h"

#include "core/save/C.h"
#include "core/save/StoredValue.h"
#include "core/util/Collections.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Text.h"
#include "leagues/RegimeProfile.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"

namespace {

constexpr char RegimeOpened[] = "RegimeOpened";

// Despite the name of its key, this holds the number of wins in the target league. The index of
// that league is under TargetLeagueComplete.
const StoredInt TargetWins{ProfileLeagues::TargetCompleteLeagueIndex, Storage::Mirrored};
const StoredList CompletedBosses{ProfileLeagues::CompletedBossLeagueIds, '-', Storage::Mirrored};
const StoredList SentInvitations{C::SentInvitedMessageOfBossesLeagueIds, '_'};
const StoredText NextInvitation{"ShowMessageInviteMessage"};
const StoredList ClaimedGiftPoints{C::BattlePassLegendRewardIndexs, '_'};
const StoredText LastRegime{"LastPlayedRegimeId"};

/// Bosses are met in order, and each invites only once.
void OfferInvitation(const Leagues::List& bosses, int index)
{
    // An index without a boss gives null here, so a league beyond the end of the boss list offers
    // nothing.
    const auto boss = ArrayExtensions::GetSafe(bosses, index);
    if (!boss || CompletedBosses.Contains(boss->leagueId) || SentInvitations.Contains(boss->leagueId))
        return;
    // The boss at index 2 is offered once the one at index 1 is completed; the first needs no
    // predecessor.
    if (index == 0 || CompletedBosses.Contains(bosses[index - 1]->leagueId))
        NotifyController::Append<BossRaceInviteMessageEvent>(boss);
}

void RecordOpenedBoss(const Leagues::List& bosses, int index)
{
    if (const auto boss = ArrayExtensions::GetSafe(bosses, index))
        Leagues::LastLeagueOpenedBossLeagueId(boss->leagueId);
}

} // namespace

int ProfileLeagues::GetTargetLeagueIndex()
{
    return StoredInt{TargetLeagueComplete}.Get();
}

void ProfileLeagues::SetTargetLeagueIndex(int index)
{
    StoredInt{TargetLeagueComplete}.Set(index);
}

int ProfileLeagues::GetTargetLeagueWinnedCount()
{
    return TargetWins.Get();
}

void ProfileLeagues::SaveLeagueWinned(const LeagueData& league)
{
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    const Leagues::List bosses = GameData::GetLeagues()->BossLeagues();
    const auto found = std::ranges::find(normal, league.leagueId, &LeagueData::leagueId);
    if (found == normal.end())
        return;

    const int index = int(found - normal.begin());
    const int target = GetTargetLeagueIndex();
    // A league below the target is already passed: winning it again adds nothing to the count but
    // can still bring an invitation that was held back by an uncompleted earlier boss.
    if (index < target) {
        OfferInvitation(bosses, index);
        return;
    }

    const int wins = MathExtentions::SaturatingAdd(TargetWins.Get(), 1);
    // Stored before the check below, so that wins short of the requirement are kept for the next
    // race.
    TargetWins.Set(wins);
    if (wins < league.needRaceToPass)
        return;
    OfferInvitation(bosses, index);

    const int leagueCount = int(normal.size());
    if (target + 1 != leagueCount) {
        // The count belongs to one league at a time, so the next target starts from 0. With four
        // leagues and target 1, the target becomes 2 and the boss at index 1 is recorded.
        TargetWins.Set(0);
        StoredInt{TargetLeagueComplete, Storage::Mirrored}.Set(target + 1);
        if (target + 2 < leagueCount)
            RecordOpenedBoss(bosses, target);
    } else if (wins == league.needRaceToPass) {
        // The last league has no successor, so its count isn't reset and goes on rising. The test
        // for the exact number records the last boss when the requirement is met and not again on
        // later wins.
        RecordOpenedBoss(bosses, int(bosses.size()) - 1);
    }
}

std::vector<std::string> ProfileLeagues::GetCompletedBossLeagues()
{
    return CompletedBosses.Get();
}

void ProfileLeagues::SaveCompletedBossLeagues(const std::string& leagueId)
{
    CompletedBosses.AppendIfMissing(leagueId);
}

std::vector<std::string> ProfileLeagues::GetSentInviteMessageOfBossesLeagueIds()
{
    return SentInvitations.Get();
}

void ProfileLeagues::SaveSentInviteMessageOfBossesLeagueIds(const std::string& leagueId)
{
    SentInvitations.AppendIfMissing(leagueId);
}

std::string ProfileLeagues::ShowBossInviteMessage()
{
    return NextInvitation.Get();
}

void ProfileLeagues::SetShowBossInviteMessage(const std::string& leagueId)
{
    NextInvitation.Set(leagueId);
}

bool ProfileLeagues::IsBattlePassGived(int giftPoint)
{
    // Compares numbers and not texts, and a point that is listed twice gives the same answer as
    // one listed once.
    return std::ranges::any_of(ClaimedGiftPoints.Get(),
                               [&](const std::string& point) { return Text::ParseInt(point) == giftPoint; });
}

// The level is ignored; a claim is remembered by its gift point alone.
void ProfileLeagues::SaveGivedIndexBattlePass(int, int giftPoint)
{
    ClaimedGiftPoints.Append(std::to_string(giftPoint));
}

void ProfileLeagues::ClearBattlePassId()
{
    // Deletes the key under the list, which forgets all claimed points at once.
    StoredText{ClaimedGiftPoints.key}.Delete();
}

bool ProfileLeagues::IsRegimeOpened(const std::string& regimeId)
{
    // The presence of the key is what counts, whatever value it holds.
    return StoredText{regimeId + RegimeOpened}.Exists();
}

void ProfileLeagues::SetRegimeOpened(const std::string& regimeId)
{
    // Comes before the event so that listeners run after the regime has been handed over as
    // opened. The event is raised on each call, also for a regime that was open already.
    RegimeProfile::SetRegimeOpened(regimeId);
    OnRegimeStateChanged.SafeInvoke(regimeId);
}

std::optional<std::string> ProfileLeagues::LastPlayedRegimeId()
{
    return LastRegime.Find();
}

void ProfileLeagues::SetLastPlayedRegimeId(const std::string& regimeId)
{
    LastRegime.Set(regimeId);
}
