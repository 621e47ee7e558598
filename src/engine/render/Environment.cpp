/*
 * Holds the sky's material, loaded when first asked for, and a fog colour that follows it unless
 * one is set.
 */
#include "engine/render/Environment.h"

namespace {

std::shared_ptr<Material> sky;
std::optional<Color> fogColor;

} // namespace

const std::shared_ptr<Material>& Environment::Sky()
{
    if (!sky)
        sky = Assets::Load<Material>("Materials/Sky/Daylight");
    return sky;
}

void Environment::SetSky(std::shared_ptr<Material> material)
{
    // A null material brings the default back at the next Sky().
    sky = std::move(material);
    fogColor.reset();
}

Color Environment::FogColor()
{
    return fogColor ? *fogColor : Sky()->GetColor("_HorizonColor");
}

void Environment::SetFogColor(Color color)
{
    fogColor = color;
}
