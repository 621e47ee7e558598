#pragma once

#include "engine/scene/Component.h"

// Each runs as a routine of `owner`: in game time, and only until the owner is hidden or destroyed.

namespace MonoBehaviourExtensions {

RoutineHandle MakeWaitCoroutine(Ref<Component> owner, float seconds, Action callback);
/// The same wait, not yet started.
Routine _MakeWaitCoroutine(float seconds, Action callback);
/// Calls once a frame, from the next frame until it is stopped.
RoutineHandle MakeForStateCoroutine(Ref<Component> owner, Action callback);

} // namespace MonoBehaviourExtensions

namespace ExtensionMethods {

/// Calls one of the owner's HANDLERS, at once when there is no delay.
void InvokeWithParemeterAndDelay(Ref<Component> owner, std::string handlerName, std::string argument, float delay);

} // namespace ExtensionMethods
