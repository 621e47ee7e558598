/*
 * Moves content by drag, wheel and coasting. While a finger holds it, OnDrag sets the position and
 * OnLateFrame measures the speed; after release OnLateFrame hands over to Coast, which starts from
 * that speed. Movements go through MoveContent, which leaves out closed axes and tells the
 * listeners. Limits and Coast are the points where a derived view changes the behaviour.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/UiQuery.h"

REFLECT(ScrollView, FIELDS(content, horizontal, vertical, inertia, elastic))

namespace {

/// The share of its speed that coasting content keeps after a second.
constexpr float SpeedKept = 0.135f;
constexpr float RestingSpeed = 2;
constexpr float RestingDistance = 0.1f;
constexpr float SpringSeconds = 0.1f;
/// How much of a pull past the end moves the content.
constexpr float PullShare = 0.35f;
/// How quickly the measured speed follows the finger's, per second.
constexpr float SpeedResponse = 20;
constexpr float UnitsPerNotch = 120;

Vec2 Within(Rect limits, Vec2 position)
{
    return glm::clamp(position, limits.min, limits.max);
}

} // namespace

Vec2 ScrollView::NormalizedPosition() const
{
    const Rect limits = Limits();
    const Vec2 at = Content()->AnchoredPosition();
    // The content stands at its highest x when its left end shows and at its lowest y when its top
    // shows, so x runs backwards and y is taken from 1.
    return {Math::InverseLerp(limits.max.x, limits.min.x, at.x),
            1 - Math::InverseLerp(limits.min.y, limits.max.y, at.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 value)
{
    const Rect limits = Limits();
    StopMovement();
    MoveContent(limits.max - limits.Size() * glm::clamp(value, 0.0f, 1.0f));
}

bool ScrollView::WantsDrag(const PointerEvent& event) const
{
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // The larger movement decides: a vertical view refuses a drag of (30, 10). A drag already
    // under way also refuses another.
    return !isDragging && (moved.x > moved.y ? horizontal : vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    isDragging = true;
    StopMovement();
    lastPosition = Content()->AnchoredPosition();
    // Measured from where the finger was before this event's movement, so that the first OnDrag
    // makes up for it.
    grip = lastPosition - InViewport(event.position - event.delta);
    OnDragBegan.SafeInvoke();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    // OnDisable can end a drag while the finger is still down.
    if (!isDragging)
        return;
    const Vec2 wanted = InViewport(event.position) + grip;
    const Vec2 allowed = Within(Limits(), wanted);
    // A finger 100 units past the end pulls elastic content 35 units past it.
    MoveContent(allowed + (wanted - allowed) * (elastic ? PullShare : 0));
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    isDragging = false;
    if (!inertia)
        StopMovement();
    OnDragEnded.SafeInvoke();
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    Vec2 step = -event.scroll;
    // Lets an ordinary wheel move a view that only scrolls sideways.
    if (!vertical && step.x == 0)
        step.x = event.scroll.y;
    StopMovement();
    MoveContent(Within(Limits(), Content()->AnchoredPosition() + step * UnitsPerNotch));
}

Rect ScrollView::ViewportRect() const
{
    return RectOf(content->Parent())->LocalRect();
}

Rect ScrollView::Limits() const
{
    const Rect view = ViewportRect();
    const RectLayout& rect = *Content();
    const Vec2 anchorPoint = Vec2{content->LocalPosition()} - rect.AnchoredPosition();
    const Rect own = rect.LocalRect();
    // The position that brings the top left corners together. Content 800 high in a view of 300
    // may then rise by up to 500; smaller content has nothing to spare and stays there.
    const Vec2 topLeft = Vec2{view.min.x - own.min.x, view.max.y - own.max.y} - anchorPoint;
    const Vec2 spare = glm::max(own.Size() - view.Size(), Vec2{0});
    return {topLeft - Vec2{spare.x, 0}, topLeft + Vec2{0, spare.y}};
}

void ScrollView::Coast(float seconds)
{
    const Rect limits = Limits();
    Vec2 at = Content()->AnchoredPosition();
    const Vec2 allowed = Within(limits, at);
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(at[axis] - allowed[axis]) > RestingDistance) {
            // Past its limit an axis springs back, and SmoothDamp carries the velocity on between
            // frames.
            at[axis] = Math::SmoothDamp(at[axis], allowed[axis], velocity[axis], SpringSeconds, seconds);
            continue;
        }
        // The power of the elapsed time makes the loss independent of the frame rate: 1000 falls
        // to 135 after one second.
        velocity[axis] *= std::abs(velocity[axis]) < RestingSpeed ? 0 : std::pow(SpeedKept, seconds);
        at[axis] = allowed[axis] + velocity[axis] * seconds;
    }
    MoveContent(elastic ? at : Within(limits, at));
}

void ScrollView::MoveContent(Vec2 position)
{
    constexpr float SmallestMove = 0.001f;
    const Vec2 before = Content()->AnchoredPosition();
    const Vec2 move = (position - before) * Axes();
    // Coast runs each free frame, so without this test content at rest would keep sending events.
    if (glm::length(move) < SmallestMove)
        return;
    Content()->SetAnchoredPosition(before + move);
    OnValueChanged.SafeInvoke(NormalizedPosition());
}

void ScrollView::OnLateFrame()
{
    const float seconds = Time::RealDelta();
    // The speed below is divided by this.
    if (seconds <= 0)
        return;
    if (!isDragging)
        return Coast(seconds);
    const Vec2 at = Content()->AnchoredPosition();
    // The exchange returns the last frame's position while storing this one. At 60 frames a second
    // a third of the difference in speed is taken up per frame, which evens out jerks.
    velocity = Math::Lerp(velocity, (at - std::exchange(lastPosition, at)) / seconds, SpeedResponse * seconds);
}

void ScrollView::OnDisable()
{
    isDragging = false;
    StopMovement();
}

Vec2 ScrollView::InViewport(Vec2 screenPoint) const
{
    return UiQuery::ScreenToLocal(*content->Parent(), screenPoint).value_or(Vec2{});
}
