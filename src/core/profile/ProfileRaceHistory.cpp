/*
 * Keeps what is remembered of races as entries in the save store: the last entry fee, tracks and a
 * loot mark for a regime, a race summary, and the developer panel's test race. There is no state
 * in memory: keys are fixed or built from a regime, a prefix or a racer's index, and the calls
 * read or write the store directly. Writer and reader of an entry agree through the key helpers at
 * the top. The loot mark and the test race's mark count by the presence of their key, not by its
 * text.
 */
#include "core/profile/ProfileRaceHistory.h"

#include "core/save/C.h"
#include "core/save/StoredValue.h"
#include "core/util/Collections.h"
#include "devtools/RaceTestSetupData.h"
#include "race/setup/SummaryRaceInfo.h"

using ArrayExtensions::GetSafe;

namespace {

const StoredInt LastEntryFee{C::LastCompletedRaceOfRegimeBetAmount};

const StoredText TestStored{"RaceSetup"};
const StoredText TestRegime{"TESTREGIMENAME"};
const StoredText TestTrack{"TESTTRACKNAME"};
const StoredInt TestLaps{"TESTLAPCOUNT"};
const StoredInt TestRacerCount{"TESTRACERCOUNT"};

// The keys of one racer of the test race, ending in the racer's index: index 2 has its car under
// TESTRACERCAR2. RaceSetupDataAdd and GetRaceSetupData both go through this type, which keeps
// their keys the same.
struct TestRacer {
    explicit TestRacer(int index) : number(std::to_string(index)) {}

    // Has to stay the first member: members are initialised in order of declaration, and the keys
    // below are built from it.
    std::string number;
    StoredText car{"TESTRACERCAR" + number};
    StoredInt pole{"TESTPOLLPOSITON" + number};
    StoredInt usesBoosters{"TESTABLILITCAR" + number};
};

StoredText LootMark(const std::string& regimeName)
{
    return {regimeName + "LOOTSOPENED", Storage::Mirrored};
}

StoredText LastTrack(const std::string& regimeName)
{
    return {"Track" + regimeName};
}

StoredText TargetTrack(const std::string& regimeId)
{
    return {regimeId + C::TargetTrack};
}

} // namespace

int ProfileRaceHistory::LastBetAmountOfRegimeCompletedRace()
{
    return LastEntryFee.Get();
}

void ProfileRaceHistory::SetBetAmountCompletedRaceBetAmount(int amount)
{
    LastEntryFee.Set(amount);
}

// The prefix keeps summaries apart, so a reader needs the same one. A shorter race leaves the
// higher-numbered opponent keys of an earlier one in place; RACERCOUNT tells how many belong to
// this summary.
void ProfileRaceHistory::SaveSummaryRaceInfo(const std::string& prefix, const SummaryRaceInfo& summary)
{
    // The type of the value picks the StoredValue, so changing the type of a summary field also
    // changes how it is stored.
    const auto save = [&]<class T>(const std::string& field, const T& value) {
        StoredValue<T>{prefix + field, Storage::Mirrored}.Set(value);
    };
    save("RACERCARID", summary.playerCarId);
    save("PLAYERNAME", summary.playerName);
    save("PLAYERFLAG", summary.playerFlagName);
    save("PLAYERPOLL", summary.playerPollPosition);
    save("PLAYERCARCONFIG", summary.raceCarTorque);
    save("LAPCOUNT", summary.lapCount);
    save("TRACK", summary.trackName);
    save("RACERCOUNT", summary.racerCount);
    save("RACELOOTCOIN", summary.lootCoin);
    // The cast makes this a stored int; without it the flag's own type would choose the form.
    save("LOOTOPENED", int(summary.lootOpened));
    // The racer count includes the player: 4 racers give opponents 0 to 2, and a count of 0 or 1
    // gives none. The loop follows the count and not the lists' lengths, hence GetSafe.
    for (int index = 0; index + 1 < summary.racerCount; ++index) {
        const std::string number = std::to_string(index);
        save("OPPONENTID" + number, GetSafe(summary.opponentCarId, index));
        save("OPPONENTNAME" + number, GetSafe(summary.opponentRacerName, index));
        save("OPPONENTFLAG" + number, GetSafe(summary.opponentFlagName, index));
        save("OPPONENTPOLL" + number, GetSafe(summary.opponentPoolPosition, index));
        save("OPPONENTCM" + number, GetSafe(summary.opponentsCarConfig, index));
    }
}

void ProfileRaceHistory::SaveAsRegimeLootsLeft(const std::string& regimeName)
{
    LootMark(regimeName).Set("YES");
}

bool ProfileRaceHistory::IsRegimeLootLeft(const std::string& regimeName)
{
    return LootMark(regimeName).Exists();
}

void ProfileRaceHistory::DeleteSummaryRaceInfos(const std::string& regimeName)
{
    LootMark(regimeName).Delete();
}

void ProfileRaceHistory::SaveLastTrackOfRegime(const std::string& regimeName, const std::string& trackName)
{
    LastTrack(regimeName).Set(trackName);
}

std::string ProfileRaceHistory::GetLastTrackName(const std::string& regimeName)
{
    return LastTrack(regimeName).Get();
}

void ProfileRaceHistory::SetTargetTrackOfRegime(const std::string& regimeId, const std::string& trackName)
{
    TargetTrack(regimeId).Set(trackName);
}

void ProfileRaceHistory::DeleteTargetTrackOfRegime(const std::string& regimeId)
{
    TargetTrack(regimeId).Delete();
}

// An optional, where GetLastTrackName gives a plain string, so that a caller can tell a regime
// without a target from one with a track.
std::optional<std::string> ProfileRaceHistory::GetTargetTrackOfRegime(const std::string& regimeId)
{
    return TargetTrack(regimeId).Find();
}

void ProfileRaceHistory::RaceSetupDataAdd(const RaceTestSetupData& setup)
{
    TestStored.Set("YES");
    TestRegime.Set(setup.regimeName);
    TestTrack.Set(setup.trackName);
    TestLaps.Set(setup.lapCount);
    TestRacerCount.Set(setup.racerCount);
    // The car list decides how many racers are written, so only the other two lists need GetSafe.
    for (int index = 0; index < int(setup.carIds.size()); ++index) {
        const TestRacer racer(index);
        racer.car.Set(setup.carIds[index]);
        racer.pole.Set(GetSafe(setup.pollPositions, index));
        racer.usesBoosters.Set(GetSafe(setup.abilityState, index));
    }
}

std::optional<RaceTestSetupData> ProfileRaceHistory::GetRaceSetupData()
{
    if (!TestStored.Exists())
        return std::nullopt;
    // The racer count is left out here because it serves below as both index and result: with a
    // stored count of 4 but no car at index 3, the loop ends there and the set-up returns with 3
    // racers.
    RaceTestSetupData setup{TestRegime.Get(), TestTrack.Get(), TestLaps.Get()};
    // The count is trusted only as far as there are racers.
    for (; setup.racerCount < TestRacerCount.Get(); ++setup.racerCount) {
        const TestRacer racer(setup.racerCount);
        if (!racer.car.Exists())
            break;
        setup.carIds.push_back(racer.car.Get());
        setup.pollPositions.push_back(racer.pole.Get());
        // Stored as a number; only 1 reads as true.
        setup.abilityState.push_back(racer.usesBoosters.Get() == 1);
    }
    return setup;
}
