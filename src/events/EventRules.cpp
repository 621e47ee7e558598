// The rules of the live events that EventStartScreen holds for all of them: the rivals' timing and the car-type test.

#include "core/profile/PlayerCarData.h"
#include "data/GameData.h"
#include "data/events/EventData.h"
#include "engine/base/DateTime.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "events/EventProfile.h"
#include "events/EventStartScreen.h"

#include <algorithm>

namespace {

constexpr const char* FirstEntranceKey = "FirstEntrance";
/// The stored point times are whole seconds, so no gap may be shorter.
constexpr double ShortestGap = 1;

// The shape test and GetHour come first because && stops at the first failure and std::stoi throws
// on text without digits. "13:15:00" passes as 13, 15 and 0. "24:00:00" fails on the hour, so
// midnight has to be written "00:00:00".
bool TwoDigitTime(const std::string& text)
{
    return text.size() == 8 && text[2] == ':' && text[5] == ':' && EventProfile::GetHour(text) &&
           std::stoi(text.substr(0, 2)) < 24 && std::stoi(text.substr(3, 2)) < 60 && std::stoi(text.substr(6, 2)) < 60;
}

// Event types without a car type give nullopt, which EvaluateCarTypeHavePlayer turns into false.
std::optional<CarType> CarTypeOf(RaceEventType type)
{
    switch (type) {
    case RaceEventType::RaceTypeEvent: return CarType::Race;
    case RaceEventType::DriftTypeEvent: return CarType::Drift;
    case RaceEventType::OffroadTypeEvent: return CarType::Offroad;
    case RaceEventType::StreetTypeEvent: return CarType::Street;
    default: return std::nullopt;
    }
}

} // namespace

// Gives the first problem found as text, or nullopt when the settings can be used. It changes
// nothing; ApplyTimeSettings copies without testing, so this has to be asked first.
std::optional<std::string> EventTimeRemoteConfig::Fault() const
{
    if (timeMultiplier.empty() || timesOfEvents.empty() || botFirstEntranceHardness.empty() ||
        botNormalEntranceHardness.empty())
        return "a list is empty";
    // DrawHardness returns a position in the weights, and that position is then read as a row of
    // timeMultiplier. A longer weight list could draw a row that does not exist.
    if (botFirstEntranceHardness.size() > timeMultiplier.size() ||
        botNormalEntranceHardness.size() > timeMultiplier.size())
        return "more weights than hardness rows";
    // The smallest factor with a row's low end gives that row's shortest gap. With the defaults
    // the tightest row gives 300 * 1.2 * 1.0 = 360 seconds.
    const float factor = std::min({belowInRankingOnlineMultiplier, aboveInRankingOnlineMultipler,
                                   belowInRankingOfflineMultiplier, aboveInRankingOflineMultiplier});
    // Written as !(low > 0) so that a NaN is refused too, which low <= 0 would let through.
    for (const auto& [low, high] : timeMultiplier)
        if (!(low > 0) || high < low || double(baseTimeForEventMultipler) * low * factor < ShortestGap)
            return "a gap can fall under a second";
    // The day is covered when the windows, laid on a day's seconds, leave none out.
    std::vector<bool> covered(24 * 60 * 60, false);
    for (const auto& [startText, endText] : timesOfEvents) {
        if (!TwoDigitTime(startText) || !TwoDigitTime(endText))
            return "a time is not of the form 13:15:00";
        const int start = int(EventProfile::GetHour(startText)->TotalSeconds());
        int end = int(EventProfile::GetHour(endText)->TotalSeconds());
        // A window over midnight is carried into the next day: 23:00:00 to 01:00:00 runs from
        // 82800 to 90000, and the modulo below folds the last hour onto seconds 0 to 3599. Equal
        // start and end cover the whole day.
        if (end <= start)
            end += int(covered.size());
        // The end second is left out, so neighbouring windows meet without a hole; overlapping
        // windows pass as well.
        for (int s = start; s < end; ++s)
            covered[size_t(s) % covered.size()] = true;
    }
    if (std::ranges::find(covered, false) != covered.end())
        return "the windows leave part of the day out";
    return std::nullopt;
}

