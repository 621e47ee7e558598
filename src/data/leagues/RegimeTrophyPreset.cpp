#include "data/leagues/RegimeTrophyPreset.h"

#include "core/save/StoredValue.h"
#include "engine/base/Lists.h"
#include "engine/base/Text.h"

namespace {

constexpr int FirstLegendLevel = 16;
constexpr int LegendLevelWidth = 500;
constexpr int LegendGiftCount = 5;

const StoredText ClaimedGifts{RegimeTrophyPreset::ProgressClaimed, Storage::Mirrored};

/// The level that holds a sum of trophies, with the trophies at which it begins and ends.
struct Span {
    int level;
    int start;
    int end;
};

Span SpanOf(const std::vector<RT>& rows, int trophies)
{
    int start = 0;
    for (const RT& row : rows) {
        if (trophies < row.minValue)
            return {row.levelValue, start, row.minValue};
        start = row.minValue;
    }
    const int legendSteps = (trophies - start) / LegendLevelWidth;
    start += legendSteps * LegendLevelWidth;
    return {FirstLegendLevel + legendSteps, start, start + LegendLevelWidth};
}

} // namespace

int RegimeTrophyPreset::GetLevelOfTrophy(int sumOfTrophy) const
{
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
    return span.end - span.start;
}

int RegimeTrophyPreset::GetLevelPercentageOfTrophy(int trophy) const
{
    return trophy - SpanOf(regimeTrophyValues, trophy).start;
}

int RegimeTrophyPreset::GetNeededTrophtForThisLevel(int playerLevel) const
{
    const int levelsPassed = playerLevel - 1;
    const int rowCount = int(regimeTrophyValues.size());
    if (levelsPassed < 1)
        return 0;
    if (levelsPassed <= rowCount)
        return regimeTrophyValues[levelsPassed - 1].minValue;
    return GetMaxTrophySum() + LegendLevelWidth * (levelsPassed - rowCount);
}

int RegimeTrophyPreset::GetLevelMaxPercentageFromLevelValue(int viewLevel) const
{
    const RT* row = Lists::Find(regimeTrophyValues, viewLevel, &RT::levelValue);
    if (!row)
        return LegendLevelWidth;
    const RT* before = Lists::Find(regimeTrophyValues, viewLevel - 1, &RT::levelValue);
    return before ? row->minValue - before->minValue : regimeTrophyValues.front().minValue;
}

int RegimeTrophyPreset::GetLevelMaxPercentageOfLevels(int viewLevel) const
{
    if (const RT* row = Lists::Find(regimeTrophyValues, viewLevel, &RT::levelValue))
        return row->minValue;
    return GetMaxTrophySum() + LegendLevelWidth * std::max(viewLevel - int(regimeTrophyValues.size()), 0);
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
    row.minValue = GetMaxTrophySum() + LegendLevelWidth * (currentLevel - FirstLegendLevel);
    for (int i = 0; i < LegendGiftCount; ++i) {
        row.rTPairs.push_back(legendRTPairs.at(i));
        row.rTPairs.back().gapValue = row.minValue + (i + 1) * LegendLevelWidth / LegendGiftCount;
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
    if (Lists::Contains(claimed, id))
        return;
    claimed.push_back(id);
    ClaimedGifts.Set(Text::Join(claimed, "_"));
}
