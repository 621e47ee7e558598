/*
 * Builds on ScrollView so that content always heads for one panel. Drags, the wheel and GoToPanel
 * only choose `selected`; Coast then eases the content towards that panel's RestPosition in the
 * frames when no finger holds it. Arrange places the panels and runs again when their number or
 * any rectangle's size changes. Rest and edge positions are anchored positions of the content.
 */
#include "engine/ui/ScrollSnap.h"

REFLECT(ScrollSnap, FIELDS(spacing, startingPanel, keepEndsInside),
        HANDLERS(GoToPanel, GoToNextPanel, GoToPreviousPanel))

namespace {

/// How quickly it closes on its panel, per second.
constexpr float SnapRate = 12;
// Closer than this it jumps to the exact place, which easing alone would only approach.
constexpr float RestingDistance = 0.5f;
/// A flick lands where its speed would carry the content in this time; a brisk one moves at least one panel.
constexpr float FlickSeconds = 0.15f;
constexpr float BriskSpeed = 500;

} // namespace

ScrollSnap::ScrollSnap()
{
    horizontal = true;
    vertical = false;
}

int ScrollSnap::NumberOfPanels() const
{
    return Content()->GetObject()->ChildCount();
}

Ref<Object> ScrollSnap::Panel(int index) const
{
    return index >= 0 && index < NumberOfPanels() ? Content()->GetObject()->Child(index) : nullptr;
}

void ScrollSnap::GoToPanel(int index)
{
    // Keeps OnStart from putting `startingPanel` over a choice made earlier.
    wasSent = true;
    selected = Clamped(index);
    OnPanelSelected.SafeInvoke(selected);
}

Ref<Object> ScrollSnap::Add(Ref<Object> original, int index)
{
    const Ref<Object> panel = Instantiate(std::move(original), Content()->GetObject());
    panel->SetSiblingIndex(index);
    // Done at once, because Coast does not run while a finger holds the content.
    Arrange();
    return panel;
}

void ScrollSnap::Remove(int index)
{
    DestroyNow(Panel(index));
    Arrange();
}

void ScrollSnap::OnEndDrag(const PointerEvent& event)
{
    // Later panels come into view as a row moves left or a column moves up, hence the signs.
    const float forwardSpeed = vertical ? Velocity().y : -Velocity().x;
    // Worked out before the base class ends the drag, as that clears the velocity when inertia is
    // off. At -400 a second the content is taken to land 60 units further left.
    int target = NearestTo(Content()->AnchoredPosition() + Velocity() * FlickSeconds);
    if (target == selected && std::abs(forwardSpeed) > BriskSpeed)
        target += int(Math::Sign(forwardSpeed));
    ScrollView::OnEndDrag(event);
    StopMovement();
    GoToPanel(target);
}

void ScrollSnap::OnScroll(const PointerEvent& event)
{
    // The amount scrolled does not count, only its direction: a y of -3 gives +1, the next panel.
    GoToPanel(selected + int(Math::Sign(event.scroll.x - event.scroll.y)));
}

void ScrollSnap::OnStart()
{
    if (!wasSent)
        selected = startingPanel;
    Arrange();
    MoveContent(RestPosition(selected));
    // Set here so that the opening position is not announced as a change of centred panel.
    centered = selected;
}

Rect ScrollSnap::Limits() const
{
    // Later panels rest at a lower x in a row but a higher y in a column, so the ends are sorted
    // by component.
    const Vec2 first = RestPosition(0);
    const Vec2 last = RestPosition(NumberOfPanels() - 1);
    return {glm::min(first, last), glm::max(first, last)};
}

void ScrollSnap::Coast(float seconds)
{
    // The size version is shared by all rectangles, so a change elsewhere also leads here;
    // PlaceAt's tolerance lets the repeated layout settle.
    if (arrangedCount != NumberOfPanels() || arrangedSizes != RectLayout::SizeVersion())
        Arrange();
    const Vec2 rest = RestPosition(selected);
    const Vec2 at = Content()->AnchoredPosition();
    // At 60 frames a second this covers a fifth of the remaining distance each frame.
    MoveContent(glm::distance(at, rest) < RestingDistance ? rest : Math::Lerp(at, rest, SnapRate * seconds));
    // At rest the answer is `selected` itself: with `keepEndsInside` several panels can share a
    // rest position, and NearestTo would name the first of them.
    if (const int nearest = at == rest ? selected : NearestTo(at); nearest != centered)
        OnPanelCentered.SafeInvoke(nearest, std::exchange(centered, nearest));
}

