/*
 * Keeps each component's hooks in step with its state. Settle wakes a component once, then
 * compares whether it should run with whether it is running, and sends enable or disable on a
 * change. Enabling goes through Enlist, which queues the start hook and enters the component in
 * the periodic lists that Run walks. Touches, focus and quit go instead to components collected at
 * the moment of sending.
 */
#include "engine/scene/Hooks.h"

#include "engine/scene/Scenes.h"

#include <algorithm>

namespace {

constexpr int PeriodicHookCount = 3;

struct HookList {
    std::vector<Ref<Component>> components;
    bool needsSorting = false;
};

HookList periodicLists[PeriodicHookCount];
std::vector<Ref<Component>> pendingStarts;

void SortByOrder(std::vector<Ref<Component>>& components)
{
    // Dead entries go first, because the sort key dereferences each one. The sort is stable, so
    // components of equal order keep the order in which they were listed.
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    std::ranges::stable_sort(components, {}, [](const Ref<Component>& c) { return c->Reflection().order; });
}

template <class Hook>
void Call(Component& component, std::string_view name, Hook hook)
{
    try {
        std::invoke(hook, component);
    } catch (const std::exception& error) {
        component.Report(name, error);
    }
}

/// A lasting touch is sent again at every physics step, so the lists that the components are copied into are kept: one
/// for each depth of a touch sent from inside another.
std::vector<std::vector<Ref<Component>>> broadcastLists;
size_t broadcastDepth = 0;

template <class Hook>
void Broadcast(Object& object, std::string_view name, Hook hook)
{
    // A touch from outside any broadcast uses list 0; one sent from inside its hooks uses list 1,
    // so the outer loop's entries stay untouched.
    const size_t depth = broadcastDepth++;
    if (depth == broadcastLists.size())
        broadcastLists.emplace_back();
    // Copied first, since a hook may add or remove components.
    for (const auto& component : object.ComponentList())
        broadcastLists[depth].emplace_back(component.get(), *component);
    // Indexed, since a touch sent from a hook may add a deeper list and move this one.
    for (size_t i = 0; i < broadcastLists[depth].size(); ++i) {
        const Ref<Component> component = broadcastLists[depth][i];
        // Checked before each call, since an earlier hook may have destroyed the component or
        // switched the object off.
        if (component && component->HasWoken() && object.IsActiveInHierarchy())
            Call(*component, name, hook);
    }
    broadcastLists[depth].clear();
    --broadcastDepth;
}

template <class Hook>
void BroadcastToAll(std::string_view name, Hook hook)
{
    for (const Ref<Component>& component : Scenes::FindAll<Component>())
        if (component && component->IsActiveAndEnabled())
            Call(*component, name, hook);
}

} // namespace

void Hooks::Settle(Component& component)
{
    // While the wake hook runs, a nested call does nothing; the outer call picks up what the hook
    // changed when it works out shouldRun.
    if (component.waking)
        return;
    if (!component.woken && !component.dying && component.object->IsActiveInHierarchy()) {
        component.woken = component.waking = true;
        Call(component, "wake", &Component::OnWake);
        component.waking = false;
    }

    const bool shouldRun = component.enabled && !component.dying && component.object->IsActiveInHierarchy();
    if (shouldRun == component.running)
        return;
    // Set before the hook, so that a Settle from inside it compares with the new state.
    component.running = shouldRun;
    if (shouldRun) {
        Enlist(component);
        Call(component, "enable", &Component::OnEnable);
    } else {
        Call(component, "disable", &Component::OnDisable);
    }
}

void Hooks::Enlist(Component& component)
{
    // Enabling twice before the first start leaves two entries; RunPendingStarts skips the second
    // because started is set by then.
    if (!component.started)
        pendingStarts.emplace_back(&component);
    for (int hook = 0; hook < PeriodicHookCount; ++hook) {
        // Adds only missing entries: wanted 111 and listed 010 in binary add hooks 0 and 2. The
        // listed bit lasts until Run drops the entry, so a disable and enable in between makes no
        // duplicate.
        if ((component.wantedHooks & ~component.listedHooks) >> hook & 1) {
            component.listedHooks |= 1 << hook;
            periodicLists[hook].components.emplace_back(&component);
            periodicLists[hook].needsSorting = true;
        }
    }
}

void Hooks::RunPendingStarts()
{
    // A start hook may enable further components, so batches are taken until none is left. A
    // component that is not running is dropped here, and Enlist queues it again when it is next
    // enabled.
    while (!pendingStarts.empty()) {
        auto batch = std::exchange(pendingStarts, {});
        SortByOrder(batch);
        for (const Ref<Component>& component : batch) {
            if (component && component->running && !component->started) {
                component->started = true;
                Call(*component, "start", &Component::OnStart);
            }
        }
    }
}

void Hooks::Run(Periodic hook)
{
    static constexpr void (Component::*Methods[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                       &Component::OnLateFrame};
    static constexpr std::string_view Names[] = {"physics step", "frame", "late frame"};
    const int index = int(hook);
    const int bit = 1 << index;
    HookList& list = periodicLists[index];

    RunPendingStarts();
    std::erase_if(list.components, [bit](const Ref<Component>& entry) {
        Component* component = entry.Get();
        const bool stays = component && component->running && (component->wantedHooks & bit);
        // Clearing the bit lets Enlist add the component again later.
        if (component && !stays)
            component->listedHooks &= ~bit;
        return !stays;
    });
    if (std::exchange(list.needsSorting, false))
        SortByOrder(list.components);

    // The count is fixed beforehand, so a component that a hook enlists waits for the next run.
    // Indexing stays valid when the list grows.
    for (size_t i = 0, count = list.components.size(); i < count; ++i)
        if (Component* component = list.components[i].Get(); component && component->running)
            Call(*component, Names[index], Methods[index]);
}

void Hooks::Decline(Component& component, Periodic hook)
{
    // The entry itself stays in the list until the next Run of that hook drops it.
    component.wantedHooks &= ~(1 << int(hook));
}

void Hooks::RunDestroy(Component& component)
{
    if (component.woken)
        Call(component, "destroy", &Component::OnDestroy);
}

void Hooks::SendContact(Object& object, Touch touch, const Contact& contact)
{
    static constexpr void (Component::*Methods[])(const Contact&) = {
        &Component::OnContactEnter, &Component::OnContactStay, &Component::OnContactExit};
    Broadcast(object, "contact", [&](Component& component) { (component.*Methods[int(touch)])(contact); });
}

void Hooks::SendTrigger(Object& object, Touch touch, Collider& other)
{
    static constexpr void (Component::*Methods[])(Collider&) = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                                &Component::OnTriggerExit};
    Broadcast(object, "trigger", [&](Component& component) { (component.*Methods[int(touch)])(other); });
}

void Hooks::SendFocus(bool hasFocus)
{
    BroadcastToAll("focus", [hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void Hooks::SendQuit()
{
    BroadcastToAll("quit", &Component::OnQuit);
}
