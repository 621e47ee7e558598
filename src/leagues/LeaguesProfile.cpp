/*
 * Keeps the player's finishing places per normal league as JSON text under one save key and works
 * out from them which leagues are open. Results are reached through GetAllLeaguePlayerState, which
 * seeds a player without saved data, reads the list and adds missing leagues. What it returns is a
 * copy, so a caller that changes it has to pass it to SaveLeagueProfile. Whether a league is open
 * is worked out on demand from first places; the store keeps just a flag that the opening was
 * noticed.
 */
#include "leagues/LeaguesProfile.h"

#include "core/save/SaveSystem.h"
#include "core/save/StoredValue.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Json.h"
#include "engine/base/Lists.h"
#include "leagues/RegimeProfile.h"

#include <algorithm>

namespace {

using States = LeaguesProfile::States;

constexpr int FirstPlace = 1;

const StoredText quickRaceLeague{"LastLeagueIdBossOrNormalLeague"};

auto* FindState(auto& states, const std::string& leagueId)
{
    return Lists::Find(states, leagueId, &LeaguePlayerState::leagueId);
}

auto* FindResult(auto& state, int place)
{
    return Lists::Find(state.winResult, place, &SeriazablePair<int, int>::key);
}

Leagues::List NormalLeagues()
{
    return GameData::GetLeagues()->NormalLeagues();
}

// An unknown id gives false. The list comes by value because the league's own entry is erased from
// it, which leaves the caller's list whole.
bool IsOpen(States states, const std::string& leagueId)
{
    const Leagues::List leagues = NormalLeagues();
    const auto* league = Lists::Find(leagues, leagueId, &LeagueData::leagueId);
    // A league's own wins never open it.
    std::erase_if(states, [&](const LeaguePlayerState& state) { return state.leagueId == leagueId; });
    return league && LeaguesProfile::IsConditionCompleted(states, (*league)->openingConditions);
}

/// False when none was missing.
bool AddMissingStates(States& states)
{
    const size_t before = states.size();
    for (const auto& league : NormalLeagues())
        if (!FindState(states, league->leagueId))
            states.emplace_back().leagueId = league->leagueId;
    return states.size() > before;
}

States ReadStates()
{
    States states;
    const std::string text = StoredText{LeaguesProfile::LeagueProfile}.Get("[]");
    // Unreadable text is logged and yields an empty list, not the part parsed before the error.
    if (const auto error = Json::Read(text, TypeOf<States>(), &states, Json::Members::IgnoreUnknown)) {
        Log::Error("Failed{}", *error);
        return {};
    }
    return states;
}

} // namespace

void LeaguePlayerState::AddWinState(int resultOrder)
{
    // Third place taken twice first adds {3, 1} and then makes it {3, 2}; the sum saturates, so a
    // huge count cannot wrap round.
    if (auto* result = FindResult(*this, resultOrder))
        result->value = MathExtentions::SaturatingAdd(result->value, 1);
    else
        winResult.push_back({resultOrder, 1});
}

States LeaguesProfile::GetAllLeaguePlayerState()
{
    // Seeding comes before the read, which then finds the seeded list. It must not call this
    // method, or the two would call each other while the key is absent.
    if (!SaveSystem::HasKey(LeagueProfile))
        CreateDatasForOldPlayer();
    States states = ReadStates();
    if (AddMissingStates(states))
        SaveLeagueProfile(states);
    return states;
}

void LeaguesProfile::SaveLeagueProfile(const States& leaguePlayerStates)
{
    SaveSystem::SetString(LeagueProfile, Json::Write(leaguePlayerStates), true, false);
}

void LeaguesProfile::SaveLeagueWinResult(const std::string& leagueId, int resultOrder)
{
    States states = GetAllLeaguePlayerState();
    if (LeaguePlayerState* state = FindState(states, leagueId)) {
        state->AddWinState(resultOrder);
        // Saved before the evaluation, which reads the store anew and would otherwise miss this
        // result.
        SaveLeagueProfile(states);
        EvaluateOpeningLigs();
    }
}

void LeaguesProfile::EvaluateOpeningLigs()
{
    States states = GetAllLeaguePlayerState();
    for (LeaguePlayerState& state : states) {
        // A flagged league is skipped, so its opening is handled once. If several open together,
        // the last in list order is handed over last.
        if (state.shownOpenedMessage || !IsOpen(states, state.leagueId))
            continue;
        state.shownOpenedMessage = true;
        SaveLeagueProfile(states);
        Leagues::LastLeagueOpenedId(state.leagueId);
    }
}

bool LeaguesProfile::IsLeagueCompleted(const std::string& leagueID)
{
    return IsOpen(GetAllLeaguePlayerState(), leagueID);
}

bool LeaguesProfile::IsConditionCompleted(const States& others, const Conditions& openingConditions)
{
    // An empty list of conditions holds. Where 3 wins are needed, two first places fail and three
    // pass; a league with no first place recorded fails too.
    return std::ranges::all_of(openingConditions, [&](const auto& condition) {
        const auto* state = FindState(others, condition.key);
        const auto* wins = state ? FindResult(*state, FirstPlace) : nullptr;
        return wins && wins->value >= condition.value;
    });
}

int LeaguesProfile::GetCompletedRaceCount(const std::string& id)
{
    const States states = GetAllLeaguePlayerState();
    const auto* state = FindState(states, id);
    const auto* wins = state ? FindResult(*state, FirstPlace) : nullptr;
    return wins ? wins->value : 0;
}

int LeaguesProfile::GetReachedMaximumHardnessLevel()
{
    const States states = GetAllLeaguePlayerState();
    // The answer stays 1 when no league is open.
    int level = 1;
    for (const auto& league : NormalLeagues())
        if (IsOpen(states, league->leagueId))
            level = std::max(level, league->LeagueLevel);
    return level;
}

void LeaguesProfile::CompleteLeagueMission(States& others, const Conditions& openingConditions)
{
    for (const auto& [leagueId, needed] : openingConditions) {
        LeaguePlayerState* state = FindState(others, leagueId);
        if (!state || needed <= 0)
            continue;
        // Raises but does not lower: with 3 needed, 1 becomes 3 and 5 stays 5.
        if (auto* wins = FindResult(*state, FirstPlace))
            wins->value = std::max(wins->value, needed);
        else
            state->winResult.push_back({FirstPlace, needed});
    }
}

void LeaguesProfile::CreateDatasForOldPlayer()
{
    const int playerLevel = RegimeProfile::PlayerLevel();
    States states;
    AddMissingStates(states);
    for (const auto& league : NormalLeagues())
        if (league->LeagueLevel <= playerLevel)
            CompleteLeagueMission(states, league->openingConditions);
    // The opened flags are still false here, so the next EvaluateOpeningLigs handles the leagues
    // that these wins open.
    SaveLeagueProfile(states);
}

std::string LeaguesProfile::LastLeagueIdBossOrNormalLeague()
{
    // The fallback is worked out even when an id is stored, so there must be at least one normal
    // league.
    return quickRaceLeague.Get(NormalLeagues().at(0)->leagueId);
}

void LeaguesProfile::SetLastLeagueIdBossOrNormalLeague(const std::string& leagueId)
{
    quickRaceLeague.Set(leagueId);
}
