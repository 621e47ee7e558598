#pragma once

#include "engine/base/DateTime.h"
#include "rewards/cards/LootVisualView.h"

struct BoosterPreset;
struct LootObject;

/// A card of a countable booster's uses: its picture, the uses won and its name; or, for some minutes of unlimited
/// use, "∞" and the time left, first as it was before the reward and then as it is after.
class LootCountableBoosterView : public LootVisualView {
    COMPONENT(LootCountableBoosterView, LootVisualView)

public:
    void SetLootCountableBoosterView(const BoosterPreset& boosterPreset, int oldValue, int countedAmount);
    void SetLootCountableBoosterView(const LootObject& lootObject, int extra);
    /// `time` is when the unlimited use ends, as a date-time text; `givingMinute` what this reward added to it.
    void SetCountaBoosterTimingSet(const std::string& time, int givingMinute);
    /// Days and hours from a day on, hours and minutes above a minute, minutes and seconds below.
    static void SetTimeSpanToText(const Ref<Label>& text, TimeSpan timeSpan);
    static std::string TimeSpanText(TimeSpan timeSpan);

    Ref<Label> collectedAmount, boosterName, timeText;
    Ref<Image> boosterView;
    Ref<Object> timingParent;
    Ref<TweenAnimation> yoyoAnimation;
    std::vector<Ref<TweenAnimation>> animations;
    bool IsClaimed = false;
    bool isAd = false;

private:
    void OnWake() override;
    Routine CountDown(std::string time, int givingMinute);
};
