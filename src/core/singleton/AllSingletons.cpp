/*
 * Gathers objects as they are added and destroys them together on request.
 */
#include "core/singleton/AllSingletons.h"

#include "engine/scene/Object.h"

void AllSingletons::Add(Ref<Object> object)
{
    objects.push_back(std::move(object));
}

void AllSingletons::DestroyAllSingleton()
{
    for (const Ref<Object>& object : objects)
        Destroy(object);
}
