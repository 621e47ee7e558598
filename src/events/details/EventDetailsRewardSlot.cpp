/*
 * Fills the result panel of an ended event in independent steps: SetSlot puts on the pictures, one
 * of the two description setters picks the sentence, and SetEventDetailsRewardSlot builds the
 * reward visuals. No step reads what another wrote. Disabling the panel hides the reward area, and
 * the next reward fill shows it again.
 */
#include "events/details/EventDetailsRewardSlot.h"

#include "core/localization/LocalizationController.h"
#include "data/events/EventData.h"
#include "data/events/EventsScriptsableObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/details/RewardVisualize.h"
#include "events/screen/EventScreenManager.h"

REFLECT(EventDetailsRewardSlot,
        FIELDS(description, bossImage, bg, detailsRewrdPopup, _rewardVisalizePrefab, eventRewardSlotParent),
        OPTIONAL(slotBgImage, rewardPrefabWidth))

namespace {

void Describe(const Ref<Label>& label, const std::string& key)
{
    LocalizationController::GetTranslateText("Event", key, [label](const std::string& text) {
        // The text comes through a callback, so the label is tested when the text arrives, not
        // when it is asked for.
        if (label)
            label->SetText(text);
    });
}

} // namespace

void EventDetailsRewardSlot::SetSlot(const EventData& eventData)
{
    const auto* pictures = EventScreenManager::Pictures();
    const auto& looks = eventData._visualizeData;
    // Without a boss id the boss picture and its parent object stay as they were.
    if (!looks._eventBossSpriteID.empty() && pictures) {
        bossImage->GetObject()->Parent()->SetActive(true);
        if (const auto boss = pictures->GetEventBossSprite(looks._eventBossSpriteID))
            bossImage->SetSprite(boss);
    }
    if (pictures)
        if (const auto back = pictures->GetEventBackgroundSprite(looks._eventBackgroundSpriteID))
            bg->SetSprite(back);
}

void EventDetailsRewardSlot::SetWinnedDescription(const EventData&, int index)
{
    static constexpr const char* Keys[]{"EventDescription_Winned_st", "EventDescription_Winned_nd",
                                        "EventDescription_Winned_rd"};
    // The range test guards the three-entry array: index 1 reads the _nd key, while 3 or -1 never
    // reaches it.
    Describe(description, index >= 0 && index < 3 ? Keys[index] : "");
}

void EventDetailsRewardSlot::SetLoseDescription(const EventData&)
{
    Describe(description, "EventDescription_Lose");
}

void EventDetailsRewardSlot::SetEventDetailsRewardSlot(const EventDataReward& eventDataReward)
{
    CheckRewardType(eventDataReward, 0);
}

void EventDetailsRewardSlot::CheckRewardType(const EventDataReward& eventDataReward, int)
{
    eventRewardSlotParent->SetActive(true);
    detailsRewrdPopup->Clear();
    detailsRewrdPopup->Fill(eventDataReward, _rewardVisalizePrefab, rewardPrefabWidth, EventScreenManager::Pictures());
    // back() on an empty vector is undefined, so a reward that produced no visuals leaves
    // rewardVisual unchanged.
    if (!detailsRewrdPopup->_rewards.empty())
        rewardVisual = detailsRewrdPopup->_rewards.back();
}

void EventDetailsRewardSlot::OnDisable()
{
    if (eventRewardSlotParent)
        eventRewardSlotParent->SetActive(false);
}
