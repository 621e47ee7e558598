#pragma once

#include "engine/scene/Component.h"

class Animator;
class AudioClip;
class AudioSource;
class EndGameRewards;
class Image;
class Label;

/// The piggy bank after a race that earned gems: the bank as it was, then the race's gems counted in, and a claim of
/// its first or both levels once they are reached. A claim only marks the diamonds as due; the menu pays them and
/// takes the gems out.
class GemRewardsPop : public Component {
    COMPONENT(GemRewardsPop, Component)

public:
    static constexpr float DelayBeforeFill = 1.0f;
    static constexpr float FillDuration = 1.25f;
    static constexpr const char* FillParam = "Fill";
    static constexpr const char* ExplosionParam = "Explosion";
    static constexpr const char* IdleParam = "Idle";

    /// The bank's two levels, read once from the remote settings.
    static int GemLevel1();
    static int GemLevel2();
    /// Set by a claim of the first level, or of both; the menu pays and clears them.
    inline static bool Play2GemsAnimationOnMainMenu = false;
    inline static bool Play5GemsAnimationOnMainMenu = false;

    void InitializeBar();
    void OnNextButton();
    void OnSkipButton();
    void OnClaimButton();
    void OnClaimAllButton();
    void HideAllButtons();

    Ref<Label> TotalGemText;
    Ref<Label> EarnedGemText;
    Ref<Label> GemLevel1Text;
    Ref<Label> GemLevel2Text;
    Ref<Image> GemBarFillImage;
    Ref<Animator> PiggyBankAnimator;
    Ref<Object> NextButton;
    Ref<Object> SkipButton;
    Ref<Object> ClaimButton;
    Ref<Object> ClaimAllButton;
    Ref<Object> PiggyGlow;
    Ref<Object> GemMinImage;
    Ref<Object> GemMaxImage;
    Ref<EndGameRewards> endGameRewards;
    /// Set by the result for the first races of the game, which have no reward cards.
    std::function<void()> EndActionOfGemPopup;

private:
    void OnEnable() override;
    void OnFrame() override;
    void StartFill();
    void Leave();
    static void Pulse(const Ref<Object>& mark);
    void Drain(int from, int to);

    float _elapsedSinceEnabled = 0;
    bool _fillInitiated = false;
    bool left = false;
};

/// Plays the bank's fill and burst when its animations call for them.
class GemRewardsPopSoundManager : public Component {
    COMPONENT(GemRewardsPopSoundManager, Component)

public:
    void PlayFillSound();
    void PlayExplosionSound();

    Ref<AudioSource> GemRewardsPopAudioSource;
    std::shared_ptr<AudioClip> GemRewardsFillAudioClip;
    std::shared_ptr<AudioClip> GemRewardsExplosionClip;
};
