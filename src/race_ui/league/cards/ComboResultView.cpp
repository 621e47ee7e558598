/*
 * Plays the combo tally as one routine: the race total flies in, the bar climbs step by step to
 * the multiplier, and the coin bonus starts to count. GetCoinCross alone decides the multiplier;
 * the rest is display and ends with the caller's callback. The totalArrived flag links the total
 * view's callback to the waiting routine.
 */
#include "race_ui/league/cards/ComboResultView.h"

#include "core/util/Numbers.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race_ui/GameUiController.h"
#include "race_ui/league/TotalComboView.h"

#include <array>

REFLECT(ComboResultView, FIELDS(comboSliderImage, coinCross, comboSound, coinSound, scoreGameObjectList))

namespace {

constexpr Color Green{0, 1, 0, 1};
constexpr float StepFill = 0.25f;
constexpr float BonusCountTime = 2;

} // namespace

int ComboResultView::GetCoinCross(int raceCount, int racerScore)
{
    // The scores from which each multiplier above 1 is earned: one race, then a run of more.
    constexpr std::array<int, 4> OneRace{15, 25, 35, 50};
    constexpr std::array<int, 4> Run{25, 50, 100, 150};
    const auto& steps = raceCount <= 1 ? OneRace : Run;
    // Each threshold reached adds one, so four thresholds give 1 to 5. A score of 30 passes 15 and
    // 25 in a single race and earns 3; over a longer run it passes only 25 and earns 2.
    int multiplier = 1;
    for (const int from : steps)
        if (racerScore >= from)
            ++multiplier;
    return multiplier;
}

void ComboResultView::SetComboResultView(int raceCount, int racerScore, int baseCoinAmount,
                                         std::function<void()> completed)
{
    StartRoutine(Tally(raceCount, racerScore, baseCoinAmount, std::move(completed)));
}

Routine ComboResultView::Tally(int raceCount, int racerScore, int baseCoinAmount, std::function<void()> completed)
{
    const Ref<GameUiController> ui = GameUiController::Instance();
    const Ref<TotalComboView> total = ui ? ui->totalComboView : nullptr;
    if (total) {
        // Cleared before the call, because a total of 0 calls back at once. Cleared afterwards, it
        // would wipe that answer and the wait below would not end.
        totalArrived = false;
        total->MakeValueTextHere(GetObject(), [self = Ref<ComboResultView>(this)] {
            if (self)
                self->totalArrived = true;
        });
        co_await Until([this] { return totalArrived; });
    }

    comboSliderImage->SetFillAmount(0);
    const int multiplier = GetCoinCross(raceCount, racerScore);
    coinCross->SetText("0");
    const float finalFill = float(multiplier) / MostMultiplier;
    if (total)
        total->SetActive(false);
    const int last = multiplier - 1;
    // For a multiplier of 3 the bar halts at 0, 0.25 and 0.5, then moves on to the final 3/5 =
    // 0.6.
    for (int step = 0; step <= last; ++step) {
        co_await Tween::Fill(comboSliderImage, float(step) * StepFill, 0.4f);
        // With fewer markers than steps, the later steps still fill the bar and play their sound.
        const Ref<Image> marker = step < int(scoreGameObjectList.size()) ? scoreGameObjectList[size_t(step)] : nullptr;
        if (step > 0) {
            comboSound->SetPitch(1.1f + float(step) / 10);
            comboSound->Play();
            if (marker)
                Tween::Tint(marker, Green, 0.2f);
        }
        Tween punch;
        if (step == last) {
            Tween::Fill(comboSliderImage, finalFill, 0.3f);
            if (marker)
                punch = Tween::PunchScale(marker, Vec3{1.5f, 1.75f, 1.5f}, 0.4f, 10, 0.25f);
        } else if (marker) {
            punch = Tween::PunchScale(marker, Vec3{1.25f, 1.5f, 1.25f}, 0.4f, 10, 0.25f);
        }
        co_await punch;
        co_await Seconds(0.2f);
    }

    // A multiplier of 1 pays no bonus and leaves the label at 0; 3 with a base of 200 counts up to
    // 600.
    const int bonus = multiplier < 2 ? 0 : multiplier * baseCoinAmount;
    if (bonus > 0) {
        coinSound->Play();
        const Ref<ComboResultView> self(this);
        Tween::Float(coinCross, 0, float(bonus), BonusCountTime, [this](float value) {
            coinCross->SetText(WithThousands(int(value)));
        }).OnComplete(self, [this] {
            coinSound->Stop();
            Tween::PunchScale(coinCross, Vec3{1.25f, 1.5f, 1.25f}, 0.4f, 10, 0.25f);
        });
    }
    if (completed)
        completed();
}
