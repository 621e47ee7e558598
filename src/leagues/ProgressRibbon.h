#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>

class AudioSource;
class Image;
class Label;
class ParticleSystem;
class ProgressFillFX;
class Slider;
class Sprite;
class TweenAnimation;
struct RegimeData;
struct RTPair;

/// The player's bar on the home tab: name, flag, the street regime's level with its name, the trophies inside the
/// level over its span, the level bar with the level's gift points, and the racer-pass bar that fills from the last
/// gift point passed to the next, with that point's reward at its end.
///
/// The numbers it shows live in its labels, which it reads back as integers: the count moves them one unit a frame.
/// A count tells where it stopped through the four static events.
class ProgressRibbon : public Component {
    COMPONENT(ProgressRibbon, Component)

public:
    /// The count stopped inside the level, not on a gift point.
    inline static Event<> JustFilled;
    /// The count stopped on a gift point inside the level; it carries the point's trophies.
    inline static Event<int> HandleLevelMidPointGift;
    /// A count up to the next level stopped on a gift point; it carries the point's trophies.
    inline static Event<int> HandleLevelEndPointGift;
    /// A count up to the next level met no gift point.
    inline static Event<> HandleNoEndPointOfLevel;

    /// The last trophy gain, which the "+" label shows at the next count.
    inline static int plusXP = 0;
    /// The claim notice's place has been taken in this run.
    inline static bool isShowClaimNotification = false;

    /// One step of a count: towards the target by `interpolation`, or by 1 where that would pass it.
    static int RibbonLerp(int value, int target, int interpolation);

    /// Shows a regime's standing at once.
    void InitView(const RegimeData& currentRegimeData);
    /// Counts the labels to a new trophy total, a unit a frame. Nothing while the bar is hidden.
    void HandleChangedRibbonValues(int trophy);
    /// Lays out the gift points of a level along the level bar.
    void LocateGiftPoints(int currentLevel);
    /// Fills the racer-pass bar between the gift points around the trophies; the next point's reward shows at once,
    /// or 3 s later with `makeLateSprite`.
    void SetRacerPassSlider(int regimeTrophy, bool makeLateSprite);
    void SetSpriteOfRacerPass(const RTPair& rTPair);
    /// The world position of that share of the level bar.
    Vec3 GetSliderPoint(float gapPercentage, float levelMaxPercentage);
    void ShowNotification();
    void CloseShowClaimNotification();
    void SetPlayerNameText();
    void UpdateNickName();
    void HandleFlagChanged();
    void UpdatedProgressGift();

    int ViewPercentage() const;
    int MaximumLevelPercentage() const;
    int ViewLevelPercentage() const;
    int ViewLevelMaxPercentage() const;
    int ViewLevel() const;
    float ViewSliderValue() const;

    /// Set by InitView; the trophy update waits for it.
    bool IsInit = false;
    /// The gift point pictures laid out, in order along the bar.
    std::vector<Ref<Image>> points;
    int minValueOfRacerPassSlider = 0;
    int maxValueOfRacerPassSlider = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine Count(int trophy);
    Routine CountInsideTheLevel(int trophy, int inLevel, std::vector<int> pointValues);
    Routine CountUpALevel(int trophy, std::vector<int> pointValues);
    Routine CountDown(int trophy, int level, int inLevel);
    /// One frame of a count: the inside count and the total each a unit on, and the bars after them.
    int StepTowards(int inLevelTarget, int trophy, bool clampBar);
    void ShowLevel(int level);
    void FillRacerPassBar(int shownTrophies);
    void PlayConfetti();
    void RunFillEffect(Action completed);

    Ref<Label> playerNameText;
    Ref<Label> currentLevelText;
    Ref<Label> curretnLevelMaxXpPercentageText;
    Ref<Label> currentLevelPercentage;
    Ref<Label> sumLevelPercentage;
    Ref<Label> maximumLevelPercentage;
    Ref<Label> regimeTrophyName;
    Ref<Object> slash;
    Ref<Label> plusXPText;
    Prefab<Image> bigGiftPointPrefab;
    Prefab<Image> littleGiftPointPrefab;
    Ref<Image> secondSliderHandle;
    Ref<Image> regimeTrophyImage;
    std::shared_ptr<Sprite> normalSprite;
    std::shared_ptr<Sprite> legendSprite;
    Ref<Image> vipSlider;
    Ref<Image> flagImage;
    Ref<Slider> levelSlider;
    Ref<Slider> secondHelperSlider;
    Ref<Object> claimNotification;
    Ref<TweenAnimation> sliderColorAnimation;
    Ref<ProgressFillFX> progressFillFX;
    Ref<ParticleSystem> confettiParticle;
    Ref<Object> viprewardParent;

    Ref<Object> rewardView;
    std::optional<Vec3> claimNotificationPos;
    bool plusXpFirstTime = false;
    bool nameShown = false;
};
