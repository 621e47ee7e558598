#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GridLayout;
class Image;
class Label;
class Sprite;
struct EventRacerData;

/// One row of an event's standings: place, medal, flag, name and points.
class EventLeaderBoardSlot : public Component {
    COMPONENT(EventLeaderBoardSlot, Component)

public:
    void SetLeaderBoardSlot(const EventRacerData& eventRacerData);
    /// Ranks 1 to 3 wear their medals; the others show the number alone.
    void SetOrderLabel(int v);
    void SetPlayerSlot() {}
    /// The row's background for its place, counted from 0, the player's own row lit.
    void SetBackground(bool isPlayer, int index);

    Ref<Label> nameText;
    Ref<Label> orderTExt;
    Ref<Label> scoreText;
    Ref<Image> flagImage;
    Ref<Image> rankingImage;
    Ref<Image> _bgImage;
    std::shared_ptr<Sprite> _slotBG;
    std::shared_ptr<Sprite> _slotBGDark;
    std::shared_ptr<Sprite> _slotPlayer;
    std::shared_ptr<Sprite> _ranking1;
    std::shared_ptr<Sprite> _ranking2;
    std::shared_ptr<Sprite> _ranking3;
    std::shared_ptr<Sprite> _ranking4;
    int order = 0;
};

/// The rows of a standings list by player id.
using EventLeaderBoardSlots = std::map<std::string, Ref<EventLeaderBoardSlot>>;

/// Moves the shown rows, over `seconds`, into the places they hold in `standings` (best first) and relabels them.
/// The places are where the rows stand now, in their old order; `layout` is switched off once they are read, so that
/// it leaves the moving rows alone until the caller turns it back on. Returns the rows of the racers in `standings`.
EventLeaderBoardSlots ReorderLeaderBoardSlots(const EventLeaderBoardSlots& slots,
                                              const std::vector<EventRacerData>& standings,
                                              const Ref<GridLayout>& layout, float seconds);
