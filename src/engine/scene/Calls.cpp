/*
 * Runs calls authored in markup, finding the component by type name and its handler by method name
 * at each invocation.
 */
#include "engine/scene/Calls.h"

void Calls::Invoke(std::string_view value) const
{
    // Walks a copy, so a handler may change the list meanwhile.
    for (const Call& call : std::vector(list)) {
        if (!call.target)
            continue;
        // An authored argument wins even when it is empty.
        const std::string_view argument = call.argument ? *call.argument : value;
        Guarded(call.type + "." + call.method, [&] {
            if (call.type == "Object")
                call.target->SetActive(argument == "true");
            else if (Component* component = FindComponentNamed(*call.target, call.type))
                component->Reflection().FindHandler(call.method)->call(*component, argument);
        });
    }
}

Component* FindComponentNamed(const Object& object, std::string_view typeName)
{
    if (const ComponentType* type = ComponentType::Named(typeName))
        for (const auto& component : object.ComponentList())
            if (component->Reflection().IsA(*type))
                return component.get();
    return nullptr;
}
