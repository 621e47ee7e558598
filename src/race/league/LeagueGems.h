#pragma once

#include "engine/scene/Template.h"

class AudioSource;
class CoinItem;
class ParticleSystem;

/// The gems of a league race: short rows on single lanes, about 25 to a lap, that only the player takes, one gem of
/// the race each. The gems of the player's lap lie ahead; when a lap is done its gems are laid again on the next.
class LeagueGems : public Component {
    COMPONENT(LeagueGems, Component)

public:
    static constexpr int RowsPerLap = 5;
    static constexpr int GemsPerRow = 5;
    /// Metres between the gems of a row.
    static constexpr float GemSpacing = 7;
    /// Metres kept clear after the start of a lap and before its end.
    static constexpr float ClearAtLapEnds = 220;

    /// Lays the gems of lap `lap` (from 1) of a lap `lapLength` metres long.
    void Lay(int lap, float lapLength);
    /// The gems still on the road.
    int Left() const;

    Prefab<CoinItem> gemPrefab;
    Ref<ParticleSystem> burst;
    Ref<AudioSource> pickupSound;
    float height = 1.1f;

    std::vector<Ref<CoinItem>> gems;

private:
    void HandleTaken(Ref<CoinItem> gem);
};
