/*
 * Builds a widening row of reward items from an event's reward. Fill walks through the kinds of
 * reward and hands them to Add, which instantiates one item under the content object and widens
 * the layout rectangle. Fill appends to what is there, so a refill needs Clear first.
 */
#include "events/details/RewardVisualize.h"

#include "data/events/EventData.h"
#include "data/events/EventsScriptsableObject.h"
#include "engine/base/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"

REFLECT(RewardVisualize, FIELDS(_rewardAmountText, _rewardIcon))
REFLECT(DetailsRewardPopUp, FIELDS(_infoPopUp, _rewardsContent, _layoutElement))

void DetailsRewardPopUp::Clear()
{
    for (const Ref<RewardVisualize>& reward : _rewards)
        if (reward)
            Destroy(reward->GetObject());
    _rewards.clear();
    // The template's width is remembered on the first Clear only, so that call must come before
    // the first Add, or a widened size would be taken as the start. With a start of 100 and three
    // items of 40 the strip reaches 220, and the next Clear returns it to 100.
    if (startWidth < 0)
        startWidth = _layoutElement->SizeDelta().x;
    Vec2 size = _layoutElement->SizeDelta();
    size.x = startWidth;
    _layoutElement->SetSizeDelta(size);
}

void DetailsRewardPopUp::Add(const std::string& key, int amount, const Prefab<RewardVisualize>& item, float itemWidth,
                             const EventsVisualizeScriptableObject* pictures)
{
    const Ref<RewardVisualize> reward = Instantiate(item, _rewardsContent);
    Vec2 size = _layoutElement->SizeDelta();
    size.x += itemWidth;
    _layoutElement->SetSizeDelta(size);
    _rewards.push_back(reward);
    // A key that the catalogue lacks leaves the template's picture.
    if (const auto sprite = pictures ? pictures->GetEventRewardIconSprite(key) : nullptr)
        reward->_rewardIcon->SetSprite(sprite);
    reward->_rewardAmountText->SetText(std::to_string(amount));
    reward->SetActive(true);
}

void DetailsRewardPopUp::Fill(const EventDataReward& reward, const Prefab<RewardVisualize>& item, float itemWidth,
                              const EventsVisualizeScriptableObject* pictures)
{
    if (reward.coinAmount > 0)
        Add("coin", reward.coinAmount, item, itemWidth, pictures);
    if (reward.diamondAmount > 0)
        Add("diamond", reward.diamondAmount, item, itemWidth, pictures);
    for (const auto& [chest, count] : reward.chestReward)
        Add(std::string(EnumName(chest)), count, item, itemWidth, pictures);
    // The first number repeats the item and the second is its label: the pair (2, 5) adds two
    // items that each read 5, and a count of 0 adds none.
    for (const auto& [count, amount] : reward.consumableBoosterCount)
        for (int i = 0; i < count; ++i)
            Add("consumableBooster", amount, item, itemWidth, pictures);
    for (const auto& pair : reward.carCardRewards)
        Add("carCard", pair.value, item, itemWidth, pictures);
    for (const auto& [count, amount] : reward.boosterCardRewards)
        for (int i = 0; i < count; ++i)
            Add("boosterCard", amount, item, itemWidth, pictures);
    if (reward.perfectLaunchCount > 0)
        Add("perfect", reward.perfectLaunchCount, item, itemWidth, pictures);
    if (reward.instantBoosterCount > 0)
        Add("instant", reward.instantBoosterCount, item, itemWidth, pictures);
}
