/*
 * Maps points between an object's flat plane and the screen, dividing by w so that perspective
 * holds. Callers must handle an empty result.
 */
#include "engine/ui/ScreenPlane.h"

#include "engine/render/Display.h"

std::optional<Vec2> ScreenPlane::ToScreen(Vec2 local) const
{
    const Vec4 clip = ToClip(local);
    if (!(clip.w > 0))
        return std::nullopt;
    // From -1..1 to 0..1 to display units: 0.5 on a display 1000 wide gives 750.
    return (Vec2{clip} / clip.w + 1.0f) * 0.5f * Display::Size();
}

std::optional<Rect> ScreenPlane::ToScreen(Rect local) const
{
    // Inside out, so that the first corner sets both ends.
    Rect box{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Vec2& corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const auto point = ToScreen(corner);
        if (!point)
            return std::nullopt;
        box = {glm::min(box.min, *point), glm::max(box.max, *point)};
    }
    return box;
}

std::optional<Vec2> ScreenPlane::ToLocal(Vec2 screen) const
{
    // With z = 0 and depth not needed, the third row and column drop out, which leaves a matrix
    // that can be inverted.
    const auto column = [this](int index) { return glm::dvec3{toClip[index].x, toClip[index].y, toClip[index].w}; };
    const glm::dmat3 homography{column(0), column(1), column(3)};
    if (glm::determinant(homography) == 0)
        return std::nullopt;
    const glm::dvec3 local = glm::inverse(homography) * glm::dvec3{screen / Display::Size() * 2.0f - 1.0f, 1};
    // This is 1 / w, so it is positive only in front of the camera.
    if (!(local.z > 0))
        return std::nullopt;
    return Vec2{glm::dvec2{local} / local.z};
}

Rect Overlap(Rect a, Rect b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(Rect rect)
{
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}
