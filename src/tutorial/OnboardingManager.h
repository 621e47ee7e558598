#pragma once

#include "engine/scene/Component.h"

#include <queue>

class OvertakeNearmissOnboarding;

/// Keeps track of the lessons that stop a stage to explain one thing.
class OnboardingManager : public Component {
    COMPONENT(OnboardingManager, Component)

public:
    /// Empty in a league race.
    static Ref<OnboardingManager> Instance();

    /// The lesson has been seen to its end.
    static bool NearMissOnboardingShow();
    static bool OverTakeOnboardingShow();
    static void MarkLessonSeen(bool isOvertake);

    void AddAction(Action action) { onboardingActions.push(std::move(action)); }
    /// Runs the next queued action after that much real time. One is waited for at a time.
    void NextAction(float delay);

    /// Mutes the game and hides the settings and home buttons.
    void OnboardingActivated();
    void OnboardingDeactivated();

    /// Each opens its lesson if that is still due.
    void CheckNearmissTutorial();
    void CheckOverTakeTutorial();

    /// A lesson is showing.
    bool OnboardingActive = false;
    /// A lesson has stopped the race.
    bool IsTimeScaleZero = false;

private:
    static Ref<OvertakeNearmissOnboarding> BringUpHowToPanel();

    std::queue<Action> onboardingActions;
    bool nextActionActive = false;
    bool isFirstNearmissMission = false;
    bool isFirstOvertakeMission = false;
};
