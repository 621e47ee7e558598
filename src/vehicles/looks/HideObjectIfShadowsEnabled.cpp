/*
 * Sets its object's active state from the shadow quality, once on waking and again whenever the
 * quality options change.
 */
#include "vehicles/looks/HideObjectIfShadowsEnabled.h"

#include "engine/render/Quality.h"
#include "race/flow/GameOptions.h"

REFLECT(HideObjectIfShadowsEnabled)

void HideObjectIfShadowsEnabled::OnWake()
{
    GameOptions::OnQualityChanged.Add(this, &HideObjectIfShadowsEnabled::Apply);
    Apply();
}

void HideObjectIfShadowsEnabled::Apply()
{
    SetActive(Quality::shadows == ShadowQuality::Off);
}
