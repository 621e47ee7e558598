#pragma once

#include "data/stages/MissionInfo.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Template.h"

class BossMissionViewer;
class Button;
class CupTab;
class Image;
class Label;
class MissionViewerTab;
class ParticleSystem;
class Sprite;
class ZorvathMissionData;
struct BossScriptableObject;

/// Holds the stage's mission tabs, and shows the stage's result.
class MissionViewer : public Component {
    COMPONENT(MissionViewer, Component)

public:
    using Mission = std::shared_ptr<ZorvathMissionData>;

    void ClearMissionView();
    Ref<MissionViewerTab> GetMissionView(const Mission& mission);
    void RemoveMissionView(const Mission& mission);
    void Reset();

    // The steps of the result. Once the player has skipped one, the rest take no time.
    /// `completed` runs when the coins have been counted; the banner stays up.
    void ShowMissionSuccess(Action completed, bool isShowCupImage, int gainedCoinFromRace, int playerOrder);
    /// Flies a new cup in beside the `playerCup` that the player had.
    void ShowCupTab(int playerCup, const std::shared_ptr<BossScriptableObject>& boss, Action completed);
    void CloseMissionSuccess(Action close);
    void ShowBossMissionSuccess(Action completed);

    void ShowLastChance(Action p);
    void SetMissionDifficultyText(StageDifficulty stageDifficulty, Label& label) const;
    void ShowCheckPoint();
    void ShowCheckPointStart();
    void ShowMissionSuccessOnBoard();

    /// The last one made.
    Ref<MissionViewerTab> missionViewerforAnim;
    OrderedMap<Ref<MissionViewerTab>, Mission> keyValuePairs;
};
