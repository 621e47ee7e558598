/*
 * Builds a whole straight road in one pass, then shows and hides its parts as the cars move along
 * it. Lay asks NextTemplate for each part, places it where the one before ended and records it in
 * parts and front. NextTemplate reads front and two counters to decide whether a themed run opens,
 * goes on or ends. ShowAround and End work on parts, so they depend on Lay having run.
 */
#include "race/league/LeagueRoad.h"

#include "data/stages/CityScriptableObject.h"
#include "engine/base/Random.h"
#include "race/road/RoadPart.h"

REFLECT(LeagueRoad)

namespace {

// As on the endless road: six ordinary parts, then a themed run of three or four.
constexpr int OrdinaryPartsBetweenRuns = 6;
constexpr int ShortestRun = 3;
constexpr int LongestRun = 4;

bool Overlaps(const RoadPart& part, float from, float to)
{
    return part.LastPoint().z >= from && part.FirstPoint().z <= to;
}

} // namespace

void LeagueRoad::Lay(const CityScriptableObject& city, float end)
{
    std::vector<Prefab<RoadPart>> ordinary;
    std::vector<Prefab<RoadPart>> special;
    for (const Prefab<>& part : city.cityRoadParts) {
        Prefab<RoadPart> prefab(part.Source());
        (prefab->isSpecificPiece ? special : ordinary).push_back(prefab);
    }
    if (ordinary.empty())
        throw std::runtime_error(city.cityName + " has no ordinary road part");

    Vec3 next{0, 0, -Behind};
    // The last part may reach past end, since another is laid whenever the road still falls short
    // of it.
    while (next.z < end) {
        const Prefab<RoadPart> prefab = NextTemplate(ordinary, special);
        const Ref<RoadPart> part = Instantiate(prefab, {next, {}, GetObject()});
        // As the endless road lays it: moved on by the offset of its first point.
        part->GetObject()->SetPosition(part->FirstPoint());
        next = part->LastPoint();
        parts.push_back(part);
        front = part;
    }
}

Prefab<RoadPart> LeagueRoad::NextTemplate(const std::vector<Prefab<RoadPart>>& ordinary,
                                          const std::vector<Prefab<RoadPart>>& special)
{
    RandomStream& random = Random::Looks();
    // leftInRun counts the part in front too: drawn as 3, it lets two middle pieces follow the
    // opening and ends the run at 1. A piece that names no middle piece ends the run at once.
    if (front && front->isSpecificPiece && leftInRun > 1 && !front->midRoadPaths.empty()) {
        --leftInRun;
        return front->midRoadPaths.front();
    }
    if (front && front->isSpecificPiece) {
        leftInRun = 0;
        ordinarySinceRun = 0;
    } else if (ordinarySinceRun >= OrdinaryPartsBetweenRuns && !special.empty()) {
        leftInRun = random.Range(ShortestRun, LongestRun + 1);
        return special[size_t(random.Range(0, int(special.size())))];
    }
    ++ordinarySinceRun;
    return ordinary[size_t(random.Range(0, int(ordinary.size())))];
}

void LeagueRoad::ShowAround(float rear, float front)
{
    // With the last car at 1000 and the foremost at 1100, the stretch runs from 850 to 1800.
    const float from = rear - ShownBehind;
    const float to = front + ShownAhead;
    for (const Ref<RoadPart>& part : parts) {
        const bool shown = Overlaps(*part, from, to);
        if (part->GetObject()->IsActiveSelf() != shown)
            part->GetObject()->SetActive(shown);
    }
}

float LeagueRoad::End() const
{
    return parts.empty() ? -Behind : parts.back()->LastPoint().z;
}
