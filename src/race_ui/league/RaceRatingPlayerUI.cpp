/*
 * Shows what the standings hand to one row and passes taps back through OnPlayerRatingClicked. Two
 * flags change how later calls act: `bossName` shortens the name in UpdateData, and `eliminated`
 * stops SetTextColorAsNormal from recolouring it. Neither is reset here, so a row stays a boss's
 * or an eliminated one for good.
 */
#include "race_ui/league/RaceRatingPlayerUI.h"

#include "core/profile/PlayerProfile.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/flow/GameController.h"

#include <regex>

REFLECT(RaceRatingPlayerUI, FIELDS(PlayerNameText, PositionText, carNameText),
        OPTIONAL(TimeText, fillableBoosterTabs, bossIcon, comboButton), HANDLERS(OnPressedRow))

namespace {

constexpr float BlinkTime = 0.4f;
constexpr float SettleTime = 0.3f;

// Takes letters, digits, underscores and hyphens from the very start: "Iron-Fist Joe" gives
// "Iron-Fist". A name that begins with another character, even a space, gives an empty string.
std::string FirstWord(const std::string& name)
{
    static const std::regex word(R"(^([\w\-]+))");
    std::smatch match;
    return std::regex_search(name, match, word) ? match[1].str() : std::string();
}

} // namespace

void RaceRatingPlayerUI::UpdateData(const std::string& playerName, int position, const std::string& time)
{
    PlayerNameText->SetText(bossName ? FirstWord(playerName) : playerName);
    PositionText->SetText(fmt::format("{}.", position));
    if (TimeText)
        TimeText->SetText(time);
}

void RaceRatingPlayerUI::SetBossIcon()
{
    if (bossIcon)
        bossIcon->SetActive(true);
    // Affects only names written afterwards, so it has to be set before UpdateData.
    bossName = true;
    if (comboButton)
        comboButton->SetActive(false);
}

void RaceRatingPlayerUI::SetActiveCarTime()
{
    carNameText->SetActive(true);
}

void RaceRatingPlayerUI::SetSelectedColor()
{
    PlayerNameText->SetColor(SelectedColor);
}

void RaceRatingPlayerUI::SetAsEliminated()
{
    eliminated = true;
    // Two yoyo loops end on the colour the name had, so a second tint is needed to leave it red.
    Tween::Tint(PlayerNameText, EliminatedColor, BlinkTime).SetLoops(2, LoopType::Yoyo).OnComplete(this, [this] {
        Tween::Tint(PlayerNameText, EliminatedColor, SettleTime);
        PlayerNameText->strikeThrough = true;
    });
    carNameText->SetActive(false);
    OnPlayerRatingClicked = nullptr;
    for (const Ref<Image>& tab : fillableBoosterTabs)
        if (tab)
            tab->SetActive(false);
}

void RaceRatingPlayerUI::SetTextColorAsNormal()
{
    // Otherwise the red would be lost when the selection moves to another row.
    if (eliminated)
        return;
    // The player's row is recognised by its displayed text, so the name has to be written before
    // the colour is chosen.
    PlayerNameText->SetColor(PlayerNameText->Text() == PlayerProfile::RealName() ? PlayerColor : NormalColor);
}

void RaceRatingPlayerUI::OnPressedRow()
{
    if (GameController::RaceIsStarted() && OnPlayerRatingClicked)
        OnPlayerRatingClicked(this);
}
