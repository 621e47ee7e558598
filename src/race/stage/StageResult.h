#pragma once

#include "engine/base/Ref.h"

#include <memory>

class StageController;
class StatisticsPanel;
struct BossScriptableObject;

/// The end of a stage after the onboarding: it books the level, the cups and the boss, and leads the player through the
/// result's views to the statistics panel.
class StageResult : public Trackable {
public:
    explicit StageResult(StageController& stage);

    void Begin();

private:
    /// What the statistics panel shows of the cups.
    enum class Cups { Nothing, Held, Lost };

    void FinishNormalStage();
    void WinBossStage();
    void LoseBossStage();
    void OfferBossRestart();
    void CloseBanner();
    void OweCoins() const;
    void OpenEndPanel();
    void ShowCups(StatisticsPanel& panel) const;

    StageController& stage;
    /// The one who was next when the stage ended; null once all are beaten.
    std::shared_ptr<BossScriptableObject> boss;
    bool isBossStage;
    bool won;
    Cups cups = Cups::Nothing;
};
