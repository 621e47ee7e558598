/*
 * Turns a league's opening conditions into a column of tabs and removes them again.
 * SetLeagueOpenTargetView clears the old tabs, makes one for each condition and remembers which
 * condition belongs to which tab. HandlePressedView uses that map to slide the league carousel to
 * the right league. CompletedAnimation shrinks the tabs in turn and then reports back.
 */
#include "leagues/ui/LeagueOpenTargetView.h"

#include "core/localization/LocalizationController.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LineLayout.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/select/LeaguesSelectionTab.h"
#include "leagues/ui/LeagueMissionInfoTab.h"

#include <algorithm>

REFLECT(LeagueOpenTargetView, FIELDS(LeagueMissionInfoTabPrefab, parent))

namespace {

// The callback writes to a local variable, so the answer has to arrive before GetTranslateText
// returns. Without an answer the text stays empty.
std::string Looked(const std::string& table, const std::string& key)
{
    std::string text;
    LocalizationController::GetTranslateText(table, key, [&](const std::string& answer) { text = answer; });
    return text;
}

} // namespace

// The word order is fixed here: with the words "Win", "League" and "times", a league shown as
// "City" and 3 needed, the result is "Win City League 3 times".
std::string LeagueOpenTargetView::TargetText(const std::string& leagueName, int needed)
{
    const std::string win = Looked("Missions", "WinText");
    const std::string league = Looked("Missions", "LeagueText");
    const std::string times = Looked("Missions", "Times");
    const std::string name = Looked("Leagues", leagueName);
    return win + " " + name + " " + league + " " + std::to_string(needed) + " " + times;
}

void LeagueOpenTargetView::SetLeagueOpenTargetView(const LeagueData& leagueData)
{
    ClearAll();
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    for (const auto& condition : leagueData.openingConditions) {
        // A condition with an unknown league is logged and still gets its tab, so the number of
        // tabs equals the number of conditions.
        const auto found = std::ranges::find(normal, condition.key, &LeagueData::leagueId);
        std::string leagueName;
        if (found == normal.end())
            Log::Error("No normal league {} for an opening condition of {}", condition.key, leagueData.leagueId);
        else
            leagueName = (*found)->LeagueName;
        const int needed = condition.value;
        // Wins beyond the target are cut off, so 5 of 3 shows as 3 of 3. The inner max keeps the
        // upper bound from falling below 0, since std::clamp needs ordered bounds.
        const int completed = std::clamp(LeaguesProfile::GetCompletedRaceCount(condition.key), 0, std::max(needed, 0));
        const Ref<LeagueMissionInfoTab> tab = Instantiate(LeagueMissionInfoTabPrefab, parent->GetObject());
        keyValuePairs[tab.Get()] = condition;
        tab->OnPressed.Add(this, &LeagueOpenTargetView::HandlePressedView);
        tab->SetLeagueMissionInfoTab(TargetText(leagueName, needed), needed, completed);
        tab->SetActive(true);
        leagueMissionInfoTabs.push_back(tab);
    }
    SetLayoutSize(int(leagueData.openingConditions.size()));
}

void LeagueOpenTargetView::ClearAll()
{
    // Runs before each refill and when the view is disabled; a tab that has already gone is
    // skipped.
    for (const Ref<LeagueMissionInfoTab>& tab : leagueMissionInfoTabs)
        if (tab)
            Destroy(tab->GetObject());
    leagueMissionInfoTabs.clear();
}

void LeagueOpenTargetView::SetLayoutSize(int childCount)
{
    // Counts other than two and three leave the column's spacing unchanged.
    if (childCount == 3)
        parent->spacing = SpacingOfThree;
    else if (childCount == 2)
        parent->spacing = SpacingOfTwo;
}

void LeagueOpenTargetView::HandlePressedView(Ref<LeagueMissionInfoTab> tab)
{
    const auto condition = keyValuePairs.find(tab.Get());
    if (condition == keyValuePairs.end())
        return;
    if (const Ref<LeaguesSelectionTab> carousel = Scenes::Find<LeaguesSelectionTab>())
        carousel->SlideTargetPanel(condition->second.key);
}

void LeagueOpenTargetView::MakeCompletedAnimation(std::function<void()> finished)
{
    StartRoutine(CompletedAnimation(std::move(finished)));
}

// The callback is taken by value because the routine outlives the call that started it. Three tabs
// take 1 + 3 * 0.15 + 0.3 = 1.75 seconds until it is called; with no tabs it still comes, after
// 1.3 seconds.
Routine LeagueOpenTargetView::CompletedAnimation(std::function<void()> finished)
{
    co_await Seconds(AnimationWait);
    for (const Ref<LeagueMissionInfoTab>& tab : leagueMissionInfoTabs) {
        if (!tab)
            continue;
        Tween::Scale(tab->GetObject(), 0, ShrinkTime).SetEase(Ease::OutQuad);
        // The gap is shorter than the shrinking, so the next tab starts 0.05 seconds before this
        // one is done.
        co_await Seconds(ShrinkGap);
    }
    co_await Seconds(FinishWait);
    if (finished)
        finished();
}
