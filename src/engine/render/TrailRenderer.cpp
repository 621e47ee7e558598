/*
 * Keeps a queue of timed positions behind each enabled trail and turns it into ribbons. AdvanceAll
 * drops expired points and lays new ones, and Submit only reads the queue, splitting it wherever a
 * point is marked as starting a stretch.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/EnabledList.h"
#include "engine/render/RenderMath.h"
#include "engine/scene/FrameLoop.h"

REFLECT(TrailRenderer,
        FIELDS(time, emitting, minVertexDistance, width, widthOverLife, color, colorOverLife, look, additive, flat),
        HANDLERS(Clear))

const FrameSystem TrailRenderer::system{Phase::Effects, &TrailRenderer::AdvanceAll};

void TrailRenderer::AdvanceAll()
{
    for (TrailRenderer* trail : EnabledList<TrailRenderer>())
        trail->Advance();
}

void TrailRenderer::OnEnable()
{
    Drawable::OnEnable();
    EnabledList<TrailRenderer>().push_back(this);
}

void TrailRenderer::OnDisable()
{
    Drawable::OnDisable();
    std::erase(EnabledList<TrailRenderer>(), this);
    // Without points the next Advance starts a new stretch, even though wasEmitting may still be
    // true.
    Clear();
}

void TrailRenderer::Advance()
{
    const double now = Time::PreciseNow();
    // A point stays until its successor has expired too, so that the tail fades rather than snaps.
    while (!points.empty() && points[points.size() > 1 && !points[1].startsStretch ? 1 : 0].time < now - time)
        points.pop_front();

    // Exchanged before the early return, so that a pause is remembered and the first point after
    // it starts a stretch.
    const bool continues = std::exchange(wasEmitting, emitting) && !points.empty();
    if (!emitting)
        return;
    // The last point is the head, which follows the object until it is far enough from the one before.
    const bool headIsLoose =
        continues && points.size() > 1 && !points.back().startsStretch &&
        glm::distance(points.back().position, points[points.size() - 2].position) < minVertexDistance;
    // With a minimum of 0.5, a head 0.3 from its neighbour is replaced; one at 0.6 stays, and a
    // new head follows it.
    if (headIsLoose)
        points.pop_back();
    points.push_back({Position(), now, !continues});
}

Bounds TrailRenderer::WorldBounds() const
{
    Bounds bounds{Position(), Position()};
    for (const Point& point : points)
        bounds = Including(bounds, point.position);
    return Padded(bounds, width * 2);
}

void TrailRenderer::Submit(DrawList& list) const
{
    static std::vector<EffectBatch::RibbonPoint> ribbon;
    // Needs at least one point, which HasContent reports.
    list.effects.Begin({look, additive}, points.front().position);
    for (size_t i = 0; i < points.size(); ++i) {
        // Subtracted as doubles, and only the small age is narrowed to float.
        const float life = Math::InverseLerp(0, time, float(Time::PreciseNow() - points[i].time));
        const float widening = widthOverLife.Keys().empty() ? 1 : widthOverLife.Evaluate(life);
        ribbon.push_back({points[i].position, width * widening, color * GradientAt(colorOverLife, life)});
        // The last point always ends a ribbon, so the shared buffer is left empty for the next
        // call.
        if (i + 1 == points.size() || points[i + 1].startsStretch) {
            list.effects.AddRibbon(ribbon, flat);
            ribbon.clear();
        }
    }
}
