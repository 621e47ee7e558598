/*
 * Fills the pit stop with cards, re-rolls them for ads and runs the tutorial highlight; what
 * follows a choice is in PitStopPanelChoice.cpp. Both SetPitStopPanel forms build booster cards
 * from the same template and differ in the handler they attach and the shuffle button they show.
 * Each booster put on a card goes through Offer, which remembers it so that later re-rolls prefer
 * others. StartTutorial needs a booster card, so the panel has to be filled first.
 */
#include "race_ui/pit_stop/PitStopPanel.h"

#include "core/profile/ZorvathsProfile.h"
#include "core/util/Collections.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "engine/base/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/GameUiController.h"
#include "race_ui/pit_stop/PerkSlot.h"
#include "race_ui/pit_stop/PitStopAbilityView.h"
#include "race_ui/pit_stop/PitStopTooltipPanel.h"

REFLECT(PitStopPanel,
        FIELDS(PitStopTooltipPanel, perkSlotPrefab, healtSlotPrefab, parent, HealthProgressPanel, PitStopAbilityView,
               HealthProgressFillCurrent, HealthProgressFillAdded, HealthPercentageText, HealthFullText,
               DeactivateTouch, controlOnboardingPrefab, AnimationSlot, SlotImage, SlotDescription))

namespace {

constexpr float LessonReadingSeconds = 2.5f;
/// Above the panel's own order.
constexpr int HighlightLift = 5;

} // namespace

// StartTutorial hides the settings button and EndTutorial leaves it hidden, so it comes back here.
// The controller may already be gone when the panel is disabled, hence the check.
void PitStopPanel::OnDisable()
{
    if (const auto ui = GameUiController::Existing(); ui && ui->settingsButton)
        ui->settingsButton->SetActive(true);
}

void PitStopPanel::SetPitStopPanel(const std::vector<Preset>& boosters, const std::vector<HealtData>& healtDatas)
{
    for (const Preset& booster : boosters) {
        const Ref<PerkSlot> slot = AddBoosterSlot(booster);
        slot->OnPressedPerkSlot.Add(this, &PitStopPanel::HandlePressedPerkSlot);
        slot->ShuffleBoostersButton->SetActive(ZorvathsProfile::IsOnboardingCompleted());
    }
    AddHealthSlots(healtDatas);
}

void PitStopPanel::SetPitStopPanel(const PairList<Preset, int>& boosters, const std::vector<HealtData>& healtDatas)
{
    for (const auto& [booster, amount] : boosters) {
        const Ref<PerkSlot> slot = AddBoosterSlot(booster);
        // Keeps the amount by slot, since the choice handler is given only the slot.
        countablePair.push_back({slot, amount});
        slot->SetCountableBoosterAmount(amount);
        slot->OnPressedPerkSlot.Add(this, &PitStopPanel::HandlePressedCountableBooster);
        slot->countableBoosterShuffle->SetActive(ZorvathsProfile::IsOnboardingCompleted());
    }
    AddHealthSlots(healtDatas);
}

Ref<PerkSlot> PitStopPanel::AddSlot(const Prefab<PerkSlot>& prefab)
{
    const Ref<PerkSlot> slot = perkSlots.emplace_back(Instantiate(prefab, parent));
    // Has to come before SetHealtSlot, which draws on this panel's bar through the pointer.
    slot->pitStopPanel = this;
    slot->SetActive(true);
    return slot;
}

// The last booster card added becomes the tutorial's: of three boosters, the third is highlighted.
Ref<PerkSlot> PitStopPanel::AddBoosterSlot(const Preset& booster)
{
    TutorialBoosterSlot = AddSlot(perkSlotPrefab);
    Offer(TutorialBoosterSlot, booster);
    return TutorialBoosterSlot;
}

