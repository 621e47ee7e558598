/*
 * Lays a lap's gems in rows and credits those the player takes. One set of gems serves the whole
 * race: taking a gem only hides it, and the next Lay moves and shows it again.
 */
#include "race/league/LeagueGems.h"

#include "core/profile/PlayerProfile.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "race/coins/CoinItem.h"
#include "race/road/WaypointCircuit.h"

REFLECT(LeagueGems, FIELDS(gemPrefab), OPTIONAL(burst, pickupSound, height))

namespace {

/// How far a row may stand from its even share of the lap.
constexpr float RowJitter = 60;

} // namespace

void LeagueGems::Lay(int lap, float lapLength)
{
    // Filled on the first call only, so each gem gets its handler once.
    while (gems.size() < size_t(RowsPerLap * GemsPerRow)) {
        const Ref<CoinItem> gem = Instantiate(gemPrefab, GetObject());
        gem->OnPlayerCarTrigger.Add(this, &LeagueGems::HandleTaken);
        gems.push_back(gem);
    }
    const float lapStart = lapLength * float(lap - 1);
    // On a lap of 2440 metres 2000 remain, and the first row falls at 220 + 200 = 420, give or
    // take 60. Below 440 metres nothing remains, and all rows gather around the 220 mark.
    const float stretch = std::max(lapLength - 2 * ClearAtLapEnds, 0.0f);
    size_t next = 0;
    for (int row = 0; row < RowsPerLap; ++row) {
        const float share = (float(row) + 0.5f) / float(RowsPerLap);
        const float rowStart = lapStart + ClearAtLapEnds + stretch * share + Random::Range(-RowJitter, RowJitter);
        const int lane = Random::Range(WaypointCircuit::minIndex, WaypointCircuit::maxIndex + 1);
        for (int i = 0; i < GemsPerRow; ++i) {
            const Ref<CoinItem>& gem = gems[next++];
            gem->GetObject()->SetPosition(
                {-WaypointCircuit::laneDistance * float(lane), height, rowStart + GemSpacing * float(i)});
            gem->SetActive(true);
        }
    }
}

int LeagueGems::Left() const
{
    return int(std::ranges::count_if(gems, [](const Ref<CoinItem>& gem) { return gem->GetObject()->IsActiveSelf(); }));
}

void LeagueGems::HandleTaken(Ref<CoinItem> gem)
{
    gem->SetActive(false);
    PlayerProfile::SetGemCurrentRace(PlayerProfile::GemCurrentRace() + 1);
    if (burst) {
        burst->GetObject()->SetPosition(gem->Position());
        burst->Play();
    }
    if (pickupSound)
        pickupSound->Play();
}
