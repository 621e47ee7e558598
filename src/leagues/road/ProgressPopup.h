#pragma once

#include "data/leagues/RegimeTrophyPreset.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "leagues/RegimeData.h"

#include <optional>
#include <utility>
#include <vector>

class Button;
class Image;
class ProgressPopupVipGiftPoint;
class ProgressSeperator;
class ScrollView;
class Slider;

/// The legend ribbon at the road's end: the five gift points of the current legend level, and how far into it the
/// player is.
class ProgressPopupVipRibbon : public Component {
    COMPONENT(ProgressPopupVipRibbon, Component)

public:
    /// How far into the legend level: 0 below it.
    static float LegendFill(int trophies);

    void SetSliderValue(const std::vector<RTPair>& rTPairs, int currentLevel);
    /// Marks the step's point as reached, then calls back.
    void GiveReward(const RegimeProgressData& regimeProgressData, Action completed);
    Routine DelayCoroutine(float time, Action completed);

    std::vector<Ref<ProgressPopupVipGiftPoint>> progressPopupVipGiftPoints;
    Ref<Image> sliderImage;

private:
    void OnEnable() override;
};

/// Centres an item of a vertical scroll view, smoothly; one such move runs at a time in the whole game.
namespace ScrollToCenterHelper {

constexpr int MaxCornersCount = 4;
constexpr float ScrollTimeStep = 0.25f;
constexpr float MaxScrollTimeSec = 2;

void ScrollToCenter(Ref<ScrollView> scrollRect, Ref<Object> target, Ref<Component> runner);
/// The bounds of the source's corners, in the target's space; empty without a source.
Rect TransformBoundsTo(Ref<Object> source, Ref<Object> target);
/// The distance as a share of how far the content can scroll along the axis (0 across, 1 down).
float NormalizeScrollDistance(Ref<ScrollView> scrollRect, int axis, float distance);
Routine VerticalNormalizedPositionSmooth(Ref<ScrollView> scrollRect, float position);

} // namespace ScrollToCenterHelper

/// The trophy road: every gift point of the trophy table on one vertical road, the free reward on one side and the VIP
/// reward on the other, and the legend ribbon at the end. From home it scrolls to the next point and pays what was
/// reached; after a race the trophy update drives it to the point the bar has reached.
class ProgressPopup : public Component {
    COMPONENT(ProgressPopup, Component)

public:
    /// A claim has been paid or found paid, the road was closed, or the VIP offer taken during a step.
    inline static Event<> OnProgressRewardGived;
    /// The opening view of a step has reached its point.
    inline static Event<> OnCompletedProgressView;

    static constexpr float ShortScreenRatio = 1.8f;

    void Init();
    void SetNextValues(const RegimeProgressData& step) { regimeProgressData = step; }
    void SetSliderState(float sliderState);
    /// The slider value of a trophy count: linear between the points around it, whatever their values.
    void SetSliderArtificalPosiition(float currentTrophyValye, float& artificalPos) const;
    float SliderPositionOf(float trophies) const;
    Routine EnableScroll();
    Routine DelayEvent(float delaysecond, Action action);

    // Buttons.
    void OnPressedExitButton();
    void HandlePressedActivateVipNowButton();
    /// The close button of the home mode: raises OnProgressRewardGived and hides the road.
    void OnPressedClose();

    void HandleNormalClaim(Ref<ProgressSeperator> progressSeperator);
    void HandleClaimedVip(Ref<ProgressSeperator> progressSeperator);

    /// The separator of point i of the whole table.
    Ref<ProgressSeperator> SeperatorAt(int index) const;

    std::vector<std::pair<RTPair, Ref<ProgressSeperator>>> keyValuePairs;
    std::optional<RegimeProgressData> regimeProgressData;
    std::vector<RT> alRts;
    Prefab<ProgressSeperator> progressSeperatorPrefab;
    Ref<::ProgressPopupVipRibbon> ProgressPopupVipRibbon;
    Ref<Slider> trophySlider;
    Ref<Slider> helperSlider;
    Ref<Object> helperSliderKeyPoint;
    Ref<ScrollView> scrollRect;
    Ref<Object> contentTransform;
    Ref<Object> trophSliderObjectParent;
    Ref<Object> contentParent;
    Ref<Object> kesit;
    Ref<Object> lastAsphaltPathCompleted;
    Ref<Object> vipBadge;
    Ref<Object> blocker;
    Ref<Object> scrollBlock;
    Ref<Button> closeProgressPopupButton;
    Ref<Button> activateVipNowButton;
    std::vector<std::pair<float, float>> _range;
    float gapValue = 0;
    Ref<Object> mainBG;
    Ref<Object> progressPopupCenteredPosition;
    Tween moveSequence;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void HomeMode(int trophies, int level);
    void AfterRaceMode(int trophies);
    void LegendMode();
    void SetPointStates(int trophies, bool afterRace, bool legend);
    void HighlightNextPoint(int trophies);
    void CentreOn(Ref<Object> target);
    Vec2 InView(const Ref<Object>& object) const;
    void PayClaim(Ref<ProgressSeperator> progressSeperator, bool vip);

    bool entered = false;
    bool built = false;
};