void PitStopPanel::AddHealthSlots(const std::vector<HealtData>& healtDatas)
{
    HealthProgressPanel->SetActive(!healtDatas.empty());
    for (const HealtData& data : healtDatas) {
        const Ref<PerkSlot> slot = AddSlot(healtSlotPrefab);
        slot->SetHealtSlot();
        slot->OnPressedPerkSlot.Add(this, &PitStopPanel::HandlePressedHealtSlot);
        slot->doubleHealtButton->SetActive(ZorvathsProfile::IsOnboardingCompleted());
        keyValuePairsForHealt.push_back({slot, data});
    }
}

void PitStopPanel::Offer(Ref<PerkSlot> slot, const Preset& booster)
{
    beforeBoosters.push_back(booster);
    slot->SetBoosterSlot(booster);
}

void PitStopPanel::CloseAllToolTip()
{
    for (const Ref<PerkSlot>& slot : perkSlots)
        slot->HideMiniTooltip();
}

// Cuts the fraction down to a whole percent, so 0.999 shows as %99.
void PitStopPanel::ShowHealthPercentage(float fraction)
{
    HealthPercentageText->SetText(fmt::format("%{}", int(fraction * 100)));
}

// Takes the boosters whose ownership matches, then narrows them to those not offered yet. With A
// to E in the game, A owned and B and C already offered, a plain re-roll draws from D and E. Once
// B to E have all been offered, it draws from all four again, including the one on the card.
std::vector<PitStopPanel::Preset> PitStopPanel::RerollCandidates(bool owned) const
{
    std::vector<Preset> all;
    std::vector<Preset> unseen;
    for (const Preset& booster : GameData::AllAbilities()) {
        if (Lists::Contains(playerHaveBoosters, booster->AbilityId, &BoosterPreset::AbilityId) != owned)
            continue;
        all.push_back(booster);
        if (!Lists::Contains(beforeBoosters, booster))
            unseen.push_back(booster);
    }
    return unseen.empty() ? all : unseen;
}

void PitStopPanel::Reroll(Ref<PerkSlot> slot, bool owned)
{
    // Worked out before the ad, so the player never watches one for nothing; the draw itself waits
    // until afterwards.
    auto candidates = RerollCandidates(owned);
    if (!candidates.empty())
        GamePlayUi::Instance()->WatchAdThen(this, [this, slot, candidates = std::move(candidates)] {
            Offer(slot, ArrayExtensions::RandomChoice(candidates));
        });
}

void PitStopPanel::StartTutorial()
{
    DeactivateTouch->SetActive(true);
    // Lays the cards out before the highlighted one gets a canvas of its own.
    LayoutGroup::Rebuild(parent);
    const Ref<Canvas> highlight = TutorialBoosterSlot->GetObject()->GetOrAddComponent<Canvas>();
    highlight->overrideSorting = true;
    // With the panel at order 10 the card is drawn at 15, above the rest of the panel.
    highlight->sortingOrder = GetComponent<Canvas>()->sortingOrder + HighlightLift;
    controlOnboardingPrefab->SetActive(true);
    HealthProgressPanel->SetActive(false);
    GameUiController::Instance()->settingsButton->SetActive(false);
    // The hand appears, and DeactivateTouch goes off, only after 2.5 seconds of reading time.
    pointing = CallAfter(LessonReadingSeconds, [this] {
        hand = Instantiate(GamePlayUi::Instance()->handPrefab, TutorialBoosterSlot->GetObject());
        hand->SetActive(true);
        DeactivateTouch->SetActive(false);
    });
}

// BeginFlight calls this for every choice, with or without a tutorial, so the slot and its canvas
// may both be missing.
void PitStopPanel::EndTutorial()
{
    // A call still pending would add a hand and switch DeactivateTouch off in the middle of the
    // flight.
    pointing.Stop();
    Destroy(hand);
    controlOnboardingPrefab->SetActive(false);
    if (TutorialBoosterSlot)
        if (const auto highlight = TutorialBoosterSlot->GetComponent<Canvas>())
            highlight->overrideSorting = false;
}
