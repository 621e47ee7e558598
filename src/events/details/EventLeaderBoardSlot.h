#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <memory>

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
