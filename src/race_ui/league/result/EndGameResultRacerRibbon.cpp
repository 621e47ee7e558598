/*
 * Fills one racer's line with stars, place badge and coins. The coins come in two counts chained
 * by completedAnimiationText: CountInCoins writes the coins of the place and sets the flag, and
 * MakeCoinAnim waits for it before adding its extra coins on top. A press on the car button is
 * passed on to the result screen.
 */
#include "race_ui/league/result/EndGameResultRacerRibbon.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race_ui/league/result/EndGameResult.h"
#include <charconv>

REFLECT(EndGameResultRacerRibbon,
        FIELDS(flagImage, raceNameText, ribbonBG, orderText, poleImages, raceXpText, gainedXpText, coinText, reward,
               starImagePrefab, starsParent),
        OPTIONAL(coinImageOfRibbon, coinCrossText, coinSound, playerHighlight),
        HANDLERS(OnPressedCarInfo, SetStars, MakeCoinCrossAnimation))

namespace {

constexpr float CoinCountTime = 1;
constexpr float PlaceCoinCountTime = 0.5f;

} // namespace

void EndGameResultRacerRibbon::SetStars(int count)
{
    for (int i = 0; i < count; ++i) {
        const Ref<Image> star = Instantiate(starImagePrefab, starsParent);
        star->SetActive(true);
        starImages.push_back(star);
    }
}

void EndGameResultRacerRibbon::MakeCoinCrossAnimation(int extraCoin)
{
    StartRoutine(MakeCoinAnim(extraCoin));
}

Routine EndGameResultRacerRibbon::MakeCoinAnim(int extraCoin)
{
    // The start value is read from the label, so reading it before the first count ends would pick
    // up a half-counted number.
    co_await Until([this] { return completedAnimiationText; });
    int from = 0;
    const std::string& shown = coinText->Text();
    // A label without a leading number leaves the start at 0. With 40 shown and 15 extra, the
    // label counts from 40 to 55.
    std::from_chars(shown.data(), shown.data() + shown.size(), from);
    coinText->SetActive(true);
    if (coinSound)
        coinSound->Play();
    Tween::Counter(coinText, from, from + extraCoin, CoinCountTime);
    Tween::PunchScale(coinText->GetObject(), 0.25f, 0.4f).SetDelay(CoinCountTime);
}

void EndGameResultRacerRibbon::CountInCoins(int coins)
{
    coinText->SetText(std::to_string(coins));
    // No count runs without coins, so the flag is set here; otherwise the waiting extra coins
    // would not start.
    if (coins <= 0) {
        completedAnimiationText = true;
        return;
    }
    if (coinSound)
        coinSound->Play();
    Tween::Counter(coinText, 0, coins, PlaceCoinCountTime).OnComplete(this, [this] { completedAnimiationText = true; });
}

void EndGameResultRacerRibbon::ShowPlace(int place)
{
    orderText->SetText(std::to_string(place));
    // Places start at 1 and badges at 0, so place 2 lights poleImages[1]. A place beyond the
    // badges lights none and leaves just the number.
    for (size_t i = 0; i < poleImages.size(); ++i)
        poleImages[i]->SetActive(int(i) == place - 1);
}

void EndGameResultRacerRibbon::OnPressedCarInfo()
{
    if (const Ref<EndGameResult> result = Scenes::Find<EndGameResult>())
        result->OnPressedCarInfoButton(this);
}
