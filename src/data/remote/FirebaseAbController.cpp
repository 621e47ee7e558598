/*
 * Loads remote settings once the database is available and copies the login button choice into its
 * field. InitAbTest starts the routine, which waits for the connection, reads the values and then
 * calls LoadSettings.
 */
#include "data/remote/FirebaseAbController.h"

#include "data/remote/FirebaseController.h"
#include "engine/scene/Scenes.h"

REFLECT(FirebaseAbController,
        FIELDS(tutorialShowMessageBoxValue, intersitialValue, getNameInput, playLoginButton, frameRate))

Ref<FirebaseAbController> FirebaseAbController::Instance()
{
    static Ref<FirebaseAbController> instance;
    return Scenes::FindOnce(instance);
}

void FirebaseAbController::InitAbTest()
{
    StartRoutine(Fetch());
}

void FirebaseAbController::LoadSettings()
{
    // Without this key the field keeps its present value.
    if (const auto value = remoteValues.find("PlayLoginButton"); value != remoteValues.end())
        playLoginButton = value->second;
}

void FirebaseAbController::OnWake()
{
    Scenes::KeepAcrossScenes(*GetObject());
}

Routine FirebaseAbController::Fetch()
{
    // The controller is looked up again on each check, as it may not exist yet.
    co_await Until([] {
        const Ref<FirebaseController> database = FirebaseController::Instance();
        return database && database->DependencyStatus == RealtimeDatabase::Available;
    });
    // Set before the read, so a remote value under the same key replaces it.
    remoteValues["TutorialMessageBoxShow"] = "Yes";

    const auto fetch = RealtimeDatabase::Read("RemoteConfig");
    co_await Until([&] { return fetch->done; });
    // A read without children ends here, leaving the fields unchanged.
    if (!fetch->children)
        co_return;
    for (const auto& [key, value] : *fetch->children)
        remoteValues[key] = value;
    LoadSettings();
}