void EventStartScreen::ApplyTimeSettings(const EventTimeRemoteConfig& settings)
{
    belowInRankingOnlineMultiplier = settings.belowInRankingOnlineMultiplier;
    aboveInRankingOnlineMultipler = settings.aboveInRankingOnlineMultipler;
    belowInRankingOfflineMultiplier = settings.belowInRankingOfflineMultiplier;
    aboveInRankingOflineMultiplier = settings.aboveInRankingOflineMultiplier;
    baseTimeForEventMultipler = settings.baseTimeForEventMultipler;
    timeMultiplier = settings.timeMultiplier;
    botFirstEntranceHardness = settings.botFirstEntranceHardness;
    botNormalEntranceHardness = settings.botNormalEntranceHardness;
    timesOfEvents = settings.timesOfEvents;
}

bool EventStartScreen::IsFirstEntranceToEvents()
{
    // A missing key reads as 1, so a player with nothing stored counts as entering for the first
    // time.
    return Preferences::GetInt(FirstEntranceKey, 1) == 1;
}

void EventStartScreen::SetIsFirstEntranceToEvents(bool value)
{
    Preferences::SetInt(FirstEntranceKey, value ? 1 : 0);
}

// With weights 50, 30, 20, an r of 50 gives row 0, 51 to 80 give row 1 and 81 to 100 give row 2.
// Trailing zero weights are then out of reach. When the weights add up to less than r, the draw
// falls back to row 0.
int EventStartScreen::DrawHardness(const PairList<int, int>& weights, int r)
{
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i].value;
        if (sum >= r)
            return int(i);
    }
    return 0;
}

int EventStartScreen::GetNormalHardenessIndex()
{
    return DrawHardness(botNormalEntranceHardness, EventProfile::Chance().Range(0, 101));
}

int EventStartScreen::GetFirstEntranceHardnessIndex()
{
    return DrawHardness(botFirstEntranceHardness, EventProfile::Chance().Range(0, 101));
}

std::string EventStartScreen::GetNextRewardTimeOfCurrentTime(int hardnessIndex, const DateTime& currentTime,
                                                             bool isJoined, bool isBelow)
{
    // An index outside the list takes the nearest row: with five rows, 7 becomes 4 and -1 becomes
    // 0. The list must not be empty.
    const auto& range = timeMultiplier.at(size_t(std::clamp(hardnessIndex, 0, int(timeMultiplier.size()) - 1)));
    // Row 0 spans 3.7 to 5, so a draw of 0.5 gives 4.35. For a joined event with isBelow set the
    // factor is 1.0, and the point comes 300 * 4.35 = 1305 seconds later.
    const float u = range.key + EventProfile::Chance().Value() * (range.value - range.key);
    const float factor = isJoined ? (isBelow ? belowInRankingOnlineMultiplier : aboveInRankingOnlineMultipler)
                                  : (isBelow ? belowInRankingOfflineMultiplier : aboveInRankingOflineMultiplier);
    return currentTime.AddSeconds(double(baseTimeForEventMultipler) * double(u * factor)).ToString();
}

std::string EventStartScreen::GetScoreUpdateTime(int hardnessIndex, bool isJoined, bool isBelow)
{
    return GetNextRewardTimeOfCurrentTime(hardnessIndex, EventProfile::Now(), isJoined, isBelow);
}

bool EventStartScreen::EvaluateCarTypeHavePlayer(const EventData& eventData)
{
    const auto type = CarTypeOf(eventData._raceEventType);
    if (!type)
        return false;
    // One owned car is enough, and a car with several types counts for each of them. A record with
    // a collected amount of 0 is not an owned car.
    return std::ranges::any_of(GameData::AllPlayerCarData(), [&](const PlayerCarData& car) {
        return car.carCollectedAmount > 0 && Lists::Contains(car.CarTypes(), *type);
    });
}
