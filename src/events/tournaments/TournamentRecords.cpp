/*
 * Converts prizes from the title data or stored text into results, and back for a row's prize
 * view. A missing prize becomes the empty result, for which HasPrize is false.
 */
#include "events/tournaments/TournamentRecords.h"

#include "engine/base/Json.h"

TournamentResult TournamentResult::FromPrize(const Prize& prize)
{
    // Filled by position, so the order must follow the struct's fields: coins, chests, chest kind,
    // diamonds.
    return {prize.coinAmount, prize.lootAmount, prize.lootType, prize.diamoundAmount};
}

TournamentResult TournamentResult::FromStored(const std::optional<std::string>& text)
{
    if (!text)
        return {};
    const auto prize = Json::Parse<Prize>(*text);
    return prize ? FromPrize(*prize) : TournamentResult{};
}

TournamentResult TournamentResult::OfPosition(const Prizes& prizes, int position)
{
    const auto& table = prizes.CurrentPrizes;
    // Tested before the cast below, which would turn -1 into a huge index.
    if (position < 0 || position >= int(table.size()))
        return {};
    return FromPrize(table[std::size_t(position)]);
}

Prize TournamentResult::ToPrize() const
{
    Prize prize;
    prize.coinAmount = coinAmount;
    prize.diamoundAmount = diamondAmount;
    prize.lootAmount = lootAmount;
    if (lootAmount > 0)
        prize.lootType = lootType;
    return prize;
}
