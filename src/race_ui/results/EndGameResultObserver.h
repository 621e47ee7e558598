#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

#include <string>

class Booster;

/// What the guide's comment on a league race is chosen from.
class EndGameResultObserver {
public:
    /// How often the player fired each booster.
    inline static OrderedMap<Ref<Booster>, int> keyValuePairs;
    /// The player's finishing place; 0 until it is known.
    inline static int endGameSortOrder = 0;

    static void BoosterUsed(const Ref<Booster>& booster) { ++keyValuePairs[booster]; }
    static void Reset()
    {
        keyValuePairs.clear();
        endGameSortOrder = 0;
    }

    /// The guide's comment, which is also its text key.
    static std::string GetResultText();
};
