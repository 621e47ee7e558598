/*
 * Lists the enabled skylines in the order of their enabling, so disabling the last one brings back
 * the one enabled before it.
 */
#include "engine/render/Skyline.h"

#include "engine/render/EnabledList.h"
#include "engine/render/Sprite.h"

REFLECT(Skyline, FIELDS(picture))

const Sprite* Skyline::Shown()
{
    const auto& skylines = EnabledList<Skyline>();
    return skylines.empty() ? nullptr : skylines.back()->picture.get();
}

void Skyline::OnEnable()
{
    EnabledList<Skyline>().push_back(this);
}

void Skyline::OnDisable()
{
    std::erase(EnabledList<Skyline>(), this);
}
