#pragma once

#include "engine/scene/Component.h"
#include "services/database/RealtimeDatabase.h"

/// Checks once whether the realtime database can be used. It outlives scenes.
class FirebaseController : public Component {
    COMPONENT(FirebaseController, Component)

public:
    /// Polled by whoever waits for the database; unavailable until the check has answered.
    int DependencyStatus = RealtimeDatabase::Unavailable;

    /// Empty when no scene has placed one.
    static Ref<FirebaseController> Instance();
    void InitFirebase();

private:
    void OnWake() override;
    void OnStart() override;
};
