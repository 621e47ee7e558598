#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// What a fair player of the league does in the menu between two races: it opens its chests, claims what is there to
/// claim, upgrades and changes its car, spins the free wheel, takes the tournament's prize and shops a little. It acts
/// only through the screens, and leaves them at the home tab.
class LeagueErrands {
public:
    /// From the home tab, back to it.
    void Run();
    /// The line that says what was done since the last, which starts over.
    std::string TakeLine();
    /// Keeps the last races' results, which tell when a better car is worth buying.
    void Raced(bool won, bool inItsLeague);
    /// Notes the chests that have left the queue since the last look, wherever they were opened.
    void Watch();
    /// On the race set-up: the best fitting car the player owns is chosen to race.
    void ChooseCar();
    /// The fitting car to race on the race set-up, when it is not the one chosen.
    static std::optional<std::string> BestCar();
    /// A first-car choice is answered with the first of its cars; true when one was chosen.
    static bool ChooseFirstCar();
    /// From the home tab, a live event's race is entered when there is one to enter; true when its grid is shown.
    bool EnterEvent();

    /// Counts one claim of that kind, for the next line.
    void Claimed(const std::string& what);
    /// Settles the menu at the home tab: its notices are read, claimed and closed. False when it cannot get there.
    bool GoHome(float seconds = 30);

private:
    void OpenSlots();
    void ClaimRoad();
    void ClaimMissions();
    void ClaimDaily();
    void SpinWheel();
    void TakeTournamentPrize();
    void Upgrade();
    void BuyCar();
    void Shop();

    /// Walks the showroom's arrows to the car.
    bool ShowInShowroom(const std::string& carId);
    void Add(const std::string& kind, const std::string& what);

    /// The kinds in the order of the line; each with its items.
    std::map<std::string, std::vector<std::string>> done;
    /// What was claimed, with how often, in the order of the first claim.
    std::vector<std::pair<std::string, int>> claims;
    /// The chests of the queue at the last look, by id.
    std::map<std::string, std::string> queued;
    /// The events raced, each by its id and start.
    std::set<std::string> raced;
    /// The day of the last event entered, and of the last race with the league races of that day.
    std::string eventDay;
    std::string raceDay;
    int leagueRacesToday = 0;
    bool boughtWithDiamonds = false;
    bool boughtCar = false;
    std::vector<bool> lastResults;
    bool boughtInTheStore = false;
};
