#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class Image;
class Label;

/// The combo tally of the result screen: the race's combo total flies in, a five-step bar fills to the coin
/// multiplier that it earns, and the bonus counts up.
class ComboResultView : public Component {
    COMPONENT(ComboResultView, Component)

public:
    static constexpr int MostMultiplier = 5;

    /// The coin multiplier, 1 to 5, of a combo score over a run of that many races.
    static int GetCoinCross(int raceCount, int racerScore);

    /// Calls back as soon as the bonus starts to count.
    void SetComboResultView(int raceCount, int racerScore, int baseCoinAmount, std::function<void()> completed);

    Ref<Image> comboSliderImage;
    Ref<Label> coinCross;
    Ref<AudioSource> comboSound, coinSound;
    /// One marker for each step of the multiplier.
    std::vector<Ref<Image>> scoreGameObjectList;

private:
    Routine Tally(int raceCount, int racerScore, int baseCoinAmount, std::function<void()> completed);

    bool totalArrived = false;
};
