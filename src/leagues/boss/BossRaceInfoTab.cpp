/*
 * Fills the boss tab from the shared race set-up whenever it is enabled: track and laps from the
 * first selected track, name and picture from the selected league's boss, each half keeping its
 * old content when its source is missing.
 */
#include "leagues/boss/BossRaceInfoTab.h"

#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/league/LeagueRaceStart.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"

REFLECT(BossRaceInfoTab, FIELDS(bossCharacterImage, bossNameText, trackNameText, lapCountText))

void BossRaceInfoTab::SetBossRaceInfoTab()
{
    // The key is checked along with the list because the track's name is read through it below.
    if (!RaceSetupSettings::selectedTracks.empty() && RaceSetupSettings::selectedTracks.front().key) {
        const RaceTrack& track = RaceSetupSettings::selectedTracks.front();
        // The laps that the elimination will run, which a grid of more cars than the track has laps lengthens.
        const size_t racers = size_t(std::max(RaceSetupSettings::racerCount, 0));
        lapCountText->SetText(std::to_string(LeagueRaceStart::EliminationLaps(track.value, racers)));
        trackNameText->SetText(track.key->TrackName());
    }
    if (const auto& league = RaceSettings::selectedLeague; league && league->boss) {
        // The sprite is optional: without one the old picture stays while the name still changes.
        if (league->boss->bossSprite)
            bossCharacterImage->SetSprite(league->boss->bossSprite);
        bossNameText->SetText(league->boss->bossName);
    }
}
