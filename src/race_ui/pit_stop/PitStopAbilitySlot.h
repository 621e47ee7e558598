#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
struct BoosterPreset;

/// One booster that the player carries, with its uses left. Once they are gone an ad buys a few more.
class PitStopAbilitySlot : public Component {
    COMPONENT(PitStopAbilitySlot, Component)

public:
    void SetBooster(std::shared_ptr<::BoosterPreset> booster, int amount);
    int BoosterAmount() const { return boosterAmount; }
    void SetBoosterAmount(int amount);
    /// The ad refills that this booster has left.
    int BoosterRemainingAdAmount() const;
    /// Shows "+n", and a second later counts the uses up by that much. It changes no record.
    Routine CountUp(int added);
    void HandlePressedAdButton();

    std::shared_ptr<::BoosterPreset> BoosterPreset;

private:
    void Refill();

    Ref<Image> AbilityImage;
    Ref<Label> AbilityAmountText;
    Ref<Label> AbilityAddedAmountText;
    Ref<Object> AdsButton;
    int boosterAmount = 0;
};
