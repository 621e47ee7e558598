/*
 * Fills two kinds of label: the version line, set once at start, and a rating row, rewritten on
 * each call of UpdateData.
 */
#include "menu/windows/VersionText.h"

#include "data/GameData.h"
#include "data/content/VersionScriptaleObject.h"
#include "engine/ui/Label.h"

REFLECT(VersionText, FIELDS(m_VersionText))
REFLECT(DriftRatingPlayerUI, FIELDS(PlayerNameText, ScoreText))

void VersionText::OnStart()
{
    m_VersionText->SetText(fmt::format("{}: {}", "Demo version", GameData::GetCurrentVersionData().versionNumber));
}

void DriftRatingPlayerUI::UpdateData(const std::string& playerName, int score)
{
    // A player's name is shown as typed, never read as markup.
    PlayerNameText->richText = false;
    PlayerNameText->SetText(playerName);
    // The score is written without digit grouping: 12500 stays 12500.
    ScoreText->SetText(std::to_string(score));
}
