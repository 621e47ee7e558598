#pragma once

#include "core/util/SeriazablePair.h"
#include "engine/scene/Template.h"

class Image;
class Label;
class PerkSlot;
class PitStopAbilityView;
class PitStopTooltipPanel;
class Sprite;
struct BoosterPreset;

struct HealtData {
    int healtAmount = 0;
};

/// A choice between stages: a booster, more uses of a countable one, or health. Its opener fills it with one of the
/// SetPitStopPanel forms, shows it, and closes it after one of the three selection events.
class PitStopPanel : public Component {
    COMPONENT(PitStopPanel, Component)

public:
    using Preset = std::shared_ptr<BoosterPreset>;

    void SetPitStopPanel(const std::vector<Preset>& boosters, const std::vector<HealtData>& healtDatas);
    /// Boosters that the player carries, each with the uses on offer.
    void SetPitStopPanel(const PairList<Preset, int>& boosters, const std::vector<HealtData>& healtDatas);
    void StartTutorial();
    void CloseAllToolTip();
    void ShowHealthPercentage(float fraction);

    void HandlePressedPerkSlot(Ref<PerkSlot> slot);
    void HandlePressedCountableBooster(Ref<PerkSlot> slot);
    void HandlePressedHealtSlot(Ref<PerkSlot> slot);

    // Each of these costs a rewarded ad.
    void OnPressedShuffleButton(Ref<PerkSlot> slot) { Reroll(slot, false); }
    void OnPressedCountableBoosterShuffle(Ref<PerkSlot> slot) { Reroll(slot, true); }
    void OnPressed2XHealtButton(Ref<PerkSlot> slot);

    Event<Preset> OnSelected;
    Event<Preset, int> OnSelectedCountableBooster;
    Event<HealtData> OnHealthSelected;

    /// For the opener to fill: a plain re-roll avoids these, and a countable one draws from them.
    std::vector<Preset> playerHaveBoosters;
    std::vector<Ref<PerkSlot>> perkSlots;
    Ref<::PitStopTooltipPanel> PitStopTooltipPanel;
    Ref<Label> HealthPercentageText;
    Ref<Image> HealthProgressFillCurrent;

private:
    void OnDisable() override;

    Ref<PerkSlot> AddSlot(const Prefab<PerkSlot>& prefab);
    Ref<PerkSlot> AddBoosterSlot(const Preset& booster);
    void AddHealthSlots(const std::vector<HealtData>& healtDatas);
    void Offer(Ref<PerkSlot> slot, const Preset& booster);
    /// Those not yet shown, while there are any.
    std::vector<Preset> RerollCandidates(bool owned) const;
    /// Without a candidate no ad is shown.
    void Reroll(Ref<PerkSlot> slot, bool owned);
    void EndTutorial();

    void BeginFlight(Ref<PerkSlot> slot, const std::string& description, std::shared_ptr<Sprite> picture);
    void TakeBooster(Ref<PerkSlot> slot);
    Routine FlyTo(Ref<Object> target);
    Routine FlyBooster(Preset booster);
    Routine FlyCountableBooster(Preset booster, int added);
    Routine FlyHealth(Ref<PerkSlot> slot, float multiplier);
    Routine SayHealthIsFull();

    Prefab<PerkSlot> perkSlotPrefab;
    Prefab<PerkSlot> healtSlotPrefab;
    Ref<Object> parent;
    Ref<Object> HealthProgressPanel;
    Ref<::PitStopAbilityView> PitStopAbilityView;
    Ref<Image> HealthProgressFillAdded;
    Ref<Object> HealthFullText;
    Ref<Object> DeactivateTouch;
    Ref<Object> controlOnboardingPrefab;
    Ref<Object> AnimationSlot;
    Ref<Image> SlotImage;
    Ref<Label> SlotDescription;

    PairList<Ref<PerkSlot>, HealtData> keyValuePairsForHealt;
    /// The uses on offer stay with a slot when it is re-rolled.
    PairList<Ref<PerkSlot>, int> countablePair;
    std::vector<Preset> beforeBoosters;
    Ref<PerkSlot> TutorialBoosterSlot;
    Ref<Object> hand;
    RoutineHandle pointing;
};
