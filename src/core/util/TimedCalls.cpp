/*
 * Turns delayed, repeated and by-name calls into routines that run on an owner component. The
 * public functions return without waiting; the waits and the calls happen inside the coroutine
 * bodies, which the owner drives once it has started them.
 */
#include "core/util/TimedCalls.h"

#include "core/util/ActionExtentions.h"

namespace {

Routine EveryFrame(Action callback)
{
    for (;;) {
        co_await NextFrame();
        // Passed without a move, as the same callback is needed again on the next frame.
        ActionExtentions::SafeInvoke(callback);
    }
}

// The parameters are taken by value so that the coroutine keeps its own copies across the wait;
// references to the caller's strings could dangle.
Routine CallHandler(Ref<Component> owner, std::string name, std::string argument, float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    // The lookup comes after the wait, so a wrong name is logged only once the delay has passed.
    const Handler* handler = owner->Reflection().FindHandler(name);
    if (handler && handler->accepts(argument))
        handler->call(*owner, argument);
    else
        Log::Error("{} has no handler {}({})", owner->Reflection().name, name, argument);
}

} // namespace

RoutineHandle MonoBehaviourExtensions::MakeWaitCoroutine(Ref<Component> owner, float seconds, Action callback)
{
    return owner->StartRoutine(_MakeWaitCoroutine(seconds, std::move(callback)));
}

Routine MonoBehaviourExtensions::_MakeWaitCoroutine(float seconds, Action callback)
{
    co_await Seconds(seconds);
    ActionExtentions::SafeInvoke(std::move(callback));
}

RoutineHandle MonoBehaviourExtensions::MakeForStateCoroutine(Ref<Component> owner, Action callback)
{
    return owner->StartRoutine(EveryFrame(std::move(callback)));
}

void ExtensionMethods::InvokeWithParemeterAndDelay(Ref<Component> owner, std::string handlerName, std::string argument,
                                                   float delay)
{
    owner->StartRoutine(CallHandler(owner, std::move(handlerName), std::move(argument), delay));
}
