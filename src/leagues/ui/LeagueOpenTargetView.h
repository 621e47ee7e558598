#pragma once

#include "core/util/SeriazablePair.h"
#include "engine/base/Event.h"
#include "engine/scene/Template.h"

#include <functional>
#include <map>
#include <memory>

class LeagueMissionInfoTab;
class VerticalLayout;
struct LeagueData;

/// The conditions of a closed league, one tab each; a tab leads the league carousel to its league.
class LeagueOpenTargetView : public Component {
    COMPONENT(LeagueOpenTargetView, Component)

public:
    /// The spacing of the tabs' column for two and for three tabs.
    static constexpr float SpacingOfTwo = -110;
    static constexpr float SpacingOfThree = -10;
    /// The shrinking of the tabs once their league has opened, in seconds.
    static constexpr float AnimationWait = 1;
    static constexpr float ShrinkTime = 0.2f;
    static constexpr float ShrinkGap = 0.15f;
    static constexpr float FinishWait = 0.3f;

    Event<Ref<LeagueOpenTargetView>> OnPressed;

    void SetLeagueOpenTargetView(const LeagueData& leagueData);
    void ClearAll();
    void SetLayoutSize(int childCount);
    void HandlePressedView(Ref<LeagueMissionInfoTab> tab);
    void MakeCompletedAnimation(std::function<void()> finished);
    /// The text of a condition's tab, from the words looked up and the league's own name.
    static std::string TargetText(const std::string& leagueName, int needed);

    Prefab<LeagueMissionInfoTab> LeagueMissionInfoTabPrefab;
    std::vector<Ref<LeagueMissionInfoTab>> leagueMissionInfoTabs;
    Ref<VerticalLayout> parent;
    /// Every tab made, with its condition: a league id and the first places needed there.
    std::map<const LeagueMissionInfoTab*, SeriazablePair<std::string, int>> keyValuePairs;

private:
    void OnDisable() override { ClearAll(); }
    Routine CompletedAnimation(std::function<void()> finished);
};
