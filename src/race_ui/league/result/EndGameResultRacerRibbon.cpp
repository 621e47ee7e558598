#include "race_ui/league/result/EndGameResultRacerRibbon.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race_ui/league/result/EndGameResult.h"
#include <charconv>

REFLECT(EndGameResultRacerRibbon,
        FIELDS(flagImage, raceNameText, ribbonBG, orderText, poleImages, raceXpText, gainedXpText, coinText, reward,
               starImagePrefab, starsParent),
        OPTIONAL(coinImageOfRibbon, coinCrossText), HANDLERS(OnPressedCarInfo, SetStars, MakeCoinCrossAnimation))

namespace {

constexpr float CoinCountTime = 1;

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
    co_await Until([this] { return completedAnimiationText; });
    int from = 0;
    const std::string& shown = coinText->Text();
    std::from_chars(shown.data(), shown.data() + shown.size(), from);
    coinText->SetActive(true);
    Tween::Counter(coinText, from, from + extraCoin, CoinCountTime);
}

void EndGameResultRacerRibbon::ShowPlace(int place)
{
    orderText->SetText(std::to_string(place));
    for (size_t i = 0; i < poleImages.size(); ++i)
        poleImages[i]->SetActive(int(i) == place - 1);
}

void EndGameResultRacerRibbon::OnPressedCarInfo()
{
    if (const Ref<EndGameResult> result = Scenes::Find<EndGameResult>())
        result->OnPressedCarInfoButton(this);
}
