#pragma once

#include "engine/scene/Component.h"

/// Calls the components' hooks for the engine, each behind its own error boundary.
class Hooks {
public:
    enum class Periodic { PhysicsStep, Frame, LateFrame };
    enum class Touch { Enter, Stay, Exit };

    /// Runs whichever of wake, enable and disable the component's state calls for.
    static void Settle(Component& component);
    static void RunPendingStarts();
    static void Run(Periodic hook);
    static void Decline(Component& component, Periodic hook);
    static void RunDestroy(Component& component);

    /// To every woken component of an active object, enabled or not.
    static void SendContact(Object& object, Touch touch, const Contact& contact);
    static void SendTrigger(Object& object, Touch touch, Collider& other);
    /// To every active component.
    static void SendFocus(bool hasFocus);
    static void SendQuit();

private:
    static void Enlist(Component& component);
};
