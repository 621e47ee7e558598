#pragma once

#include "engine/base/Color.h"

/// The rarity colours of the league's screens, Common to Legend: the cards' frames and names, the showroom's neon and
/// texts and the reveals. The balance data's own colours stay for the stage game's screens.
Color LeagueRarityColor(int rarity);