// The first panel lies at the content's origin, and the rest follow it.
void ScrollSnap::Arrange()
{
    const Vec2 forward = vertical ? Vec2{0, -1} : Vec2{1, 0};
    float edge = 0;
    for (int index = 0; index < NumberOfPanels(); ++index) {
        RectLayout& rect = *RectOf(Panel(index));
        const float length = std::abs(glm::dot(rect.Size(), forward));
        // Panels 100 long with a spacing of 16 get their middles at 0, 116 and 232.
        const float middle = index == 0 ? 0 : edge + spacing + length / 2;
        rect.PlaceAt({forward * middle - rect.Size() / 2.0f, forward * middle + rect.Size() / 2.0f});
        edge = middle + length / 2;
    }
    arrangedCount = NumberOfPanels();
    // Read after the placing, which may itself raise the version and would otherwise cause another
    // round.
    arrangedSizes = RectLayout::SizeVersion();
    selected = Clamped(selected);
}

int ScrollSnap::Clamped(int index) const
{
    // With no panels the inner result is -1, which the outer one lifts to 0.
    return std::max(0, std::min(index, NumberOfPanels() - 1));
}

Vec2 ScrollSnap::RestPosition(int index) const
{
    const RectLayout& row = *Content();
    // The part of the local position that does not depend on where the content has been scrolled
    // to.
    const Vec2 anchorPoint = Vec2{row.GetObject()->LocalPosition()} - row.AnchoredPosition();
    const Ref<Object> panel = Panel(index);
    const Vec2 middle = panel ? Vec2{panel->LocalPosition()} + RectOf(panel)->LocalRect().Center() : Vec2{};
    Vec2 rest = ViewportRect().Center() - middle - anchorPoint;
    if (keepEndsInside && NumberOfPanels() > 0) {
        // The first panel's leading edge and the last one's trailing edge bound it, once the row outgrows the view.
        const Vec2 first = EdgePosition(0, -1);
        const Vec2 last = EdgePosition(NumberOfPanels() - 1, 1);
        const int axis = vertical ? 1 : 0;
        const float forward = vertical ? -1.0f : 1.0f;
        const float start = first[axis] * forward;
        const float end = last[axis] * forward;
        // Multiplying by `forward` lets a column be treated like a row, with `start` the upper
        // bound. In a view 300 wide, five panels of 100 spaced by 16 give start -100 and end -364
        // (anchor point 0, view centred on 0): the first panel rests at -100 instead of 0, the
        // middle one stays at -232.
        rest[axis] = forward * (end < start ? std::clamp(rest[axis] * forward, end, start) : start);
    }
    // Across its direction the content keeps its present place.
    return vertical ? Vec2{row.AnchoredPosition().x, rest.y} : Vec2{rest.x, row.AnchoredPosition().y};
}

Vec2 ScrollSnap::EdgePosition(int index, float side) const
{
    const RectLayout& row = *Content();
    const Vec2 anchorPoint = Vec2{row.GetObject()->LocalPosition()} - row.AnchoredPosition();
    const Ref<Object> panel = Panel(index);
    const Rect rect = RectOf(panel)->LocalRect();
    const Vec2 at{panel->LocalPosition()};
    const Rect view = ViewportRect();
    // Along a column the leading side is the top.
    const bool low = vertical ? side > 0 : side < 0;
    return low ? view.min - (at + rect.min) - anchorPoint : view.max - (at + rect.max) - anchorPoint;
}

int ScrollSnap::NextOutOfView(int step) const
{
    constexpr float Slack = 0.5f;
    const int axis = vertical ? 1 : 0;
    // Taken from the goal, not the present position, so that presses during a movement keep
    // advancing.
    const float shown = RestPosition(selected)[axis];
    for (int index = selected + step; index >= 0 && index < NumberOfPanels(); index += step) {
        // Where the content may stand with the whole panel in view.
        const float one = EdgePosition(index, -1)[axis];
        const float other = EdgePosition(index, 1)[axis];
        if (shown < std::min(one, other) - Slack || shown > std::max(one, other) + Slack)
            return index;
    }
    // Nothing is hidden on that side, so it is the plain neighbour, which GoToPanel clamps.
    return selected + step;
}

int ScrollSnap::NearestTo(Vec2 position) const
{
    int nearest = 0;
    // The strict comparison gives a tie to the lower index.
    for (int index = 1; index < NumberOfPanels(); ++index)
        if (glm::distance(RestPosition(index), position) < glm::distance(RestPosition(nearest), position))
            nearest = index;
    return nearest;
}
