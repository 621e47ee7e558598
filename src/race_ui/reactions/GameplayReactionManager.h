#pragma once

#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;
class Image;
class Label;
class Sprite;
struct BoosterPreset;

/// Puts a comic sticker with a sound on the screen when something notable happens in a stage, one at a time.
class GameplayReactionManager : public Component {
    COMPONENT(GameplayReactionManager, Component)

public:
    enum class ReactionType { Random, RageReady, RageUsed, TurboUsed, BoosterReady };

    struct ReactionPreset {
        std::shared_ptr<Sprite> sprite;
        std::shared_ptr<AudioClip> clip;
        /// Written across the picture.
        std::string caption;
        float scaleFactor = 1;
        ReactionType type = ReactionType::Random;
        RECORD(ReactionPreset, sprite, clip, caption, scaleFactor, type)
    };

    /// Empty in a league race.
    static Ref<GameplayReactionManager> Instance() { return instance; }
    /// Plays it if the scene has a manager.
    static void React(ReactionType type);

    void PlayReaction(ReactionType type);
    void PlayReaction(const ReactionPreset& preset, const BoosterPreset* booster = nullptr);
    void PlayReactionRandom();
    void PlayBoosterReady(const BoosterPreset& booster);
    void CheckOvertakeReaction();
    void CheckNearMissReaction();
    /// Only a stage's first ram gets a sticker.
    void CheckTrafficExplosionReaction();
    void LevelEndReaction(bool winState);

    bool IsActive = false;
    bool InAnimation = false;
    Ref<AudioSource> ReactionSource;
    Ref<Image> ReactionImage;
    std::vector<ReactionPreset> ReactionPresets;
    /// Turbo used, rage ready, rage used, booster ready.
    std::vector<ReactionPreset> SpecialReactionPresets;
    ReactionPreset StageCompletedPreset;

private:
    void OnWake() override;
    void OnStart() override;
    void Animate(float fullScale);
    /// Takes the sticker off at once.
    void CutShort();

    inline static Ref<GameplayReactionManager> instance;

    Ref<Label> captionText;
    Ref<Image> BoosterImage;
    Ref<Label> BoosterNameText;
    /// Holds the sticker; the end of its shrinking lets the next one play.
    Ref<Object> DelayTransform;
    /// The sticker on screen, if any.
    const ReactionPreset* shownPreset = nullptr;
    int _TrafficExplosionCounter = 0;
    size_t _ReactionIndex = 0;
};
