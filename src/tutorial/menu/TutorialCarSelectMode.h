#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class AbilityLoot;
class BottomHeader;
class BoosterSelectTab;
class BoosterSelectionPopup;
class Button;
class Canvas;
class RaceSetupScreen;
class RegimeSelect;
class ScrollView;
class Sprite;
class TutorialHand;

/// The menu's lessons. Each entry starts one routine that switches off the controls the lesson does not need, points a
/// hand at the one control the player must press, waits for that press or for a screen, and mostly switches the
/// controls on again at its end. The menu controller activates this component before it calls an entry.
///
/// A control "switched off" keeps its look and ignores presses (its button is disabled); one "raised" gets a canvas
/// layer of its own, drawn and pressed above the rest of the menu, `RaisedOrder` layers above the menu's main canvas.
class TutorialCarSelectMode : public Component {
    COMPONENT(TutorialCarSelectMode, Component)

public:
    /// The raised orders of the lessons' text, over the menu's main canvas.
    static constexpr int RaisedOrder = 3;
    static constexpr int RaisedSlotOrder = 15;
    static constexpr int PressedSlotOrder = 1;

    /// The first start of the game: readies a new profile and starts the scripted first race. Returns at once.
    void StartTutorialCarSelectModeCoroutine();

    // The lessons of the chests, the garage and the race button.
    void OpenLootTutorial();
    /// Unlocks the whole menu, once the tutorial chest's contents are collected.
    void ActivateButtons();
    void StartLootSlotTutorial();
    void GarageTutorial();
    void StartMakeRaceTutorial();
    void StartCollectTutorial();
    // The lessons of the race set-up, the missions and the profile.
    void StartForthBoosterTutorail(Ref<BoosterSelectTab> boosterSelectTab);
    void QualifyAgainTutorial();
    void StartMissionTutorial();
    void ChangeNameTutorialStart();

    /// Whether the booster tab, as it is shown, should start the booster-slot lesson.
    static bool ShouldStartBoosterLesson(const BoosterSelectTab& tab);

    // Small helpers of the lessons.
    void CallEvent(float time, Action myevent);
    void OnPressedButton(bool& clicked) { clicked = true; }
    void AddListener(Ref<Object> button, Ref<Object> screen);
    void OnPressedAbilityLoot(Ref<AbilityLoot>) { lootClicked = true; }

    Ref<::BottomHeader> bottomHeader;
    Ref<::RegimeSelect> RegimeSelect;
    /// The two hands, which the lessons move or copy.
    Ref<Object> tutorialLeftHand;
    Ref<Object> tutorialRightHand;
    Ref<RaceSetupScreen> raceSetupScreen;
    std::shared_ptr<Sprite> playerFlagName;
    Ref<Object> qualifyAgainButtonMessagebox;
    Ref<Object> acceptRaceMessageBox;
    Ref<Object> openWithDiamondButton;
    Ref<Object> qualifyAgainButton;
    bool lootClicked = false;

private:
    Routine FirstPartOfTutorialCoroutine();
    Routine OpenedLootTutorialCorotuine();
    Routine StartLootSlotCoroutine();
    Routine GarageTutorialCoroutine();
    Routine MakeRaceTutorialCoroutine();
    Routine CollectTutorialCoroutine();
    Routine BoosterSelectTutorial(Ref<BoosterSelectTab> tab);
    Routine PickLessonBooster(Ref<BoosterSelectionPopup> popup, Ref<ScrollView> scrolling,
                              std::shared_ptr<bool> stopped, std::shared_ptr<Ref<Object>> shown);
    Routine QualifyAgainTutorialCoroutine();
    Routine StartMissionCompletedTutorial();
    Routine ChangeNameTutorial();
    Routine Wait(float time, Action myevent);
    Routine ListenAndDestroy(Ref<Object> button, Ref<Object> screen);

    void HandleClaimOpenedCards();
    /// The carousel of the home tab, found again when the one remembered has gone.
    Ref<::RegimeSelect> Carousel();
    /// Points the hand, or a copy of it, at the control: the hand stands where the control is, and shows.
    static void Point(const Ref<Object>& hand, const Ref<Object>& target);
    static Ref<Object> CopyHand(const Ref<Object>& hand, const Ref<Object>& parent, bool blocker = true);
    static Ref<Canvas> Raise(const Ref<Object>& control, int order);
    /// Raises a control that the hand points at above the hand's blocker, unless it has a layer of its own already;
    /// Drop takes that layer away again.
    static Ref<Canvas> Lift(const Ref<Object>& control);
    static void Drop(const Ref<Canvas>& layer);
    static void Lower(const Ref<Object>& control);
    /// Switches the carousel's home buttons, its arrows and its play button, and the bottom bar.
    void SwitchHome(bool on, bool withDoubleCoin = false);
    void SwitchTopBar(bool on);
    void SwitchChestSlots(bool on);
    void SwitchProfileBadge(bool on);
    static void Switch(const Ref<Button>& button, bool on);
    /// Each filled slot's press and its look at the booster.
    static void SwitchBoosterSlots(const BoosterSelectTab& tab, bool on);
    static void SwitchBoosterCards(const BoosterSelectionPopup& popup, bool on);
    static void MenuStep(const std::string& step);
    static void TutorialStart(const std::string& name);
    static void TutorialFinish(const std::string& name);

    RoutineHandle boosterLesson;
};
