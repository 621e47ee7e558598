/*
 * Turns a trophy count into a level and back, builds the gift row of a legend level, and records
 * which gifts were claimed. Below the last authored row the table decides; above it levels follow
 * at a fixed width, worked out by SpanOf from trophies and by LegendStart from a level. Sums run
 * in long long and pass through Clamped on the way back to int. The rows must be sorted by rising
 * minValue, since the searches and the maximum rely on it.
 */
#include "data/leagues/RegimeTrophyPreset.h"

#include "core/save/StoredValue.h"
#include "engine/base/Lists.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <climits>

namespace {

// SpanOf counts legend levels from this number, while the level-to-trophies methods count from the
// number of rows. The two agree as long as the table has fifteen rows.
constexpr int FirstLegendLevel = 16;
constexpr long long LegendLevelWidth = 500;

const StoredText ClaimedGifts{RegimeTrophyPreset::ProgressClaimed, Storage::Mirrored};

int Clamped(long long value)
{
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

/// The level that holds a sum of trophies, with the trophies at which it begins and ends.
struct Span {
    int level;
    long long start;
    long long end;
};

// With rows ending at 100 and 250, 100 trophies already belong to the second row, which spans 100
// to 250. 1300 trophies pass both rows: 1050 / 500 gives 2 full steps, so the result is level 18,
// from 1250 to 1750.
Span SpanOf(const std::vector<RT>& rows, int trophies)
{
    long long start = 0;
    for (const RT& row : rows) {
        if (trophies < row.minValue)
            return {row.levelValue, start, row.minValue};
        start = row.minValue;
    }
    const long long legendSteps = (trophies - start) / LegendLevelWidth;
    start += legendSteps * LegendLevelWidth;
    return {Clamped(FirstLegendLevel + legendSteps), start, start + LegendLevelWidth};
}

/// The trophies at which the legend level `steps` past the first begins.
long long LegendStart(int maxTrophySum, long long steps)
{
    return maxTrophySum + LegendLevelWidth * steps;
}

} // namespace

int RegimeTrophyPreset::GetLevelOfTrophy(int sumOfTrophy) const
{
    // Negative sums are caught first, so they count as level 1 whatever the table holds.
    return sumOfTrophy < 0 ? 1 : SpanOf(regimeTrophyValues, sumOfTrophy).level;
}

std::string RegimeTrophyPreset::GetNameOfTrophyValue(int sumOfTrophy) const
{
    return GetLevelName(GetLevelOfTrophy(sumOfTrophy));
}

std::string RegimeTrophyPreset::GetLevelName(int viewLevel) const
{
    return std::to_string(viewLevel);
}

int RegimeTrophyPreset::GetMaxLevelPercentageOfRegime(int sumOfTrophy) const
{
    const Span span = SpanOf(regimeTrophyValues, sumOfTrophy);
    return Clamped(span.end - span.start);
}

int RegimeTrophyPreset::GetLevelPercentageOfTrophy(int trophy) const
{
    return Clamped(trophy - SpanOf(regimeTrophyValues, trophy).start);
}

int RegimeTrophyPreset::GetNeededTrophtForThisLevel(int playerLevel) const
{
    // Subtracting in long long keeps the lowest int from overflowing.
    const long long levelsPassed = playerLevel - 1LL;
    const long long rowCount = (long long)regimeTrophyValues.size();
    if (levelsPassed < 1)
        return 0;
    // A level begins where the row before it ends, hence the index one lower: level 2 reads row 0.
    // With 15 rows, level 16 begins at the last row's minValue and level 17 500 trophies later.
    if (levelsPassed <= rowCount)
        return regimeTrophyValues[size_t(levelsPassed - 1)].minValue;
    return Clamped(LegendStart(GetMaxTrophySum(), levelsPassed - rowCount));
}

int RegimeTrophyPreset::GetLevelMaxPercentageFromLevelValue(int viewLevel) const
{
    const RT* row = Lists::Find(regimeTrophyValues, viewLevel, &RT::levelValue);
    if (!row)
        return int(LegendLevelWidth);
    // The guard keeps viewLevel - 1 from overflowing. A row with no predecessor takes the first
    // row's minValue as its width, because the first level begins at 0.
    const RT* before = viewLevel > INT_MIN ? Lists::Find(regimeTrophyValues, viewLevel - 1, &RT::levelValue) : nullptr;
    return before ? Clamped((long long)row->minValue - before->minValue) : regimeTrophyValues.front().minValue;
}

int RegimeTrophyPreset::GetLevelMaxPercentageOfLevels(int viewLevel) const
{
    if (const RT* row = Lists::Find(regimeTrophyValues, viewLevel, &RT::levelValue))
        return row->minValue;
    // With 15 rows, level 16 is one step past the table and so ends 500 above the maximum. A
    // missing level within the row count gets zero steps, which gives the maximum itself.
    return Clamped(
        LegendStart(GetMaxTrophySum(), std::max((long long)viewLevel - (long long)regimeTrophyValues.size(), 0LL)));
}

int RegimeTrophyPreset::GetMaxTrophySum() const
{
    return regimeTrophyValues.empty() ? 0 : regimeTrophyValues.back().minValue;
}

std::vector<RT> RegimeTrophyPreset::GetLegendLevelRegimeTrophyValues(int currentLevel) const
{
    if (currentLevel < FirstLegendLevel)
        return {};

    // Unlike an authored row's, this minValue is where the level begins.
    RT row;
    row.levelValue = currentLevel;
    const long long start = LegendStart(GetMaxTrophySum(), currentLevel - FirstLegendLevel);
    row.minValue = Clamped(start);
    for (size_t i = 0; i < std::min<size_t>(LegendGiftCount, legendRTPairs.size()); ++i) {
        row.rTPairs.push_back(legendRTPairs[i]);
        // The gifts lie at even steps and the last one sits on the level's end: a start of 1250
        // puts them at 1350, 1450, 1550, 1650 and 1750.
        row.rTPairs.back().gapValue = Clamped(start + (long long)(i + 1) * LegendLevelWidth / LegendGiftCount);
    }
    return {row};
}

std::vector<std::string> RegimeTrophyPreset::GetClaimedPrizes()
{
    const auto stored = ClaimedGifts.Find();
    return stored ? Text::Split(*stored, '_') : std::vector<std::string>{};
}

void RegimeTrophyPreset::SaveNewClaimProgress(const std::string& id)
{
    std::vector<std::string> claimed = GetClaimedPrizes();
    // A gift claimed twice is stored once.
    if (Lists::Contains(claimed, id))
        return;
    claimed.push_back(id);
    // The underscore separates the ids, so an id must not contain one, or it would be read back in
    // pieces and not be recognised as claimed.
    ClaimedGifts.Set(Text::Join(claimed, "_"));
}
