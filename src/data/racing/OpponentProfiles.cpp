/*
 * Draws opponents for a league level, at most one from each table, as renamed copies that leave
 * the authored rows untouched. The public methods differ in the level test and in whether the
 * result is cut to a count.
 */
#include "data/racing/OpponentProfiles.h"

#include "core/util/Collections.h"

namespace {

/// The first fitting row of each table, named after where it stands, in random order.
template <class Fits>
std::vector<OP> OneFromEachTable(const std::vector<OpponentProfile>& tables, Fits fits)
{
    std::vector<OP> drawn;
    for (size_t table = 0; table < tables.size(); ++table) {
        const std::vector<OP>& rows = tables[table].opS;
        const auto row = std::ranges::find_if(rows, fits);
        if (row == rows.end())
            continue;
        drawn.push_back(*row);
        // Both numbers count from 1, so the fifth row of the second table is named "2.profil
        // tablosu5.satır".
        drawn.back().opponentProfileName = fmt::format("{}.profil tablosu{}.satır", table + 1, row - rows.begin() + 1);
    }
    return ExtensionMethods::ShakeElements(std::move(drawn));
}

} // namespace

std::vector<OP> OpponentProfiles::GetRandomOpponentProfiles(int leagueLevel, int profileCount,
                                                            const std::vector<CarType>&) const
{
    auto drawn = OneFromEachTable(opponentProfiles, [&](const OP& row) { return row.playerLevel == leagueLevel; });
    // The clamp lets the list shrink but not grow, so too few matching tables give a shorter list
    // and a negative count an empty one. Cutting after the shuffle makes the choice of tables
    // random.
    drawn.resize(std::clamp(profileCount, 0, int(drawn.size())));
    return drawn;
}

std::vector<OP> OpponentProfiles::GetRandomBasicOpponentProfiles(int leagueLevel, int,
                                                                 const std::vector<CarType>&) const
{
    // Row order matters: the first row that fits wins, even if a later one is closer to the level.
    return OneFromEachTable(opponentProfiles, [&](const OP& row) { return row.playerLevel <= leagueLevel; });
}
