#pragma once

#include "engine/scene/Component.h"

#include <map>

/// Starts the attribution client when it wakes, and sends it the game's in-app events. It is kept for the whole run.
class AppFlyerController : public Component {
    COMPONENT(AppFlyerController, Component)

public:
    using Parameters = std::map<std::string, std::string>;

    /// The cached instance, else the first one placed; never made.
    static Ref<AppFlyerController> Instance();

    void SendIAPEvents(const Parameters& parameters, const std::string& segmentId);
    void LevelAchievedEvent(int completedLevel, const std::string& regimeId);
    void SendTutorialCompletedEvents(const std::string& tutorialName, const std::string& tutorialId, bool completed);
    void SendIntersitialShow(int shownCount);
    void SendShowRewarded(const std::string& rewardedType, int shownCount);
    void LevelCompletedEvent(int level, const std::string& raceType, int earnedXp);

    // What the client reports back.
    void onConversionDataSuccess(const std::string& data);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& data);
    void onAppOpenAttributionFailure(const std::string& error);

    /// Deployment settings of the attribution client.
    std::string DevKey;
    std::string AppId;

private:
    void OnWake() override;
    void SendEvent(const std::string& name, const Parameters& parameters);

    inline static Ref<AppFlyerController> instance;
};
