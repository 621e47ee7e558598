#include "menu/loading/IntersitialScene.h"

#include "online/ads/AdvertisementController.h"
#include "online/analytics/AnalyticController.h"
#include "race/setup/RaceInfo.h"
#include "race/setup/RaceSettings.h"

REFLECT(IntersitialScene)

void IntersitialScene::OnStart()
{
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    // Asking also starts loading one for the next race's end when none is ready.
    if (!ShowAd || !ads || !ads->IsInterstitialVideoAvailable()) {
        Complete();
        return;
    }
    ads->OnFailedShowIntersititialAd.Add(this, &IntersitialScene::Complete);
    ads->OnSuccesfullyFinishedIntersitatialAd.Add(this, &IntersitialScene::Complete);
    ads->ShowIntersitialAd("RaceEnd", "");
    const auto& race = RaceSettings::selectedLootInfo;
    AnalyticController::Instance()->ShowIntersitialAd(race ? race->completedRaceCount : 0);
}

// Whichever outcome comes first ends the pass; the other never calls a second time.
void IntersitialScene::Complete()
{
    if (const Ref<AdvertisementController> ads = AdvertisementController::Instance()) {
        ads->OnFailedShowIntersititialAd.Clear();
        ads->OnSuccesfullyFinishedIntersitatialAd.Clear();
    }
    if (const auto next = std::exchange(OnCompleted, nullptr))
        next();
}
