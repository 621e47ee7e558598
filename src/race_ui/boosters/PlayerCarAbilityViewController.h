#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Template.h"

class AudioSource;
class Booster;
class BoosterInstructionPanel;
class CarAbilityController;
class Control;
class CountdownPanel;
class CustomAbilityView;
class Image;
class Label;
class RageObserver;
class RageView;
class SpecialAbilityView;
class Sprite;

/// The booster panel: a button for each booster of the player's car, and the stock of instant boosters. It also wires
/// the car's rage meter to its view. The panel lasts as long as the scene, and its buttons for one stage.
class PlayerCarAbilityViewController : public Component {
    COMPONENT(PlayerCarAbilityViewController, Component)

public:
    using View = Ref<CustomAbilityView>;

    // From the player's timed passes.
    inline static std::vector<std::string> limitlessCountableBoosters;
    inline static bool limitlessInstant = false;
    inline static bool limitlessPerfect = false;

    // Buttons (PlayerCarAbilityViewController.cpp)
    void InitPlayerCarAbilityViewController(Ref<CarAbilityController> carAbilityController);
    void ResetBoosters();
    /// Empty for a booster without a button.
    View ViewOf(Ref<Booster> booster) const;
    float GetAbilityTime(View view) const;
    void HandleUsed(float coolDownTime);

    // Messages (BoosterPanelMessages.cpp)
    void SetBoosterTextState(const std::string& message);
    void CloseTextState();
    void ShowCantUsableText(const std::string& message);
    void HandleExtraValueAddedToComboView(int extraValue);
    /// Hides the perfect sticker and stops its sounds.
    void HidePerfectState();

    // Instant boosters and refills (BoosterPanelStock.cpp)
    /// They show their marks and have a cooldown from the third league on.
    static bool AreInstantsUnlocked();
    void SetInstantBoosterView();
    void HandleInitInstantBoosterAfterLastCollDownFinish();
    void Blink();

    // Lessons (BoosterPanelLessons.cpp)
    /// Stops the race to explain a booster, the first time that it is ready on this device.
    void SetBoosterInstructionPanel(View view);
    void AlertClose(View view);
    void AlertCloseWithBool(View view, bool state);

    /// In the order the buttons were made.
    OrderedMap<View, Ref<Booster>> abilityViewCustom;
    Ref<CarAbilityController> PlayerCarAbilityController;
    Ref<Object> instantBoosterParent;
    bool BoosterFirstUsed = false;

    /// The scene teaches rage with a hand, after the turbo.
    bool turboTutorial = false;
    /// The button that last finished its first cooldown.
    View turboTutorialView;
    Ref<Object> tutorialAlertHand;
    Ref<Object> tutorialBoosterHandInstance;
    /// Controls that a lesson has locked.
    std::vector<Ref<Control>> _tutorialSelectables;

private:
    void OnDisable() override;
    void BindRage(Ref<RageObserver> rage);
    void SetBooster(Ref<Booster> booster);
    void ListenToButton(View view);
    void ListenToBooster(Ref<Booster> booster, View view);
    Ref<Booster> BoosterOf(const View& view) const;
    void BreakAllShow();
    void OnStateChangedNonExposable(bool notExposable);
    void HandlePressedDownAbility(View view);
    void HandlePressedUpAbility(View view);
    void HandleCancelledPressedDownAbility(View view);
    void AbilityStartedUsing(Ref<Booster> booster);
    void HandleFinishedFirstCoolDown(Ref<Booster> booster);
    void HandleLockedState(Ref<Booster> booster, bool state);

    void ShowPerfectState();

    static bool IsCounted(const CustomAbilityView& view);
    void ChangeRemaining(Ref<Booster> booster, int change);
    void HandleReduceAbilityView();
    void HandleShowInstantBoosterFill(View view);
    void StartInstantBoosterCoolDown();
    Routine CoolDownInstants();
    void HandlePressedAdButton(View view);
    void Refill(View view);
    void ResumeAfterAd();

    void HandleRageSliderFull();
    /// Stands the slots round the arrow for the screen's shape.
    void SpreadForScreen();

    Prefab<CustomAbilityView> customButtonPrefab;
    Ref<Object> BoosterFirstSlot;
    Ref<Object> BoosterSecondSlot;
    Ref<Object> BoosterThirdSlot;
    /// One for each slot; its first child is the image that fills.
    std::vector<Ref<Object>> maskFillList;
    Ref<BoosterInstructionPanel> boosterInstructionPanel;
    Prefab<> rageTutorialHandPrefab;
    Ref<RageView> rageView;
    Ref<SpecialAbilityView> specialAbilityView;

    Ref<Label> dontNeedUseText;
    Ref<Label> boostersState;
    /// All that `instantBoosterParent` shows.
    Ref<Object> instantBoosterStock;
    Ref<Label> instantBoosterText;
    Ref<Object> instantBoosterTextEndless;
    Ref<Image> instantBoosterImage;
    Ref<Image> instantBoosterCoolDownImage;
    Ref<Image> perfectState;
    std::vector<std::shared_ptr<Sprite>> perfectStateImages;
    std::vector<Ref<AudioSource>> perfectStateSounds;
    Ref<AudioSource> notUsable;
    Ref<AudioSource> instantBoosterUsed;

    bool blinkAnim = false;
    bool perfectStatus = false;
    /// The state message on the screen.
    Ref<Label> text;
    Ref<CountdownPanel> countdownPanel;
    RoutineHandle instantBoosterCoolDown;
    RoutineHandle cantUseTimer;
    /// Of the slots and the pieces beside them, as the template has them.
    std::vector<Vec2> authoredPlaces;
};
