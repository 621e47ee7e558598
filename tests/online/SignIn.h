/*
 * Logs in with the device's id and waits up to one second until the login controller reports the
 * player as logged in.
 */
#pragma once

#include "online/login/PlayFabLoginController.h"
#include "support/Harness.h"

inline void SignIn()
{
    PlayFabLoginController::Instance()->LoginWithOSDeviceId({}, {});
    ASSERT_TRUE(RunUntil(&PlayFabLoginController::IsPlayfabLogged, 1));
}
