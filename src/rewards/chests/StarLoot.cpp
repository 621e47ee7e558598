/*
 * Looks up a chest's opening hours and diamond price in one table, keyed by its kind.
 */
#include "rewards/chests/StarLoot.h"

namespace {

struct OpeningTerms {
    int hours;
    int diamonds;
};

OpeningTerms TermsOf(ChestType kind)
{
    switch (kind) {
    // The four metal kinds cost six diamonds an hour, as in 3 * 6 = 18; the tutorial and welcome
    // chests do not follow that rate.
    case ChestType::Bronze: return {3, 18};
    case ChestType::Silver: return {6, 36};
    case ChestType::Gold: return {12, 72};
    case ChestType::Platinum: return {24, 144};
    case ChestType::TutorialChest: return {3, 0};
    case ChestType::WelcomeChest: return {24, 1};
    default: return {-1, 1};
    }
}

} // namespace

int StarLoot::GetNeededHourForOPen() const
{
    return TermsOf(lootData.ChestType).hours;
}

int StarLoot::GetNeededDiamondForOpen() const
{
    return TermsOf(lootData.ChestType).diamonds;
}
