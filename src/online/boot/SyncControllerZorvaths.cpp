/*
 * Keeps the boot scene up until RemoteControllerZorvaths::isSetRemote turns true, then loads scene
 * 1; nothing else ends the wait.
 */
#include "online/boot/SyncControllerZorvaths.h"

#include "core/util/LogHelper.h"
#include "engine/scene/Scenes.h"
#include "online/boot/RemoteControllerZorvaths.h"

REFLECT(SyncControllerZorvaths)

namespace {

constexpr int GameScene = 1;

} // namespace

Routine SyncControllerZorvaths::PassGate()
{
    co_await Until([] { return RemoteControllerZorvaths::isSetRemote; });
    LogHelper::LogDebug("Pass Race Scene");
    Scenes::Load(GameScene);
}
