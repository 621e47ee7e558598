/*
 * Animates the searching dots while a routine adds one ribbon per rival at irregular intervals.
 * The two share completedOpponentShow, which the routine sets at its end and which stops the dots.
 */
#include "race_ui/league/LoadingOpponents.h"

#include "engine/base/Random.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "race/setup/RaceInfo.h"
#include "race/setup/RaceSettings.h"

REFLECT(LoadingOpponents, FIELDS(opponentPrefab, ribbonParent, searchingOpponentText))

namespace {

/// Each rival waits between one and this many frames' time before the next joins.
constexpr int MostFramesBetween = 24;
constexpr float AfterTheLast = 1;

} // namespace

void LoadingOpponents::OnFrame()
{
    delta += Time::Delta();
    if (completedOpponentShow)
        return;
    if (delta < DotStep)
        searchingOpponentText->SetText(". ");
    else if (delta < 2 * DotStep)
        searchingOpponentText->SetText(". .");
    else if (delta < 3 * DotStep)
        searchingOpponentText->SetText(". . .");
    else
        delta = 0;
}

void LoadingOpponents::StartSearchingOpponentsCoroutine()
{
    // Each call starts its own routine, so a second call would add the ribbons again.
    StartRoutine(SearchOpponents());
}

Routine LoadingOpponents::SearchOpponents()
{
    const auto race = RaceSettings::selectedLootInfo;
    if (race)
        for (size_t i = 0; i < race->opponentRacers.size(); ++i) {
            Instantiate(opponentPrefab, ribbonParent)->SetActive(true);
            // The upper bound is exclusive, hence the + 1. At 0.02 s a frame the wait is between
            // 0.02 and 0.48 s.
            co_await Seconds(Time::Delta() * float(Random::Looks().Range(1, MostFramesBetween + 1)));
        }
    co_await Seconds(AfterTheLast);
    completedOpponentShow = true;
}
