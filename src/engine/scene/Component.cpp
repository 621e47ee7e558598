/*
 * Holds the type registry, the root of the reflected types and the component's links to the
 * scheduler. REFLECT registers a function for each type name, and Named calls it on lookup.
 * Searches for handlers and base types climb the baseType chain, which ends at Component.
 */
#include "engine/scene/Component.h"

#include "engine/routine/Scheduler.h"
#include "engine/scene/Hooks.h"

#include <map>

namespace {

auto& Registry()
{
    // Made on first use, because static initialisers in other source files register their types in
    // no fixed order.
    static std::map<std::string_view, const ComponentType& (*)()> registry;
    return registry;
}

Routine Delayed(float delay, Action action)
{
    co_await Seconds(delay);
    action();
}

Routine Repeated(float delay, float interval, Action action)
{
    // Counted from the first call, so that frames of uneven length do not add up to a drift.
    for (double due = Time::PreciseNow() + delay;; due += interval) {
        // With a delay of 2 and an interval of 1 at time 10, calls are due at 12, 13 and 14. If
        // the first comes at 12.03, the next wait is 0.97. A call already overdue still waits for
        // the next frame.
        co_await Seconds(float(due - Time::PreciseNow()));
        action();
    }
}

} // namespace

const ComponentType& Component::StaticReflection()
{
    static const ComponentType type = [] {
        ComponentType root;
        root.name = "Component";
        root.fields = {FIVELANE_FIELD(enabled)};
        // Reachable from every component type, since FindHandler falls back to the base.
        root.handlers = HANDLERS(SetEnabled);
        root.recordOf = [](Component* component) -> void* { return component; };
        return root;
    }();
    return type;
}

void Component::SetEnabled(bool value)
{
    // Stored before Settle, which is given only the component.
    enabled = value;
    Hooks::Settle(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // When hidden, the routine is destroyed unrun, as a coroutine starts out suspended.
    if (object->IsActiveInHierarchy())
        return Scheduler::Start(*this, routineGeneration, std::move(routine));
    Log::Debug("{} on {} is hidden and starts no routine", Reflection().name, object->Path());
    return {};
}

RoutineHandle Component::CallAfter(float delay, Action action)
{
    // Tied to callGeneration, so StopAllRoutines leaves it alone and CancelCalls ends it.
    return Scheduler::Start(*this, callGeneration, Delayed(delay, std::move(action)));
}

RoutineHandle Component::CallRepeatedly(float delay, float interval, Action action)
{
    return Scheduler::Start(*this, callGeneration, Repeated(delay, interval, std::move(action)));
}

void Component::Report(std::string_view during, const std::exception& error) const
{
    Log::Caught(fmt::format("{} of {} on {}", during, Reflection().name, object->Path()), error);
}

void Component::OnPhysicsStep()
{
    Hooks::Decline(*this, Hooks::Periodic::PhysicsStep);
}

void Component::OnFrame()
{
    Hooks::Decline(*this, Hooks::Periodic::Frame);
}

void Component::OnLateFrame()
{
    Hooks::Decline(*this, Hooks::Periodic::LateFrame);
}

const ComponentType* ComponentType::Named(std::string_view name)
{
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second();
}

bool ComponentType::Register(std::string_view name, const ComponentType& (*type)())
{
    // The first registration of a name stays; a duplicate returns false.
    return Registry().emplace(name, type).second;
}

bool ComponentType::IsA(const ComponentType& other) const
{
    // Comparing addresses is enough, as each type has a single static description.
    return this == &other || (baseType && baseType->IsA(other));
}

const Handler* ComponentType::FindHandler(std::string_view handlerName) const
{
    // Own handlers come first, so a subclass's handler hides a base's of the same name.
    for (const Handler& handler : handlers)
        if (handler.name == handlerName)
            return &handler;
    return baseType ? baseType->FindHandler(handlerName) : nullptr;
}

void ComponentType::Add(const FieldList& list)
{
    // Copied, so that the group's optional flag can be set on each field.
    for (Field field : list.fields) {
        field.optional = list.optional;
        fields.push_back(field);
    }
}
