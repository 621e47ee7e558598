#pragma once

/// Cards a rewarded ad gives towards a card's maximum: two while two more fit below it, one when only one does, and
/// none at or past it. The showroom's cars and the garage's boosters offer them alike.
constexpr int FreeCardsForAd(int collected, int maximum)
{
    if (collected + 2 <= maximum)
        return 2;
    return collected + 1 <= maximum ? 1 : 0;
}
