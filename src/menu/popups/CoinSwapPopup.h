#pragma once

#include "engine/scene/Component.h"

/// The popup that swaps diamonds for coins. It lives in the menu scene and is shown by activation.
class CoinSwapPopup : public Component {
    COMPONENT(CoinSwapPopup, Component)
};
