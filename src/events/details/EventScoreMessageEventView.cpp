/*
 * Lists the standings once, then plays a single change of score on them. Set builds the rows, and
 * enabling the view starts the animation, which swaps in playerNextScoreRacerData and reorders the
 * rows. Both the rows and that record must be in place before StartDelay runs out.
 */
#include "events/details/EventScoreMessageEventView.h"

#include "engine/ui/GridLayout.h"
#include "events/details/EventLeaderBoardSlot.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyPopupController.h"

#include <algorithm>

REFLECT(EventScoreMessageEventView, FIELDS(EventLeaderBoardSlotPrefab, leaderboardParent))

namespace {

std::vector<EventRacerData> ByScore(std::vector<EventRacerData> racers)
{
    // The sort is stable, so racers level on points keep their earlier order: a player who rises
    // to a rival's 50 from below stays below.
    std::ranges::stable_sort(racers, std::greater{}, &EventRacerData::score);
    return racers;
}

} // namespace

void EventScoreMessageEventView::Set(const std::vector<EventRacerData>& eventRacerDatas)
{
    entries = ByScore(eventRacerDatas);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Ref<EventLeaderBoardSlot> row = Instantiate(EventLeaderBoardSlotPrefab, leaderboardParent);
        row->SetLeaderBoardSlot(entries[i]);
        row->SetBackground(entries[i].isPlayer, int(i));
        row->SetOrderLabel(int(i) + 1);
        keyValuePairs[entries[i].playerId] = row;
        row->SetActive(true);
    }
}

void EventScoreMessageEventView::OnEnable()
{
    StartRoutine(MakeAnimation());
}

Routine EventScoreMessageEventView::MakeAnimation()
{
    co_await Seconds(StartDelay);
    const auto found = keyValuePairs.find(playerNextScoreRacerData.playerId);
    // If the racer has no row, the move and the long wait are skipped and the notice ends right
    // after the first delay.
    if (found != keyValuePairs.end() && found->second) {
        for (EventRacerData& entry : entries)
            if (entry.playerId == playerNextScoreRacerData.playerId)
                entry = playerNextScoreRacerData;
        entries = ByScore(entries);
        // The returned map is not needed, since the entries keep their ids and keyValuePairs still
        // matches them.
        ReorderLeaderBoardSlots(keyValuePairs, entries, leaderboardParent->GetComponent<GridLayout>(), MoveTime);
        co_await Seconds(ShownTime);
    }
    if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->notifyPopup)
        menu->notifyPopup->SkipNewNonCollectableMessage(GetObject(), false);
}
