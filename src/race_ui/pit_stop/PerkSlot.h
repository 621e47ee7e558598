#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
class PitStopPanel;
class Sprite;
class Tween;
struct BoosterPreset;
struct PerkScriptableObject;

/// One card to choose: a booster that spins into place, the health refill, or a perk. A template binds only the parts
/// that its kind has.
class PerkSlot : public Component {
    COMPONENT(PerkSlot, Component)

public:
    /// Starts the spin.
    void SetBoosterSlot(std::shared_ptr<BoosterPreset> booster);
    void SetCountableBoosterAmount(int value);
    void SetHealtSlot();
    /// A card of the perk choice.
    void SetSlot(const std::shared_ptr<PerkScriptableObject>& perk);
    /// A picture in the row of the player's perks.
    void SetPlayerPerkSlot(const std::shared_ptr<PerkScriptableObject>& perk);
    /// Greys it out and takes its buttons away.
    void Deactivate();
    void HideMiniTooltip();

    void HandlePressedPerkSlot();
    void HandlePressedInfoButton();
    void HandlePressedShuffle();
    void HandlePressedCountableShuffle();
    void HandlePressedDoubleHealth();

    /// Not while it spins.
    Event<Ref<PerkSlot>> OnPressedPerkSlot;
    Ref<PitStopPanel> pitStopPanel;
    bool slotAnim = false;
    std::shared_ptr<BoosterPreset> boosterPreset;

    Ref<Image> perkImage;
    Ref<Object> DoubleHealthText;
    Ref<Button> doubleHealtButton;
    Ref<Button> countableBoosterShuffle;
    Ref<Button> ShuffleBoostersButton;

private:
    void OnEnable() override;
    Routine SpinSprite();
    Tween DropPicture(float toY, float seconds);
    void ShowOtherPicture();
    void Settle(float moveDuration);
    /// False when the tooltip of that key has been shown before.
    bool ShowMiniTooltipOnce(const std::string& key);

    Ref<Label> perkName;
    Ref<Label> countableAmount;
    Ref<Label> MiniTooltipDescriptionText;
    Ref<Image> HealthProgressFillCurrent;
    std::vector<std::shared_ptr<Sprite>> boosterSprites;
    Ref<Button> SelectButton;
    Ref<Object> InfoButton;
    RoutineHandle spin;
};
