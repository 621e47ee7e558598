#pragma once

#include "core/singleton/Singleton.h"

/// Decides whether this run records the player's session: only until the first league race is finished.
class SmartLookStarter : public Singleton<SmartLookStarter> {
    COMPONENT(SmartLookStarter, Singleton<SmartLookStarter>)

public:
    static constexpr char key[] = "SmartLookRecord";

    /// Kept on this device only: never mirrored to the backend.
    static bool IsSmartLookRecorded();
    static void SetIsSmartLookRecorded(bool value);

    void StopRecording() {}

    /// A recording was started in this run.
    bool isStarted = false;
    /// The recording service's key; a deployment setting.
    std::string apiKey;

    SmartLookStarter() { dontDestroyOnLoad = true; }

private:
    void AwakeSingleton() override {}
    void OnStart() override;
};
