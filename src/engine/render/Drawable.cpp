/*
 * Keeps the shared list of enabled drawables, each knowing its slot in it, and has the gathered
 * index forgotten whenever that list changes.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawableIndex.h"
#include "engine/render/EnabledList.h"

REFLECT(Drawable)

const std::vector<Drawable*>& Drawable::All()
{
    return EnabledList<Drawable>();
}

bool Drawable::IsVisible() const
{
    if (!IsActiveAndEnabled() || !HasContent())
        return false;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Camera::All(),
                               [&](const Camera* camera) { return camera->Sees(bounds, GetObject()->Layer()); });
}

void Drawable::OnEnable()
{
    slot = All().size();
    EnabledList<Drawable>().push_back(this);
    DrawableIndex::Forget();
}

void Drawable::OnDisable()
{
    auto& all = EnabledList<Drawable>();
    // The last one fills the gap, so removal needs no search but changes the order; if this is the
    // last, both lines change nothing.
    all[slot] = all.back();
    all[slot]->slot = slot;
    all.pop_back();
    DrawableIndex::Forget();
}
