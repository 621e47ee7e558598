/*
 * Fills one condition row with its text, slider and check mark, and passes a press on to the
 * listeners together with the row itself.
 */
#include "leagues/ui/LeagueMissionInfoTab.h"

#include "engine/ui/Label.h"
#include "menu/widgets/BasicSlider.h"

REFLECT(LeagueMissionInfoTab, FIELDS(infoTExt, slider, checkImage), HANDLERS(HandlePressed))

void LeagueMissionInfoTab::SetLeagueMissionInfoTab(const std::string& targetText, int target, int completed)
{
    infoTExt->SetText(targetText);
    slider->InitValue(completed, target);
    // Reaching the target exactly is enough: 3 of 3 shows the mark, 2 of 3 does not.
    checkImage->SetActive(completed >= target);
}

void LeagueMissionInfoTab::HandlePressed()
{
    OnPressed.SafeInvoke(Ref<LeagueMissionInfoTab>(this));
}
