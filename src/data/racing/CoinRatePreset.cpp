/*
 * Works out which bets a player is offered and what a finish pays, from two tables: BetAmounts,
 * chosen by the coins held, and coinRates, chosen by the start position. Payouts go through Gain,
 * so they come in steps of five coins. The methods differ in how they choose a bracket and in
 * whether places count from 0 or 1, so check both before swapping one for another.
 */
#include "data/racing/CoinRatePreset.h"

#include "data/Rows.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"

namespace {

constexpr size_t PaidPlaces = 3;

/// Rounded to the nearest five coins.
int Gain(float rate, int bet)
{
    // The product is cut to whole coins before rounding: 1.5 times 25 is 37.5, becomes 37 with
    // remainder 2, and pays 35. 1.5 times 22 is 33, remainder 3, and pays 35 as well.
    const int coins = int(rate * float(bet));
    const int remainder = coins % 5;
    return coins - remainder + (remainder > 2 ? 5 : 0);
}

/// Of the brackets that qualify, the one that ranks highest; the first bracket when none does.
template <class Qualifies, class Rank>
const PBA& BestBracket(const std::vector<PBA>& brackets, Qualifies qualifies, Rank rank)
{
    const PBA* best = nullptr;
    for (const PBA& bracket : brackets)
        if (qualifies(bracket) && (!best || rank(bracket) > rank(*best)))
            best = &bracket;
    // An empty table makes at() throw.
    return best ? *best : brackets.at(0);
}

} // namespace

OrderedMap<int, std::vector<int>> CoinRatePreset::GetPoleGainAmount(int currentPole, int playerCoin) const
{
    const PBA& bracket = BestBracket(
        BetAmounts, [&](const PBA& each) { return each.playerCoin <= playerCoin; },
        [](const PBA& each) { return each.playerCoin; });
    const CM* rates = Lists::Find(coinRates, currentPole, &CM::polePosition);
    if (!rates)
        throw std::runtime_error("no coin rates for start position " + std::to_string(currentPole));

    OrderedMap<int, std::vector<int>> gainsByBet;
    for (int bet : bracket.betAmounts) {
        Log::Debug("{} Coin Amount", bet);
        // Starts as three zeros, so a place without a rate pays 0.
        std::vector<int>& gains = gainsByBet[bet] = std::vector<int>(PaidPlaces);
        for (size_t place = 0; place < std::min(PaidPlaces, rates->gainRateOfPoles.size()); ++place)
            gains[place] = Gain(rates->gainRateOfPoles[place], bet);
    }
    return gainsByBet;
}

float CoinRatePreset::GetCoinCross(int currentPoll, int targetPollPosition) const
{
    const CM* rates = Lists::Find(coinRates, currentPoll, &CM::polePosition);
    // A target of 0 wraps to a huge unsigned value, fails the bound check below and yields 0.
    const size_t place = targetPollPosition - 1;
    return rates && place < rates->gainRateOfPoles.size() ? rates->gainRateOfPoles[place] : 0;
}

int CoinRatePreset::GetGainAmounts(int startPolePosition, int finishPolePosition, int playerCoin) const
{
    // Table order decides here: the first bracket that fits is taken, and the last one when none
    // fits.
    const auto affordable = std::ranges::find_if(BetAmounts, [&](const PBA& b) { return b.playerCoin <= playerCoin; });
    const std::vector<int>& bets = (affordable == BetAmounts.end() ? Rows::Last(BetAmounts) : *affordable).betAmounts;
    // The cast turns a negative position into a huge one, so it also returns 0.
    if (size_t(finishPolePosition) >= bets.size())
        return 0;
    // GetCoinCross counts places from 1, hence the added 1.
    return Gain(GetCoinCross(startPolePosition, finishPolePosition + 1), bets[finishPolePosition]);
}

OrderedMap<int, std::vector<int>> CoinRatePreset::GetStackAmounts() const
{
    OrderedMap<int, std::vector<int>> betsByBracket;
    // Of two brackets with the same playerCoin, the later one's bets remain.
    for (const PBA& bracket : BetAmounts)
        betsByBracket[bracket.playerCoin] = bracket.betAmounts;
    return betsByBracket;
}

int CoinRatePreset::GetLootCoinAmount(int playerCoin) const
{
    const auto firstBet = [](const PBA& each) { return each.betAmounts.at(0); };
    // Brackets are ranked by their first bet, and a player holding exactly playerCoin does not
    // qualify yet.
    const PBA& bracket = BestBracket(
        BetAmounts, [&](const PBA& each) { return each.playerCoin < playerCoin; }, firstBet);
    const int coins = firstBet(bracket);
    // The minimum needs a non-empty list; firstBet has already thrown if this one is empty.
    Log::Debug("bet Amount {}Max => {}", coins, std::ranges::min(bracket.betAmounts));
    return coins;
}
