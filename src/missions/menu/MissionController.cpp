/*
 * Collects what happens in a race into one record, adds it to the player's missions, and pays,
 * completes or swaps those missions. Reports are kept only while a record exists, so StartToTrack
 * has to run before the Track calls; EvaluateMissions then uses the record up and leaves an empty
 * one. The missions themselves live in MissionProfile, which is why changes are saved there before
 * the button and the screen are refreshed.
 */
#include "missions/menu/MissionController.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Scenes.h"
#include "menu/frame/MenuController.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/NotifyController.h"
#include "missions/menu/MissionCompletedMessageEvent.h"
#include "missions/menu/MissionCreator.h"
#include "missions/menu/MissionProfile.h"
#include "missions/menu/MissionsScreen.h"
#include "online/analytics/AnalyticController.h"
#include "services/clock/IndependentClock.h"

using MathExtentions::SaturatingAdd;

namespace {

/// Replaces any such notification that is still waiting.
void AnnounceProgress(std::vector<MissionData> before)
{
    std::erase_if(NotifyController::messages,
                  [](const auto& message) { return dynamic_cast<MissionCompletedMessageEvent*>(message.get()); });
    NotifyController::Append<MissionCompletedMessageEvent>(std::move(before));
}

void RefreshMissionsButton()
{
    // Hidden objects are searched too, as the home tab need not be showing when a mission changes.
    if (const Ref<RegimeSelect> home = Scenes::Find<RegimeSelect>(Hidden::Include))
        home->SetCompletedMissionWarning();
}

} // namespace

REFLECT(MissionController)

std::vector<MissionData> MissionController::CurrentMissionsOfPlayer() const
{
    return MissionProfile::GetAllCurrentMissions();
}

int MissionController::MissionKey() const
{
    return MissionProfile::MissionKeys();
}

void MissionController::SetMissionKey(int value)
{
    MissionProfile::SetMissionKeys(value);
}

void MissionController::TrackusedCar(const std::string& car)
{
    if (MissionTrackedData)
        MissionTrackedData->SetUsedCar(car);
}

void MissionController::TrackRaceCount(int count)
{
    if (MissionTrackedData)
        MissionTrackedData->raceCount.push_back(count);
}

void MissionController::TrackStartPole(int startPoles)
{
    if (MissionTrackedData)
        MissionTrackedData->startPole.push_back(startPoles);
}

void MissionController::TrackFinishPole(int finishPole)
{
    if (MissionTrackedData)
        MissionTrackedData->finishPole.push_back(finishPole);
}

void MissionController::TrackUsedBooster(const std::string& booster)
{
    if (!MissionTrackedData)
        return;
    auto& used = MissionTrackedData->boosterUsed;
    // The first use of a booster adds its entry and later uses raise that same one: turbo_1 used
    // twice gives one entry, incremented twice.
    const auto found = std::ranges::find(used, booster, &TrackedBoooster::boosterId);
    (found != used.end() ? *found : used.emplace_back(TrackedBoooster{booster})).IncrementBoosterUsage();
}

void MissionController::EvaluateMissions()
{
    if (!MissionTrackedData)
        return;

    const std::vector<MissionData> before = CurrentMissionsOfPlayer();
    // The loop runs over a temporary copy of the list, so progress lasts only as far as
    // EvalueateTrackedData stores it. That is why the list is read again below.
    for (MissionData& mission : CurrentMissionsOfPlayer())
        mission.EvalueateTrackedData(*MissionTrackedData);
    MissionTrackedData.emplace();

    // Compared as stored, so that what the popup is given is what the tab will show.
    std::vector<MissionData> moved;
    for (const MissionData& after : CurrentMissionsOfPlayer()) {
        // A mission has moved when the same id carries a different count. One that went from 3 to
        // 5 is passed on as its old copy with 3, from which the popup counts up; an id found only
        // in the new list is skipped.
        const auto was = std::ranges::find_if(before, [&](const MissionData& mission) {
            return mission.missionId == after.missionId && mission.missionCompletedCount != after.missionCompletedCount;
        });
        if (was != before.end())
            moved.push_back(*was);
    }
    if (!moved.empty())
        AnnounceProgress(std::move(moved));
}

bool MissionController::IsCompletedMission() const
{
    return std::ranges::any_of(CurrentMissionsOfPlayer(), [](const MissionData& mission) {
        return mission.IsMissionCompleted() && !mission.missionClaimed;
    });
}

void MissionController::GiveMissionReward(MissionData& missionData, const Action& haveXpReward)
{
    // Marked and saved before anything is paid, so a stop in between cannot leave a paid mission
    // open to a second claim.
    missionData.missionClaimed = true;
    MissionProfile::SaveCurrentMission(missionData);

    // The sums saturate, so a balance near the limit of int stays at the limit where a plain
    // addition would overflow.
    PlayerProfile::SetCoin(SaturatingAdd(PlayerProfile::Coin(), missionData.coinCount));
    PlayerProfile::SetDiamond(SaturatingAdd(PlayerProfile::Diamond(), missionData.diamondCount));
    if (missionData.diamondCount > 0)
        AnalyticController::Instance()->MissionEarnedDiamond(missionData.diamondCount,
                                                             std::string(EnumName(missionData.MissionType)));
    if (missionData.xp > 0) {
        PlayerProfile::SetMissionXp(SaturatingAdd(PlayerProfile::MissionXp(), missionData.xp));
        if (haveXpReward)
            haveXpReward();
    }
    SetMissionKey(SaturatingAdd(MissionKey(), missionData.keyCount));
    RefreshMissionsButton();
}

void MissionController::CompleteMission(MissionData& missionData)
{
    // Raising the count to the target is what completes it: 4 of 10 becomes 10 of 10. The reward
    // is not paid here.
    missionData.missionCompletedCount = missionData.missionTargetCompleteCount;
    MissionProfile::SaveCurrentMission(missionData);
    RefreshMissionsButton();
    if (const Ref<MissionsScreen> screen = Scenes::Find<MissionsScreen>(Hidden::Include))
        screen->HandleCompletedMissionView(missionData);
}

void MissionController::ChangeMission(const MissionData& missionData)
{
    const std::vector<std::string> boosters = MissionCreator::OpenedBoosters();
    const std::vector<std::string> cars = MissionCreator::OpenedCars();
    std::vector<MissionType> types;
    // Gathered before the deletion, so the outgoing mission's type is ruled out as well. A player
    // with Race, UseBooster and RaceWithCar who swaps Race gets UseAllBooster, WinWithCar or
    // WinWithTargetPole.
    for (const MissionData& mission : CurrentMissionsOfPlayer())
        types.push_back(mission.MissionType);
    MissionProfile::DeleteMissionSecure(missionData);
    // Nothing comes back when the set already holds every type in the table; the mission is then
    // removed without a successor.
    if (const auto replacement = MissionCreator::GetMissionData(0, types, cars, boosters))
        MissionProfile::AddANewMission(*replacement, true);
    RefreshMissionsButton();
}

void MissionController::CheckMissionPeriod()
{
    const auto end = DateTime::TryParse(MissionProfile::MissionEndTime());
    // An end exactly equal to the current time already counts as run out.
    if (!end || (*end - IndependentClock::Now()).Ticks() <= 0)
        MissionProfile::ResetMissions();
}

void MissionController::OnFrame()
{
    // Once the menu has been seen the flag stays set, so the period is still checked each frame
    // after the menu is gone.
    inLeague = inLeague || MenuController::Existing();
    if (inLeague)
        CheckMissionPeriod();
}
