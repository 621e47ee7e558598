#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class Label;
class StatisticsPanel;

/// One step of the statistics panel's count.
struct StatisticAnimationItem {
    enum class StatisticAnimationType { AuthoredTween, IncreaseText };

    StatisticAnimationType statisticAnimationType = StatisticAnimationType::AuthoredTween;
    /// It is shown, and its TweenAnimation played, by an AuthoredTween step.
    Ref<Object> group;
    Ref<Label> text;
    int initial = 0;
    int score = 0;
    /// Shown after a slash unless the text is singular.
    int target = 0;
    float duration = 0;
    float delay = 0;
    bool singularText = true;
    /// When a count has reached its score.
    Action OnAnimationCompleted;
};

/// Plays the statistics panel's steps one after another.
class StatisticAnimationGroupController : public Component {
    COMPONENT(StatisticAnimationGroupController, Component)

public:
    /// While it is hidden, the steps wait until it is shown.
    void StartAnimations();
    /// Every step that is left still happens, without its waits.
    void SkipAnimation();

    std::vector<StatisticAnimationItem> animationsOueue;
    Ref<::StatisticsPanel> StatisticsPanel;
    /// Once, after the last step.
    Event<> OnAnimationCompleted;
    size_t index = 0;

private:
    void OnEnable() override;
    Routine PlayRest();
    Routine PlayAuthoredTween(StatisticAnimationItem item);
    Routine PlayIncreaseAnim(StatisticAnimationItem item);

    Ref<AudioSource> popSource;
    Ref<AudioSource> tickSource;
    bool isCounting = false;
    bool isSkipping = false;
};
