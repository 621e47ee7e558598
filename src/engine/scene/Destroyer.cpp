/*
 * Destruction happens in two stages. Destroy only queues a request with its due time, and EndFrame
 * passes the requests that are due to DestroyNow, which can also be called directly. Remove then
 * runs the hooks, expires what it removes and parks the owning pointers in Remains, which EndFrame
 * empties last.
 */
#include "engine/scene/Destroyer.h"

#include "engine/scene/Hooks.h"

#include <algorithm>

namespace {

struct Sentence {
    Ref<Object> object;
    Ref<Component> component;
    double due;
};

std::vector<Sentence> sentences;

// Never destroyed, like the scenes.
std::vector<std::unique_ptr<Trackable>>& Remains()
{
    static auto* remains = new std::vector<std::unique_ptr<Trackable>>;
    return *remains;
}

double DueIn(float delay)
{
    // Zero is due at any time, so without a delay the next EndFrame acts; a delay of 2 at time 10
    // gives 12.
    return delay > 0 ? Time::PreciseNow() + delay : 0;
}

} // namespace

void Destroy(Ref<Object> object, float delay)
{
    sentences.push_back({object, nullptr, DueIn(delay)});
}

void Destroy(Ref<Component> component, float delay)
{
    sentences.push_back({nullptr, component, DueIn(delay)});
}

void DestroyNow(Ref<Object> object)
{
    if (object)
        Destroyer::Remove(*object);
}

void DestroyNow(Ref<Component> component)
{
    if (component)
        Destroyer::Remove(*component);
}

void Destroyer::Remove(Object& object)
{
    // A hook may destroy its own object again; the second call ends here.
    if (std::exchange(object.isDying, true))
        return;
    object.RefreshActivity();
    RunDestroyHooks(object);
    Expire(object);
    Remains().push_back(object.Detach());
}

void Destroyer::Remove(Component& component)
{
    if (std::exchange(component.dying, true))
        return;
    Hooks::Settle(component);
    Hooks::RunDestroy(component);
    component.Expire();

    auto& siblings = component.object->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    Remains().push_back(std::move(*place));
    siblings.erase(place);
    ++Object::hierarchyVersion;
}

void Destroyer::RunDestroyHooks(Object& object)
{
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Hidden::Include)) {
        // An earlier hook may have removed this component. Setting dying first makes Settle
        // disable a running component and keeps it from waking a sleeping one.
        if (component && !std::exchange(component->dying, true)) {
            Component& dying = *component;
            Hooks::Settle(dying);
            Hooks::RunDestroy(dying);
        }
    }
}

void Destroyer::Expire(Object& object)
{
    object.Expire();
    for (const auto& component : object.components)
        component->Expire();
    for (const auto& child : object.children)
        Expire(*child);
}

void Destroyer::EndFrame()
{
    // A destroy hook may add to the list.
    for (size_t i = 0; i < sentences.size(); ++i) {
        // Copied, since a hook that calls Destroy may move the vector's elements.
        if (const Sentence sentence = sentences[i]; sentence.due <= Time::PreciseNow()) {
            DestroyNow(sentence.object);
            DestroyNow(sentence.component);
        }
    }
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.object && !sentence.component; });
    // The list is swapped out first, so a destructor that adds to Remains writes to a fresh one.
    std::exchange(Remains(), {}).clear();
}
