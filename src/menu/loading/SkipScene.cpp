/*
 * Waits a second, gathers the active root objects other than its own, switches off their
 * components, destroys them and, a frame later, loads the first scene. Its own object is spared
 * because the routine doing this runs on it.
 */
#include "menu/loading/SkipScene.h"

#include "engine/scene/Scenes.h"

REFLECT(SkipScene)

namespace {

constexpr float SettleSeconds = 1;

} // namespace

void SkipScene::OnStart()
{
    StartRoutine(ClearAndRestart());
}

Routine SkipScene::ClearAndRestart()
{
    co_await Seconds(SettleSeconds);
    Object* own = GetObject();
    while (own->Parent() && own->Parent()->Parent())
        own = own->Parent().Get();
    std::vector<Ref<Object>> doomed;
    for (const Ref<Object>& root : Scenes::Roots())
        if (root && root.Get() != own && root->IsActiveInHierarchy())
            doomed.push_back(root);
    for (const Ref<Object>& object : doomed) {
        // One object that will not let go must not keep the rest.
        try {
            // Components of all gathered objects are switched off before the first is destroyed,
            // hidden children included.
            for (const Ref<Component>& component : object->GetComponentsInChildren<Component>(Hidden::Include))
                if (component)
                    component->SetEnabled(false);
        } catch (const std::exception& error) {
            Log::Warning("Could not quiet {}: {}", object->Name(), error.what());
        }
    }
    for (const Ref<Object>& object : doomed)
        Destroy(object);
    co_await NextFrame();
    Scenes::Load("GameSyncorizeScene");
}
