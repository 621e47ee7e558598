/*
 * Opens the pit stop's tooltip for a booster or for the health refill. Both ways go through Open,
 * which resets the panel and plays the pop-up, and then choose the part to show. The rows in
 * specifPairs last until the next opening or until the panel is disabled.
 */
#include "race_ui/pit_stop/PitStopTooltipPanel.h"

#include "data/boosters/BoosterPreset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(PitStopTooltipPanel,
        FIELDS(TooltipArrow, ToolTipPopup, pairParent, MidPanel, BottomPanel, infoPairPrefab, BoosterNameText,
               BoosterDescriptionText, BoosterImage),
        HANDLERS(CloseToolTip))

namespace {

constexpr float OpenSeconds = 0.5f;

} // namespace

void PitStopTooltipPanel::OpenBoosterToolTip(const BoosterPreset& booster, float localX)
{
    Open(booster.abilitySprite, booster.AbilityName, booster.aboutAbility, localX);
    BottomPanel->SetActive(true);
    MidPanel->SetActive(false);
    // Has to follow Open, which clears the rows. Each copy is switched on because its model is
    // hidden.
    for (const auto& [key, value] : booster.values) {
        const Ref<Object> row = specifPairs.emplace_back(Instantiate(infoPairPrefab, pairParent));
        row->Find("info")->GetComponent<Label>()->SetText(key);
        row->Find("label")->GetComponent<Label>()->SetText(value);
        row->SetActive(true);
    }
}

void PitStopTooltipPanel::OpenToolTipHealth(std::shared_ptr<Sprite> sprite, const std::string& name,
                                            const std::string& description, float localX)
{
    Open(std::move(sprite), name, description, localX);
    BottomPanel->SetActive(false);
    MidPanel->SetActive(true);
}

void PitStopTooltipPanel::Open(std::shared_ptr<Sprite> sprite, const std::string& name, const std::string& description,
                               float localX)
{
    // A second tooltip can open without the first being closed, and its rows would pile up.
    ClearRows();
    SetActive(true);
    BoosterImage->SetSprite(std::move(sprite));
    BoosterNameText->SetText(name);
    BoosterDescriptionText->SetText(description);
    TooltipArrow->SetLocalPosition({localX, 0, 0});
    // Stops a growth still under way, so that the pop-up starts again from nothing.
    Tween::Kill(ToolTipPopup);
    ToolTipPopup->SetLocalScale(0);
    Tween::Scale(ToolTipPopup, 1, OpenSeconds);
}

void PitStopTooltipPanel::CloseToolTip()
{
    Tween::Kill(ToolTipPopup);
    ToolTipPopup->SetLocalScale(0);
    // Disabling the panel also clears the rows, through OnDisable.
    SetActive(false);
}

void PitStopTooltipPanel::ClearRows()
{
    // The list is empty before the first row goes, so clearing twice does no harm.
    for (const Ref<Object>& row : std::exchange(specifPairs, {}))
        Destroy(row);
}
