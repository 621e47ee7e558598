/*
 * Starts the dependency check as soon as the component starts and stores the answer in
 * DependencyStatus, which reads Unavailable until the callback has run.
 */
#include "data/remote/FirebaseController.h"

#include "engine/scene/Scenes.h"

REFLECT(FirebaseController)

Ref<FirebaseController> FirebaseController::Instance()
{
    static Ref<FirebaseController> instance;
    return Scenes::FindOnce(instance);
}

void FirebaseController::InitFirebase()
{
    RealtimeDatabase::CheckDependencies(this, [this](int status) { DependencyStatus = status; });
}

void FirebaseController::OnWake()
{
    Scenes::KeepAcrossScenes(*GetObject());
}

void FirebaseController::OnStart()
{
    InitFirebase();
}
