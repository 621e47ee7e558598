#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// A result of the coin leaderboard, with its claim.
class CoinLeaderBoardResultPopup : public Component {
    COMPONENT(CoinLeaderBoardResultPopup, Component)

public:
    /// Then passes on, keeping the popup.
    void OnPressedClaim();

    Action HandleClaim;
};
