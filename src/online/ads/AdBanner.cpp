#include "online/ads/AdBanner.h"

#include "engine/scene/Scenes.h"

REFLECT(AdBanner, FIELDS(canvasPrefab, canvasRewardedPrefab))

Ref<AdBanner> AdBanner::Instance()
{
    return Scenes::FindOnce(instance);
}

void AdBanner::OnWake()
{
    Scenes::KeepAcrossScenes(*GetObject());
}

void AdBanner::SpawnAdBanner(float seconds, Action completed)
{
    Spawn(banner, canvasPrefab, seconds, std::move(completed));
}

void AdBanner::SpawnRewardedAdBanner(float seconds, Action completed)
{
    Spawn(rewardedBanner, canvasRewardedPrefab, seconds, std::move(completed));
}

void AdBanner::Spawn(Showing& showing, const Prefab<>& prefab, float seconds, Action completed)
{
    showing.timer.Stop();
    Destroy(showing.canvas);
    showing.canvas = Instantiate(prefab);
    showing.canvas->SetActive(true);
    showing.timer = StartRoutine(RemoveAfter(showing.canvas, seconds, std::move(completed)));
}

Routine AdBanner::RemoveAfter(Ref<Object> canvas, float seconds, Action completed)
{
    co_await RealSeconds(seconds);
    Destroy(canvas);
    if (completed)
        completed();
}
