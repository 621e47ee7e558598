#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// The home screen's strip of what waits for the automatic collection: the coins to come, and the stars.
class CollectablesView : public Component {
    COMPONENT(CollectablesView, Component)

public:
    /// Shows the first queued coin notice and the first star notice.
    void SetView();
    /// Shows that many stars one after another.
    Routine SetStars(int count);

    /// Has a number label among its children.
    Ref<Object> collectableCoin;
    Ref<Object> collectableStar;
    /// In the order in which they light.
    std::vector<Ref<Object>> stars;
    /// The coins count up to their new amount, as after the carousel's coin doubling.
    bool CoinWithAnimation = false;

private:
    void OnEnable() override;
};
