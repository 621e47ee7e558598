/*
 * Keeps the race counters and a short history of finishing places. The history takes one key for
 * each place, numbered from 0 for the newest, and its length is not stored: RaceStates counts up
 * until a key is missing, so the numbers must have no gap.
 */
#include "core/profile/ProfileCounters.h"

#include "leagues/RegimeProfile.h"

namespace {

constexpr size_t KeptResults = 10;

const StoredFloat TutorialSeconds{"TotalSecondInTutorial"};

StoredInt RaceResult(size_t index)
{
    return {"Last_Race_Result" + std::to_string(index)};
}

} // namespace

float ProfileCounters::WinningRatio()
{
    const int races = RaceCount();
    // Without the test, no races would mean a division by zero. 3 wins in 12 races give 25.
    return races == 0 ? 0 : float(FirstWinCount()) / float(races) * 100;
}

void ProfileCounters::SetCompletedRace(int value)
{
    Counter(C::CompletedRace).Set(value);
    // Listeners get the value as CompletedRace reads it back, not the raw argument.
    OnCompletedRaceValueChanged.SafeInvoke(CompletedRace());
}

std::vector<int> ProfileCounters::RaceStates()
{
    std::vector<int> places;
    while (RaceResult(places.size()).Exists())
        places.push_back(RaceResult(places.size()).Get());
    return places;
}

void ProfileCounters::AddRaceStates(int lastRacePolePosition)
{
    std::vector<int> places = RaceStates();
    places.insert(places.begin(), lastRacePolePosition);
    // Each place moves up by one number. With ten stored, the list now has eleven: 0 to 9 are
    // written, and number 10 is dropped.
    for (size_t index = 0; index < places.size(); ++index) {
        if (index < KeptResults)
            RaceResult(index).Set(places[index]);
        else
            RaceResult(index).Delete();
    }
}

int ProfileCounters::GetPlayerLevel()
{
    return RegimeProfile::PlayerLevel();
}

float ProfileCounters::TotalSecondInTutorial()
{
    return TutorialSeconds.Get();
}

void ProfileCounters::SetTotalSecondInTutorial(float value)
{
    TutorialSeconds.Set(value);
}
