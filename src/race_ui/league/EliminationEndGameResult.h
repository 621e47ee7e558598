#pragma once

#include "engine/scene/Component.h"

/// The result of a league's elimination race.
class EliminationEndGameResult : public Component {
    COMPONENT(EliminationEndGameResult, Component)

public:
    void EliminationFinished(bool won) { playerWon = won; }

    /// The player's finishing place.
    inline static int resultPoll = 0;
    /// Empty until the race is decided.
    std::optional<bool> playerWon;
};
