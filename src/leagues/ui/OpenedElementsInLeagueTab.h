#pragma once

#include "engine/scene/Template.h"

#include <functional>
#include <memory>

class Image;
class Label;
class LeagueOpenTargetView;
struct LeagueData;

/// What a league that cannot be raced yet needs and brings: for a normal league the first places still needed and
/// the track, cars and boosters of its level; for a boss league the boss's car, the boss's warning that an earlier
/// boss comes first, or a beaten boss's last words.
class OpenedElementsInLeagueTab : public Component {
    COMPONENT(OpenedElementsInLeagueTab, Component)

public:
    /// Four cars of a level share the row at this scale.
    static constexpr float FourCarsScale = 0.85f;

    void SetOpenedElementsInLeagueTab(const std::shared_ptr<LeagueData>& leagueData);
    void SetBossLastSpech(const std::shared_ptr<LeagueData>& leagueData);
    void SetBeatBefore(const std::shared_ptr<LeagueData>& leagueData, const std::shared_ptr<LeagueData>& beatMeLeague);
    void MakeLeagueMissionCompletedAnim(const std::shared_ptr<LeagueData>& selectedLeague,
                                        std::function<void()> finished);
    void CloseAllBossParent();
    void Clear();
    /// The key of a booster's title: "Shockwave" has its own.
    static std::string BoosterTitleKey(const std::string& abilityName);

    std::vector<Ref<Object>> elemets;
    Prefab<> unclockedCarImage;
    Prefab<> boosterImage;
    Ref<Image> trackImage;
    Ref<Image> bossCarImage;
    Ref<Label> trackNameText;
    Ref<Label> bossCarName;
    Ref<Label> leagueCloseRuzoveText;
    Ref<Object> boosterContainer;
    Ref<Object> trackParent;
    Ref<Object> carImageParent;
    Ref<Object> boosterImageParent;
    Ref<Object> bossPrizeCarParent;
    Ref<Object> bossLastSpechParent;
    Ref<Object> bossBeatLSpechParent;
    Ref<Object> header;
    Ref<Object> bossRaceParent;
    Ref<Object> notBossParaent;
    Ref<Object> carsParentNotBoss;
    Ref<Object> boostersParentNotBoss;
    Ref<Object> noCars;
    Ref<LeagueOpenTargetView> leagueOpenTargetView;

private:
    void ShowCars(const LeagueData& leagueData);
    void ShowBoosters(const LeagueData& leagueData);
};
