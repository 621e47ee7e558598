#pragma once

#include "engine/scene/Component.h"
#include "services/store/Store.h"

class Label;

/// The store's own confirmation sheet: the product, its price, Buy and Cancel. The game stands still behind it, as it
/// would behind a phone's store.
class StoreSheet : public Component {
    COMPONENT(StoreSheet, Component)

public:
    /// A Store::Presenter. `closed` is called once, however the sheet goes.
    static bool Present(const StoreProduct& product, std::function<void(bool bought)> closed);

    void OnPressedBuy();
    void OnPressedCancel();

private:
    void OnFrame() override;
    void OnDestroy() override;
    void HoldGameTime();

    Ref<Label> titleText;
    Ref<Label> priceText;

    std::function<void(bool)> closed;
    bool bought = false;
    /// The time scale to give back; 0 when the game was paused anyway.
    float heldTimeScale = 0;
};
