#include "race_ui/FadeController.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "race_ui/GamePlayUi.h"

REFLECT(FadeController, FIELDS(fadeImage, initialColor, canvas))

namespace {
constexpr float CoveredSeconds = 0.15f;
} // namespace

Ref<FadeController> FadeController::Instance()
{
    static Ref<FadeController> instance;
    if (!instance)
        instance = Instantiate(GamePlayUi::Instance()->fadeControllerPrefab);
    return instance;
}

void FadeController::StartFade(Action onCompleted, float fadeTime, float fadeAmount)
{
    StartRoutine(Fade(std::move(onCompleted), fadeTime, fadeAmount));
}

Routine FadeController::Fade(Action onCompleted, float fadeTime, float fadeAmount)
{
    ++runningFades;
    canvas->SetActive(true);
    const Ref<Image> cover = Instantiate(fadeImage, canvas);
    cover->SetColor(initialColor);
    cover->SetActive(true);
    // In real time: the cover would keep a finger from the very panel whose pause had stopped it.
    co_await Tween::Fade(cover, fadeAmount, fadeTime).SetUnscaled();
    // Whatever goes wrong behind the cover, the screen must clear again.
    if (onCompleted)
        Guarded("fade", onCompleted);
    co_await Tween::Fade(cover, 0, fadeTime).SetDelay(CoveredSeconds).SetUnscaled();
    Destroy(cover->GetObject());
    canvas->SetActive(--runningFades > 0);
    Log::Debug("Fade Completed");
}
