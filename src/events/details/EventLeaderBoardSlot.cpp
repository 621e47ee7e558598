/*
 * Draws one row of a standings list and animates a whole list into a new order.
 * ReorderLeaderBoardSlots reads the places the rows occupy, then gives each racer's row the place
 * of its new rank. The order that SetOrderLabel stores in a row is what the next reorder sorts by,
 * so rows must be labelled before they are first reordered.
 */
#include "events/details/EventLeaderBoardSlot.h"

#include "data/GameData.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/EventRacerData.h"
#include "online/names/SwearWordCensorer.h"

#include <algorithm>

REFLECT(EventLeaderBoardSlot, FIELDS(nameText, orderTExt, scoreText, flagImage, rankingImage, _bgImage, _slotBG,
                                     _slotBGDark, _slotPlayer, _ranking1, _ranking2, _ranking3, _ranking4))

void EventLeaderBoardSlot::SetLeaderBoardSlot(const EventRacerData& eventRacerData)
{
    flagImage->SetSprite(GameData::GetFlagSprite(eventRacerData.playerFlag));
    // The rivals wear the names of real players, masked here as on every other board.
    nameText->SetText(SwearWordCensorer::Censor(eventRacerData.playerName));
    scoreText->SetText(std::to_string(eventRacerData.score));
}

void EventLeaderBoardSlot::SetOrderLabel(int v)
{
    order = v;
    const std::shared_ptr<Sprite> medals[]{_ranking1, _ranking2, _ranking3};
    if (v >= 1 && v <= 3) {
        rankingImage->SetActive(true);
        // Ranks count from 1 and the array from 0: rank 2 takes medals[1], which is _ranking2.
        rankingImage->SetSprite(medals[v - 1]);
    } else {
        rankingImage->SetActive(false);
        rankingImage->SetSprite(_ranking4);
    }
    orderTExt->SetText(std::to_string(v));
}

void EventLeaderBoardSlot::SetBackground(bool isPlayer, int index)
{
    // The player's background wins over the striping; otherwise odd indexes are dark, so the
    // second row is the first dark one.
    _bgImage->SetSprite(isPlayer ? _slotPlayer : index % 2 == 1 ? _slotBGDark : _slotBG);
}

namespace {

std::vector<Vec3> SlotPlaces(const EventLeaderBoardSlots& slots)
{
    std::vector<Ref<EventLeaderBoardSlot>> rows;
    for (const auto& [id, row] : slots)
        if (row)
            rows.push_back(row);
    // The map runs by player id, so the rows are sorted by their last rank to make places[0] the
    // top position.
    std::ranges::sort(rows, {}, [](const Ref<EventLeaderBoardSlot>& row) { return row->order; });
    std::vector<Vec3> places;
    for (const auto& row : rows)
        places.push_back(row->GetObject()->Position());
    return places;
}

} // namespace

EventLeaderBoardSlots ReorderLeaderBoardSlots(const EventLeaderBoardSlots& slots,
                                              const std::vector<EventRacerData>& standings,
                                              const Ref<GridLayout>& layout, float seconds)
{
    // Positions are read as they are at this moment, so the rows should be at rest when a reorder
    // begins.
    const std::vector<Vec3> places = SlotPlaces(slots);
    if (layout)
        layout->SetEnabled(false);
    EventLeaderBoardSlots moved;
    for (size_t i = 0; i < standings.size(); ++i) {
        const auto found = slots.find(standings[i].playerId);
        if (found == slots.end() || !found->second)
            continue;
        const Ref<EventLeaderBoardSlot> row = found->second;
        row->SetBackground(standings[i].isPlayer, int(i));
        // With rows A, B, C ranked 1 to 3 and new standings C, A, B, C moves to places[0], A to
        // places[1] and B to places[2].
        if (i < places.size())
            Tween::Move(row->GetObject(), places[i], seconds);
        row->SetLeaderBoardSlot(standings[i]);
        row->SetOrderLabel(int(i) + 1);
        // The sibling order follows the standings too, not just the positions on screen.
        row->GetObject()->SetSiblingIndex(int(i));
        moved[standings[i].playerId] = row;
    }
    return moved;
}
