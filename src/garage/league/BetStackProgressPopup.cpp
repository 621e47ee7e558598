/*
 * Builds the stack table once, when the popup wakes, and marks the player's row each time the
 * popup is enabled. Each row keeps the coin amount it was built from, and OnEnable compares the
 * balance with those amounts to pick the row to light.
 */
#include "garage/league/BetStackProgressPopup.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

REFLECT(BetStackProgressTab, FIELDS(playerCoin, stackText, betStackProgressTabBackgroundImage))
REFLECT(BetStackProgressPopup, FIELDS(scrollParent, BetStackProgressTab), OPTIONAL(exitButton),
        HANDLERS(OnPressedClose))

const char* BetStackProgressTab::BracketText(int coin)
{
    switch (coin) {
    case 2000: return "0 - 2.999";
    case 3000: return "3.000 - 3.999";
    case 4000: return "4.000 - 4.999";
    case 5000: return "5.000 - 9.999";
    case 10000: return "10.000 - 19.999";
    case 20000: return "20.000 - 29.999";
    case 30000: return "30.000 - 39.999";
    case 40000: return "40.000 - 49.999";
    case 50000: return "50.000 and up";
    default: return "";
    }
}

void BetStackProgressTab::SetStack(int coin, const std::vector<int>& stackCoins)
{
    targetCoin = coin;
    for (size_t i = 0; i < stackCoins.size(); ++i) {
        // Stacks beyond the row's labels are not shown.
        if (i < stackText.size())
            stackText[i]->SetText(std::to_string(stackCoins[i]));
        if (const char* bracket = BracketText(coin); *bracket)
            playerCoin->SetText(bracket);
    }
    // A row shows only as many stacks as it has.
    for (size_t i = stackCoins.size(); i < stackText.size(); ++i)
        stackText[i]->SetText("");
}

void BetStackProgressTab::SetAsCurrentBet()
{
    betStackProgressTabBackgroundImage->SetColor(Current);
}

void BetStackProgressTab::SetAsDefault()
{
    betStackProgressTabBackgroundImage->SetColor(Default);
}

int BetStackProgressPopup::CurrentRow(const std::vector<int>& bounds, int coins)
{
    // With bounds 2000, 3000 and 4000, a balance of 3500 ends on row 1, while 500 reaches no bound
    // and stays on row 0. The last match wins, so the bounds must ascend.
    int row = bounds.empty() ? -1 : 0;
    for (size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] <= coins)
            row = int(i);
    return row;
}

void BetStackProgressPopup::OnWake()
{
    for (const auto& [coin, amounts] : GameData::GetStackAmounts()) {
        // Inside this class the prefab member hides the type of the same name, hence the :: before
        // the type.
        const Ref<::BetStackProgressTab> row = Instantiate(BetStackProgressTab, scrollParent);
        // Turned round, so the last amount in the data goes into the row's first label.
        std::vector<int> reversed(amounts.rbegin(), amounts.rend());
        row->SetStack(coin, reversed);
        row->GetObject()->SetActive(true);
        betStackProgressTabs.push_back(row);
    }
}

void BetStackProgressPopup::OnEnable()
{
    std::vector<int> bounds;
    for (const Ref<::BetStackProgressTab>& row : betStackProgressTabs) {
        // Clears the mark of the previous showing, as the balance may have moved to another row
        // since.
        row->SetAsDefault();
        bounds.push_back(row->TargetCoin());
    }
    if (const int current = CurrentRow(bounds, PlayerProfile::Coin()); current >= 0)
        betStackProgressTabs[size_t(current)]->SetAsCurrentBet();
}

void BetStackProgressPopup::OnPressedClose()
{
    GetObject()->SetActive(false);
}
