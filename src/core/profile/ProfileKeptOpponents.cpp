/*
 * Stores the race set-up of a bet that the player left, separately for each pair of regime and
 * league, and rebuilds it later. Beside a flag and the player's chosen car it keeps the opponents,
 * each spread over numbered keys that KeptOpponent builds. Saving clears a place before filling
 * it, and loading turns the places that still hold a usable car back into racers. The flag, the
 * car and the opponents are set by separate calls, and none of them clears the others.
 */
#include "core/profile/ProfileRaceHistory.h"

#include "core/profile/ProfileGarage.h"
#include "core/save/C.h"
#include "core/save/StoredValue.h"
#include "core/util/Collections.h"
#include "data/B.h"
#include "data/GameData.h"
#include "engine/storage/Preferences.h"
#include "online/leaderboards/LeaderboardRacerInfo.h"
#include "race/setup/Racer.h"

namespace {

constexpr int MaxOpponents = 6;
constexpr size_t MaxBoosters = 3;
constexpr int DefaultTrophies = 50;

// Regime and league are run together without a separator, the same way as the prefix of
// KeptOpponent.
std::string SetupKey(const std::string& regimeId, const std::string& leagueName, const char* field)
{
    return fmt::format("{0}_{1}", regimeId + leagueName, field);
}

/// The keys of one opponent of one league's set-up.
class KeptOpponent {
public:
    KeptOpponent(const std::string& regimeId, const std::string& leagueName, int index)
        : prefix(regimeId + leagueName), index(index)
    {}

    /// Null when none is kept here, or when its car has left the game.
    std::shared_ptr<Racer> Read() const
    {
        // An empty place and a car that was removed from the balance data both fail this lookup,
        // so one check covers both.
        if (!GameData::FindCar(car.Get()))
            return nullptr;
        auto racer = std::make_shared<Racer>();
        racer->racerCar.racerCarId = car.Get();
        racer->racerCar.carLevel = std::clamp(level.Get(), 1, GameData::MaximumCarLevel());
        // Name, flag and trophies are looked at just when a profile was kept. Whichever of them is
        // missing is filled in with a random bot name, a random flag or 50 trophies. The random
        // picks aren't stored, so another read may give others.
        if (profile.Exists()) {
            racer->opponentProfile = profile.Get();
            racer->leaderboardRacerInfo = std::make_shared<LeaderboardRacerInfo>(
                name.Get(ArrayExtensions::RandomChoice(B::GameSettings().BotNames())),
                flag.Get(GameData::GetRandomFlagName()), trophies.Get(DefaultTrophies));
        }
        // Stops at the first missing slot or once three boosters are found. An unknown booster is
        // skipped without counting: with slots 0 to 3 filled and the one in slot 1 unknown, the
        // racer gets those of 0, 2 and 3.
        for (int slot = 0; BoosterId(slot).Exists() && racer->AbilityDatas.size() < MaxBoosters; ++slot) {
            // The lookup goes through the player's own records, so a booster the player has no
            // record of gets its default one stored here.
            if (auto booster = ProfileGarage::GetPlayerAbilityData(BoosterId(slot).Get())) {
                booster->boosterLevel = std::clamp(BoosterLevel(slot).Get(), 1, PlayerBoosterData::MaximumLevel);
                racer->AbilityDatas.push_back(*booster);
            }
        }
        return racer;
    }

    // Expects a place emptied by Delete. It removes nothing itself, so writing one booster over
    // three would leave slots 1 and 2 to be read as this racer's, and a racer without leaderboard
    // info would take over the former name.
    void Write(const Racer& racer) const
    {
        car.Set(racer.racerCar.racerCarId);
        level.Set(racer.racerCar.carLevel);
        profile.Set(racer.opponentProfile);
        if (const auto& identity = racer.leaderboardRacerInfo) {
            name.Set(identity->racerName);
            flag.Set(identity->flag);
            trophies.Set(identity->trophy);
        }
        for (int slot = 0; slot < int(racer.AbilityDatas.size()); ++slot) {
            BoosterId(slot).Set(racer.AbilityDatas[slot].boosterID);
            BoosterLevel(slot).Set(racer.AbilityDatas[slot].boosterLevel);
        }
    }

