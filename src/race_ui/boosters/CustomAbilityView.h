#pragma once

#include "engine/ui/Pointer.h"

class Booster;
class Image;
class Label;
class Sprite;
struct BoosterPreset;

/// One booster's button. A press aims, a release fires, and sliding off before the release cancels. While it cools
/// down, an instant booster can fire it early.
class CustomAbilityView : public Component,
                          public PointerUpHandler,
                          public PointerDownHandler,
                          public PointerExitHandler,
                          public PointerEnterHandler {
    COMPONENT(CustomAbilityView, Component)

public:
    using ViewEvent = Event<Ref<CustomAbilityView>>;

    // Input (CustomAbilityViewInput.cpp)
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    /// Fires without aiming.
    void ImplementWithKey();
    void OnPressedOneTouch();
    void HandePressedAdButton() { OnPressedAdButton.SafeInvoke(this); }

    // Looks (CustomAbilityView.cpp)
    void SetCustomAbilityView(Booster& booster);
    /// Gives it the number key of its slot, from 0.
    void SetSlotKey(int slot);
    /// Animates a cooldown with `time` of `maxTime` seconds left. It is the booster that makes the button ready.
    void StartTimer(float maxTime, float time);
    void TimerFinished();
    void SetViewDefault();
    void SetReady();
    void SetConsumed();
    /// Clears the info line.
    void ShowAbilityView();
    /// The mark that tells whether an instant booster could fire it.
    void ShowStateMark(bool yes);
    /// Shows the uses left, with the empty look and the refill button when there are none.
    void ShowRemaining(int amount);
    /// While the lock covers it, it shows nothing of its own state.
    void ShowLocked(bool isLocked);
    void ShowUnlimited();

    ViewEvent OnPressedDonwCustomAbilityView;
    ViewEvent OnPressedUpCustomAbilityView;
    ViewEvent OnPressedDownCancelled;
    ViewEvent OnUsedWithInstantBooster;
    ViewEvent OnPressedAdButton;
    ViewEvent OnTimerEnded;
    /// True for a press and false for a release.
    Event<Ref<CustomAbilityView>, bool> OnPressedAtCoolDownInfo;
    Event<std::string> OnBoosterNotReadyMessage;
    Event<std::string> OnBoosterCancelled;
    Event<> OnUpdateReaminingBoosterCount;
    Event<> cantUsedInstantBooster;
    Event<> ReduceRemaingBooster;

    std::shared_ptr<BoosterPreset> boosterPreset;
    /// How fast the cooldown runs.
    float crossValue = 1;
    /// Ready to fire.
    bool viewInteractable = false;
    bool remainingCountisZero = false;
    /// A lesson has closed it.
    bool IsClosed = false;
    /// The finger has slid off.
    bool isExit = false;
    /// The car cannot use boosters just now.
    bool notExposable = false;
    bool isFirstCompleted = false;
    bool isNotUsableInstantBooster = false;
    /// The cooldown is being animated.
    bool inSlide = false;

    Ref<Object> lockGameObject;
    Ref<Image> abilityImage;
    Ref<Label> cooldonwText;
    Ref<Label> countOfBooster;
    Ref<Object> AdsButton;

private:
    static bool HoldsInstant();
    bool IsInstantReady() const { return HoldsInstant() && isFirstCompleted && !isNotUsableInstantBooster; }
    /// Only the lack of an instant booster keeps it from firing early.
    bool LacksInstant() const { return !HoldsInstant() && isFirstCompleted && !isNotUsableInstantBooster; }
    void ShowAiming(bool aiming);
    void RefreshState();
    /// False when the booster refused.
    bool Fire();
    bool FireWithInstant();

    void OpenAbility();
    void CloseAbility(const Ref<Booster>& booster);
    void ShowProgress(float share);
    Routine Slide(float maxTime, float time);
    Routine DrainRing(float duration);

    Ref<Object> activeAbilityFX;
    Ref<Object> countZeroSprite;
    Ref<Image> ablityBackgroundImage;
    Ref<Image> backgroundImage;
    Ref<Image> backgroundFillImage;
    Ref<Object> cancelImage;
    Ref<Object> boosterStateNo;
    Ref<Object> boosterStateYes;
    /// Shown through its parent.
    Ref<Image> AbiltyActiveCircle;
    Ref<Image> AbiltyFrame;
    Ref<Object> oneTouchActivate;
    Ref<Label> boosterInfoText;
    /// Holds the cooldown's seconds, beside the icon rather than over it.
    Ref<Object> coolDownPill;
    std::shared_ptr<Sprite> boosterBG;
    std::shared_ptr<Sprite> boosterBGGray;

    RoutineHandle slideEnum;
    RoutineHandle ringDrain;
    int firings = 0;
    bool locked = false;
    bool stateMarkYes = false;
};
