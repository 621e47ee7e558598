/*
 * Declares a header that its caller puts in a normal or a boss look, with the cup tab set
 * separately.
 */
#pragma once

#include "engine/scene/Component.h"

class CupTab;
class Image;
class Label;
// Declared without its values; the underlying type is int, and the full definition has to agree.
enum class StageDifficulty;
struct BossScriptableObject;

/// Announces the next stage above the hub's race button.
class LevelHeader : public Component {
    COMPONENT(LevelHeader, Component)

public:
    void SetAsLevel(const std::string& levelInfo, StageDifficulty stageDifficulty);
    void SetAsBossLevel(const std::string& levelInfo, StageDifficulty stageDifficulty,
                        const BossScriptableObject& boss);
    // Also switches the tab on; the two setters above leave it alone.
    void SetCupTab(int cupCount, const BossScriptableObject& boss);
    void SetDifficultyMeter(StageDifficulty stageDifficulty);
    // Writes into whichever label the caller passes, with this header's colorList.
    void SetMissionDifficultyText(StageDifficulty stageDifficulty, Label& label) const;

    Ref<CupTab> cupTab;

private:
    void SetLook(const std::string& levelInfo, StageDifficulty stageDifficulty, bool isBoss);

    Ref<Label> infoText;
    Ref<Image> bossIcon;
    Ref<Image> bossCarIcon;
    Ref<Object> bossCarCard;
    Ref<Object> DifficultyMeterHand;
    /// The needle, which turns.
    Ref<Object> ibreParent;
    Ref<Label> difText;
    /// One for each difficulty.
    std::vector<Color> colorList;
    Ref<Object> fireOnPlayButton;
};
