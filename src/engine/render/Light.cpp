/*
 * Keeps the enabled lights in one list, in the order they were enabled, for others to search.
 */
#include "engine/render/Light.h"

#include "engine/render/EnabledList.h"

REFLECT(Light, FIELDS(type, color, intensity, range, spotAngle))

const std::vector<Light*>& Light::All()
{
    return EnabledList<Light>();
}

void Light::OnEnable()
{
    EnabledList<Light>().push_back(this);
}

void Light::OnDisable()
{
    std::erase(EnabledList<Light>(), this);
}
