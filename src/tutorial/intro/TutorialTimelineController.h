#pragma once

#include "engine/scene/Component.h"

class DialogueSequencer;
class MobilePostTelressor;
class Tutorial;
class TutorialCamera;
struct PlayerCarData;

/// The controller of the scripted first race: its timeline stops here for the player's name and ends here with the
/// choice of the first car, which books the tutorial's rewards and starts the race after it. It also carries the skip.
class TutorialTimelineController : public Component {
    COMPONENT(TutorialTimelineController, Component)

public:
    /// What the tutorial books to be paid in the menu, and gives at once.
    static constexpr int RewardCoins = 2000;
    static constexpr int RewardStars = 3;
    static constexpr int GivenBoosters = 3;
    static constexpr float ShowShadowDistance = 50;
    static constexpr float PlainShadowDistance = 120;

    /// Empty in a scene without one.
    static Ref<TutorialTimelineController> Instance() { return instance; }

    /// The skin that each first car comes with, by its place in the car's skin list; -1 for another car.
    static int FirstCarSkinIndex(const std::string& carId);

    void IncreaseShadowQuality();
    void RevertShadowSettings();
    /// Stops the scene for the name box.
    void GetNameInput();
    void HideNameInput();
    /// Offers the first car, once.
    void CarSelectionSignal();
    /// What the choice of `selected` gives: a card and a skin for each of the three, and the race after the tutorial.
    void HandleCarSelected(const PlayerCarData& selected);
    void RaceEnd();
    static void GiveRewards();
    void OnSkipTutorialButton();

    bool isTutorialFinished = false;
    Ref<Object> selectionCanvas;
    Ref<MobilePostTelressor> postProcessing;
    Ref<Object> nameInputBox;
    Ref<::TutorialCamera> tutorialCamera;
    Ref<Object> RuzoveTalk;
    Ref<DialogueSequencer> EndDialogueSequencer;
    Ref<Tutorial> TutorialInstance;
    Ref<Object> TutorialCanvas;
    Ref<Object> TutorialMusic;
    bool skipCheat = false;
    Ref<Object> SkipButton;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void StartStep();

    inline static Ref<TutorialTimelineController> instance;
    bool carChosen = false;
};
