#include "race/stage/CoinCollector.h"

#include "core/profile/ZorvathsProfile.h"
#include "core/save/StoredValue.h"
#include "core/util/Numbers.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "race/stage/StageController.h"
#include "race_ui/GameUiController.h"
#include "race_ui/results/ZorvathStageStaticData.h"

REFLECT(CoinCollector)

namespace {

/// Far enough below the largest int that adding any reward is safe.
constexpr int MostCoins = 999'999'999;
constexpr float CountUpSeconds = 0.5f;

const StoredInt wallet{"CoinAmount"};
Ref<CoinCollector> instance;

} // namespace

Ref<CoinCollector> CoinCollector::Instance()
{
    return Scenes::FindOnce(instance);
}
int CoinCollector::Coin()
{
    return std::clamp(wallet.Get(), 0, MostCoins);
}

void CoinCollector::SetCoin(int value)
{
    wallet.Set(std::clamp(value, 0, MostCoins));
    OnCoinValueChanged.SafeInvoke(Coin());
}

void CoinCollector::Init()
{
    // A stage that ended in an earlier run, whose end panel never paid, is paid now.
    if (const int due = ZorvathsProfile::StageCoinsDue(); due > 0) {
        SetCoin(Coin() + due);
        ZorvathsProfile::SetStageCoinsDue(0);
    }
    _collectedCoinAmount = 0;
    SetCoinAmount(false);
    StageController::OnStageStarted.Add(this, &CoinCollector::ResetCurrentCoin);
    OnCoinValueChanged.Add(this, [this] { SetCoinAmount(false); });
}

void CoinCollector::ResetCurrentCoin()
{
    ResetExtrasCoin();
    _collectedCoinAmount = 0;
}

void CoinCollector::AddCoin(int amount, bool isTextAnim)
{
    SetCoin(Coin() + amount);
    _collectedCoinAmount += amount;
    SetCoinAmount(isTextAnim);
}

void CoinCollector::SetCoinAmount(bool isTextAnim)
{
    if (!GameUiController::Instance())
        return;
    const Ref<Label> label = GameUiController::Instance()->CoinText;
    const int coins = Coin();
    // A count that is still running would end on a sum that no longer holds.
    Tween::Kill(this);
    const auto show = [this, label](int shown) {
        shownCoins = shown;
        label->SetText(WithThousands(shown));
    };
    // It counts up from what it reads, and never back down: a payment that comes during a count goes on from there.
    if (!isTextAnim || coins <= shownCoins)
        return show(coins);
    const int from = std::max(shownCoins, coins - std::min(coins, DefaultCoinAmount));
    Tween::Float(this, 0, 1, CountUpSeconds,
                 [=](float share) { show(from + int(std::lround(double(coins - from) * double(share)))); });
}

void CoinCollector::CreditExplodedCar()
{
    if (const Ref<CoinCollector> coins = Instance())
        coins->AddExplodedCarCoin(ExplodedCoinAmount);
    if (const Ref<StageController> stage = StageController::Instance(); stage && stage->currentStageStaticData)
        stage->currentStageStaticData->IncreaseExplodedCarCount();
}