    void Delete() const
    {
        for (const std::string& key : {car.key, level.key, profile.key, name.key, flag.key, trophies.key})
            Preferences::DeleteKey(key);
        // Can stop at the first gap because Write fills the slots from 0 without leaving any.
        for (int slot = 0; BoosterId(slot).Exists(); ++slot) {
            BoosterId(slot).Delete();
            BoosterLevel(slot).Delete();
        }
    }

private:
    // For the prefix "ab", index 4 and slot 0 the two functions give "ab_field_4" and
    // "ab_field_4_0".
    std::string Key(const char* field) const { return fmt::format("{0}_{1}_{2}", prefix, field, index); }
    std::string Key(const char* field, int slot) const { return fmt::format("{0}_{1}", Key(field), slot); }
    StoredText BoosterId(int slot) const { return {Key(C::LeftedOpponentCarBooster, slot)}; }
    StoredInt BoosterLevel(int slot) const { return {Key(C::LeftedOpponentCarBoosterLevel, slot)}; }

    // The prefix and index have to stay declared above the stored values. Members are initialised
    // in order of declaration, and the initialisers below call Key, which reads both.
    std::string prefix;
    int index;
    StoredText car{Key(C::LeftOpponentCarFromBet)};
    StoredInt level{Key(C::LeftedOpponentCarLevel)};
    StoredText profile{Key(C::LeftedOppenentCarProfile)};
    StoredText name{Key("OpponentName")};
    StoredText flag{Key("OpponentFlagName")};
    StoredInt trophies{Key("OpponentTrophy")};
};

} // namespace

bool ProfileRaceHistory::IsLastBetLeft(const std::string& regimeId, const std::string& leagueName)
{
    return StoredInt{SetupKey(regimeId, leagueName, C::IsPlayerLeftBetSelect)}.Get() == 1;
}

void ProfileRaceHistory::SetLastBetLeft(const std::string& regimeId, const std::string& leagueName, bool left)
{
    StoredInt{SetupKey(regimeId, leagueName, C::IsPlayerLeftBetSelect)}.Set(left);
}

std::optional<std::string> ProfileRaceHistory::LastSelectedCarLeftedBet(const std::string& regimeId,
                                                                        const std::string& leagueName)
{
    return StoredText{SetupKey(regimeId, leagueName, C::LastSelectedCarLeftedBet)}.Find();
}

void ProfileRaceHistory::SetSelectedCarLeftedBet(const std::string& regimeId, const std::string& leagueName,
                                                 const std::string& carId)
{
    StoredText{SetupKey(regimeId, leagueName, C::LastSelectedCarLeftedBet)}.Set(carId);
}

std::vector<std::shared_ptr<Racer>> ProfileRaceHistory::GetOpponentFromLeftedBet(const std::string& regimeId,
                                                                                 const std::string& leagueName)
{
    std::vector<std::shared_ptr<Racer>> opponents;
    // Places that can't be read are left out, so positions in the result needn't match the stored
    // indexes: with place 1 unusable, the racer of place 2 comes second.
    for (int index = 0; index < MaxOpponents; ++index)
        if (auto racer = KeptOpponent(regimeId, leagueName, index).Read())
            opponents.push_back(std::move(racer));
    return opponents;
}

void ProfileRaceHistory::SetOpponentFromLeftedBet(const std::string& regimeId, const std::string& leagueName,
                                                  const std::vector<std::shared_ptr<Racer>>& opponents)
{
    const int count = int(opponents.size());
    // Goes over at least six places so that a shorter list leaves no earlier opponents behind:
    // saving two after five empties places 2 to 4. An empty list clears all six. The pointers are
    // dereferenced, so none may be null.
    for (int index = 0; index < std::max(count, MaxOpponents); ++index) {
        const KeptOpponent kept(regimeId, leagueName, index);
        kept.Delete();
        if (index < count)
            kept.Write(*opponents[index]);
    }
}
