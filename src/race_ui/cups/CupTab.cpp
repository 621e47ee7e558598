/*
 * Shows the cups won so far with the boss pictures, and animates the gain of one cup or the loss
 * of all. A gain flies a copy of the model cup to its slot, swaps it for the slot's own image and
 * then raises OnAnimationCompleted. A loss first fills the row, then fades it from the last cup to
 * the first, and raises no event.
 */
#include "race_ui/cups/CupTab.h"

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(CupTab, FIELDS(bossBg, bossCarBg, cupImages, cupAnimationImage, header, subText, InfoIcon))

namespace {

constexpr float FlightDelay = 0.5f;
constexpr float FlightTime = 1;
constexpr float ShrinkTime = 0.8f;
constexpr float LandedScale = 0.3f;
constexpr float SecondsAfterLanding = 1;

constexpr float LossCallDelay = 0.1f;
constexpr float LossDelay = 0.5f;
constexpr float LossFadeTime = 0.7f;
constexpr float LossInterval = 0.8f;

} // namespace

void CupTab::SetCurrentState(int cupAmount, std::shared_ptr<Sprite> bossSprite, std::shared_ptr<Sprite> bossCarSprite)
{
    bossBg->SetSprite(std::move(bossSprite));
    bossCarBg->SetSprite(std::move(bossCarSprite));
    for (size_t i = 0; i < cupImages.size(); ++i)
        cupImages[i]->SetActive(int(i) < cupAmount);
}

void CupTab::SetSubHeaderText(const std::string& headerText, const std::string& sub)
{
    header->SetText(headerText);
    subText->SetText(sub);
}

void CupTab::MakeNewTargetAnimation(int v)
{
    Cancel();
    // `v` counts from 1 and is clamped: with three images, 0 gives the first slot and 5 the third.
    // The list must not be empty.
    const Ref<Image> slot = cupImages[size_t(std::clamp(v, 1, int(cupImages.size())) - 1)];
    cup = Instantiate(cupAnimationImage, cupAnimationImage->GetObject()->Parent());
    cup->SetActive(true);
    // Both tweens start after 0.5 seconds. The cup has its final size at 1.3, lands at 1.5, and
    // the completion event follows at 2.5.
    Tween::Scale(cup, LandedScale, ShrinkTime).SetDelay(FlightDelay);
    // They share a parent, so it lands true even while the whole tab is moving or growing.
    Tween::LocalMove(cup, slot->GetObject()->LocalPosition(), FlightTime)
        .SetDelay(FlightDelay)
        .OnComplete(this, [this, slot] {
            cup->SetActive(false);
            slot->SetActive(true);
            pendingCall = CallAfter(SecondsAfterLanding, [this] { Call(); });
        });
}

void CupTab::Cancel()
{
    if (cup)
        DestroyNow(cup->GetObject());
    // Once the cup has landed, the call no longer depends on it, so it needs stopping separately.
    pendingCall.Stop();
}

void CupTab::MakeLoseAllCupAnimaition(std::shared_ptr<Sprite> bossSprite, std::shared_ptr<Sprite> bossCarSprite)
{
    SetCurrentState(int(cupImages.size()), std::move(bossSprite), std::move(bossCarSprite));
    CallAfter(LossCallDelay, [this] { MakeLose(); });
}

void CupTab::MakeLose()
{
    StartRoutine(LoseCups());
}

Routine CupTab::LoseCups()
{
    // Taken before any fade, since fading changes the alpha. Each cup gets this colour back once
    // hidden, or it would stay invisible when next switched on.
    const Color color = cupImages.front()->GetColor();
    co_await Seconds(LossDelay);
    // Cups start to fade 0.8 seconds apart and take 0.7, so one is gone before the next begins.
    for (auto image = cupImages.rbegin(); image != cupImages.rend(); ++image) {
        Tween::Fade(*image, 0, LossFadeTime).OnComplete(this, [lost = *image, color] {
            lost->SetActive(false);
            lost->SetColor(color);
        });
        co_await Seconds(LossInterval);
    }
}
