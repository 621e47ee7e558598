#include "events/details/EventScoreMessageEventView.h"

#include "engine/tween/Tween.h"
#include "engine/ui/GridLayout.h"
#include "events/details/EventLeaderBoardSlot.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyPopupController.h"

#include <algorithm>

REFLECT(EventScoreMessageEventView, FIELDS(EventLeaderBoardSlotPrefab, leaderboardParent))

namespace {

std::vector<EventRacerData> ByScore(std::vector<EventRacerData> racers)
{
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
    if (found != keyValuePairs.end() && found->second) {
        for (EventRacerData& entry : entries)
            if (entry.playerId == playerNextScoreRacerData.playerId)
                entry = playerNextScoreRacerData;
        std::vector<Ref<EventLeaderBoardSlot>> rows;
        for (const auto& [id, row] : keyValuePairs)
            if (row)
                rows.push_back(row);
        std::ranges::sort(rows, {}, [](const Ref<EventLeaderBoardSlot>& row) { return row->order; });
        std::vector<Vec3> places;
        for (const auto& row : rows)
            places.push_back(row->GetObject()->Position());
        if (const Ref<GridLayout> grid = leaderboardParent->GetComponent<GridLayout>())
            grid->SetEnabled(false);
        entries = ByScore(entries);
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto row = keyValuePairs.find(entries[i].playerId);
            if (row == keyValuePairs.end() || !row->second)
                continue;
            row->second->SetBackground(entries[i].isPlayer, int(i));
            if (i < places.size())
                Tween::Move(row->second->GetObject(), places[i], MoveTime);
            row->second->SetLeaderBoardSlot(entries[i]);
            row->second->SetOrderLabel(int(i) + 1);
            row->second->GetObject()->SetSiblingIndex(int(i));
        }
        co_await Seconds(ShownTime);
    }
    if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->notifyPopup)
        menu->notifyPopup->SkipNewNonCollectableMessage(GetObject(), false);
}
