/*
 * Puts timed overlays on screen and takes them down again. The menu cover runs on a delayed call
 * in game time; both banner kinds go through Spawn, each with its own timer and canvas, and
 * RemoveLater ends them in real time.
 */
#include "online/ads/AdBanner.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

REFLECT(AdBanner)

Ref<AdBanner> AdBanner::Instance()
{
    return Scenes::FindOnce(instance);
}

void AdBanner::OnWake()
{
    Scenes::KeepAcrossScenes(*GetObject());
}

void AdBanner::SecureMainMenu()
{
    const Ref<Object> cover = Instantiate(SecureMainPath, GetObject());
    cover->SetActive(true);
    CallAfter(SecureMainSeconds, [cover] {
        if (cover)
            Destroy(cover);
    });
}

void AdBanner::SpawnAdBanner(float seconds, std::function<void()> completed)
{
    Spawn(adBanner, canvasPrefab, seconds, std::move(completed));
}

void AdBanner::SpawnRewardedAdBanner(float seconds, std::function<void()> completed)
{
    Spawn(rewardedBanner, canvasRewardedPrefab, seconds, std::move(completed));
}

void AdBanner::Spawn(Banner& banner, const char* path, float seconds, std::function<void()> completed)
{
    // Stopped before the canvas goes, so the old routine never reaches its callback; only the
    // newest banner of a kind reports completion.
    banner.timer.Stop();
    if (banner.canvas)
        Destroy(banner.canvas);
    banner.canvas = Instantiate(path);
    banner.canvas->SetActive(true);
    banner.timer = StartRoutine(RemoveLater(banner.canvas, seconds, std::move(completed)));
}

Routine AdBanner::RemoveLater(Ref<Object> canvas, float seconds, std::function<void()> completed)
{
    co_await RealSeconds(seconds);
    // The callback below runs even if something else has already destroyed the canvas.
    if (canvas)
        Destroy(canvas);
    if (completed)
        completed();
}
