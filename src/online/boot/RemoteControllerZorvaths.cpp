/*
 * Waits for the database client, reads the stage lists and opens the gate to the game. Refresh
 * opens it when it finishes, with or without a client, and a timer in ReadStages covers a read
 * that hangs.
 */
#include "online/boot/RemoteControllerZorvaths.h"

#include "data/remote/FirebaseController.h"
#include "online/boot/RemoteStages.h"

REFLECT(RemoteControllerZorvaths)

namespace {

constexpr float ClientWaitSeconds = 3;
constexpr float ReadWaitSeconds = 7;

bool IsDatabaseAvailable()
{
    const auto client = FirebaseController::Instance();
    return client && client->DependencyStatus == RealtimeDatabase::Available;
}

} // namespace

Routine RemoteControllerZorvaths::Refresh()
{
    const float deadline = Time::Now() + ClientWaitSeconds;
    co_await Until([deadline] { return IsDatabaseAvailable() || Time::Now() >= deadline; });
    if (IsDatabaseAvailable())
        co_await ReadStages();
    isSetRemote = true;
}

Routine RemoteControllerZorvaths::ReadStages()
{
    co_await NextFrame();
    co_await EndOfFrame();
    const auto reading = RealtimeDatabase::Read("StageInfosNew");
    // The wait below has no limit of its own. After 7 seconds this opens the gate, though a later
    // answer is still applied.
    CallAfter(ReadWaitSeconds, [] { isSetRemote = true; });
    co_await Until([&reading] { return reading->done; });

    if (!reading->children) {
        Log::Debug("Task Failed No Internet Connection");
        co_return;
    }
    for (const auto& [key, value] : *reading->children)
        RemoteStages::Apply(key, value);
}
