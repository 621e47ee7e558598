/*
 * Fills the popup with a city's logo and one row per fact, then lets the player close it.
 * SetCityInfo makes all rows at once and gives each a growing delay, so they appear in turn.
 * Quitting raises the static closed event before the object is destroyed.
 */
#include "menu/hub/CityInfoPopup.h"

#include "data/stages/CityScriptableObject.h"
#include "engine/render/Display.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "menu/hub/InfoUnit.h"

REFLECT(CityInfoPopup, FIELDS(infoUnitPrefab, infoLayoutParent, cityLogo, cityCircle, CloseButton),
        HANDLERS(OnPressedQuit))

namespace {

constexpr float infoUnitAnimationDuration = 0.25f;
constexpr float infoUnitAnimationDelay = 0.5f;
constexpr float SecondsPerFact = 1;
constexpr float SecondsBeforeClose = 5;

} // namespace

void CityInfoPopup::OnWake()
{
    const float ratio = Display::HeightOverWidth();
    // A ratio of 0.6 gives a scale of 0.65 and 0.7 gives 0.55; at 0.5 or less the object keeps its
    // own scale.
    if (ratio > 0.5f)
        GetObject()->SetLocalScale(ratio < 0.65f ? 0.65f : 0.55f);
}

void CityInfoPopup::SetCityInfo(const CityInfoScriptableObject& cityInfo)
{
    cityLogo->SetSprite(cityInfo.cityHeaderIcon);
    Tween::Scale(cityLogo, 0.83f, 0.5f).SetEase(Ease::OutBounce);
    cityCircle->SetActive(true);

    float delay = infoUnitAnimationDelay;
    for (const auto& fact : cityInfo.seriazablePairs) {
        const Ref<InfoUnit> row = Instantiate(infoUnitPrefab, infoLayoutParent);
        Tween::Scale(row, 1.2f, infoUnitAnimationDuration).SetDelay(delay);
        row->SetUnit(fact, delay);
        row->SetActive(true);
        delay += SecondsPerFact;
    }
    // Counted from this call, whatever the number of facts.
    Tween::DelayedCall(this, SecondsBeforeClose, [this] { CloseButton->SetActive(true); });
}

void CityInfoPopup::OnPressedQuit()
{
    OnCityInfoPopupClosed.SafeInvoke();
    Destroy(GetObject());
}
