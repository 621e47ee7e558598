#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"

#include <memory>
#include <vector>

class GridLayout;
class Label;
class LootBoosterView;
class LootCarView;
class LootCoinView;
class LootCountableBoosterView;
struct CollectableGiftMessageEvent;

/// The notification that shows a bundle of rewards already granted: one kind of reward as cards or tiles under its
/// label. It grants nothing itself, but for chests, which it stores to be opened next.
class CollectableGiftMessagePopup : public Component, public PointerClickHandler {
    COMPONENT(CollectableGiftMessagePopup, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/CollectableGiftMessagePopup";

    /// The scale of the countable boosters' tiles and the grid's spacing, by how many there are.
    struct CountableLayout {
        float scale = 1;
        Vec2 spacing{-15, 0};
    };
    static CountableLayout CountableLayoutFor(size_t count);
    /// Countable tiles in one row at most.
    static constexpr size_t MaxRow = 4;

    void SetCollectGiftMessageEvent(std::shared_ptr<CollectableGiftMessageEvent> event);
    void OnPressedClaimButton();
    void OnPointerClick(const PointerEvent& event) override;

    // The instant booster's and the perfect launch's tiles show their counts, or unlimited use and its time left.
    Prefab<LootCoinView> instantBoosterView, perfectLaunchBoosterView;
    Prefab<LootCoinView> LootCoinView, LootDiamondView;
    Prefab<LootBoosterView> LootBoosterView;
    Prefab<LootCarView> LootCarView;
    Prefab<LootCountableBoosterView> LootCountableBoosterView;
    Ref<GridLayout> layoutParent;
    Ref<Label> rewardType;
    /// When false, a tap anywhere on the popup closes it.
    bool dontUsPointerClick = false;
    std::vector<Ref<Object>> DestroyOnDisable;
    std::shared_ptr<CollectableGiftMessageEvent> collectableGiftMessageEvent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Set();
    void Build(const CollectableGiftMessageEvent& gift);
    /// The next message, or the end of the run for a gift that asks for it.
    void Close(bool endRun);
    template <class View>
    Ref<View> Add(const Prefab<View>& tile);

    /// The grid's authored cell.
    Vec2 cellSize{};
};
