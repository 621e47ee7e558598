/*
 * Keeps each loaded scene as a holder object in a list, with one more holder for what outlives
 * scenes, and feeds the list from a queue of loads. Load and LoadAsync queue a request,
 * AdvanceLoads moves the oldest one on, and LoadNow builds the markup and replaces or adds scenes.
 * Searches and UnloadAll go through Holders, which leaves out the template holder, so templates
 * are neither found nor unloaded there.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Markup.h"

#include <algorithm>

namespace {

constexpr float HeldProgress = 0.9f;
constexpr float ProgressPerFrame = 0.3f;

struct PendingLoad {
    std::string name;
    LoadMode mode;
    std::shared_ptr<SceneLoad> status;
};

struct State {
    /// The active scene first.
    std::vector<std::unique_ptr<Object>> scenes;
    std::unique_ptr<Object> kept;
    std::vector<std::string> buildList;
    // Oldest first. Only the front entry moves, so a load whose activation is held also holds up
    // those behind it.
    std::vector<PendingLoad> pending;
};

// Never destroyed: objects end through UnloadAll, with their hooks, or not at all.
State& Loaded()
{
    static auto* state = new State;
    return *state;
}

void Empty(Object& holder)
{
    // The whole scene is disabled before any of it is destroyed, so disable hooks still find their neighbours.
    holder.SetActive(false);
    while (holder.ChildCount() > 0)
        DestroyNow(holder.Child(0));
}

template <class Test>
void CollectActive(const Object& parent, Test test, std::vector<Ref<Object>>& found)
{
    for (const auto& child : parent.ChildList()) {
        if (!child->IsActiveSelf())
            continue;
        if (test(*child))
            found.emplace_back(child.get());
        CollectActive(*child, test, found);
    }
}

} // namespace

void Scenes::SetBuildList(std::vector<std::string> names)
{
    Loaded().buildList = std::move(names);
}

const std::string& Scenes::NameOf(int buildIndex)
{
    // A negative index turns into a huge size_t, so at() throws std::out_of_range for it as for
    // one past the end.
    return Loaded().buildList.at(size_t(buildIndex));
}

void Scenes::Load(std::string name, LoadMode mode)
{
    // Starting at the held value skips the stepped progress, so the load runs once AdvanceLoads
    // finds it at the front.
    LoadAsync(std::move(name), mode)->progress = HeldProgress;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, LoadMode mode)
{
    Loaded().pending.push_back({std::move(name), mode, std::make_shared<SceneLoad>()});
    return Loaded().pending.back().status;
}

void Scenes::AdvanceLoads()
{
    auto& pending = Loaded().pending;
    if (pending.empty())
        return;
    // A copy, because the entry is erased before the load runs, and hooks may queue further loads
    // meanwhile.
    const PendingLoad load = pending.front();
    if (load.status->progress < HeldProgress) {
        // From 0 the progress goes to 0.3, 0.6 and 0.9 in three calls, and the fourth call loads.
        load.status->progress = std::min(load.status->progress + ProgressPerFrame, HeldProgress);
    } else if (load.status->allowActivation) {
        pending.erase(pending.begin());
        Guarded("loading a scene", [&] { LoadNow(load.name, load.mode); });
        load.status->progress = 1;
        load.status->isDone = true;
    }
}

void Scenes::LoadNow(const std::string& name, LoadMode mode)
{
    // Built under an inactive holder and before the old scenes are touched, so a throw here costs
    // only the new holder.
    std::unique_ptr<Object> holder = MakeHolder(name, false);
    Markup::BuildScene("Scenes/" + name, *holder);

    auto& scenes = Loaded().scenes;
    if (mode == LoadMode::Single) {
        for (size_t i = scenes.size(); i-- > 0;)
            Empty(*scenes[i]);
        scenes.clear();
    }
    // The holder joins the list before it is activated, so hooks that run on waking can already
    // find the scene's objects. An added scene goes to the back, which leaves the active one in
    // front.
    scenes.emplace_back(std::move(holder))->SetActive(true);
    OnLoaded.SafeInvoke(name);
}

void Scenes::UnloadAll()
{
    for (Object* holder : Holders())
        Empty(*holder);
    Loaded().scenes.clear();
    Loaded().kept.reset();
    Loaded().pending.clear();
}

const std::string& Scenes::ActiveName()
{
    return ActiveHolder().Name();
}

int Scenes::ActiveIndex()
{
    const auto& names = Loaded().buildList;
    // A name that is listed twice gives its first index.
    const auto found = std::ranges::find(names, ActiveName());
    return found == names.end() ? -1 : int(found - names.begin());
}

void Scenes::KeepAcrossScenes(Object& object)
{
    auto& kept = Loaded().kept;
    if (!kept)
        kept = MakeHolder("Kept", true);
    object.Root()->SetParent(kept.get(), false);
}

std::vector<Ref<Object>> Scenes::Roots()
{
    std::vector<Ref<Object>> roots;
    for (const Object* holder : Holders())
        std::ranges::move(holder->Children(), std::back_inserter(roots));
    return roots;
}

Ref<Object> Scenes::FindObject(std::string_view name)
{
    std::vector<Ref<Object>> found;
    for (const Object* holder : Holders())
        CollectActive(
            *holder, [&](const Object& object) { return object.Name() == name; }, found);
    // Holders lists the kept objects before the scenes, and a parent is collected before its
    // children, so that order decides between equal names.
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> Scenes::FindTagged(std::string_view tag)
{
    std::vector<Ref<Object>> found;
    for (const Object* holder : Holders())
        CollectActive(
            *holder, [&](const Object& object) { return object.Tag() == tag; }, found);
    return found;
}

Object& Scenes::ActiveHolder()
{
    auto& scenes = Loaded().scenes;
    if (scenes.empty())
        scenes.push_back(MakeHolder("", true));
    return *scenes.front();
}

Object& Scenes::TemplateHolder()
{
    static Object* holder = MakeHolder("Templates", false).release();
    return *holder;
}

std::unique_ptr<Object> Scenes::MakeHolder(std::string name, bool active)
{
    std::unique_ptr<Object> holder(new Object(std::move(name)));
    holder->isHolder = true;
    holder->activeSelf = holder->activeInHierarchy = active;
    return holder;
}

std::vector<Object*> Scenes::Holders()
{
    std::vector<Object*> holders;
    if (Loaded().kept)
        holders.push_back(Loaded().kept.get());
    for (const auto& scene : Loaded().scenes)
        holders.push_back(scene.get());
    return holders;
}
