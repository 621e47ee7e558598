/*
 * Keeps the list of running tweens, moves them on in the animation phase and implements the
 * handle's chained settings. The list owns a tween until it ends or becomes a step of a sequence,
 * while handles hold weak references, so dropping a handle stops nothing. Killing only marks a
 * tween; AdvanceAll removes it after its pass.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/FrameLoop.h"
#include "engine/tween/TweenState.h"

namespace {

std::vector<std::shared_ptr<TweenState>> running;

/// Tweens that are made meanwhile are not visited.
template <class Visit>
void ForEachRunning(Visit visit)
{
    // The count is fixed up front and each entry copied, since a visit can launch a tween and make
    // the vector move its contents.
    for (size_t i = 0, count = running.size(); i < count; ++i)
        if (const std::shared_ptr<TweenState> tween = running[i]; tween->IsLive() && !tween->isStep)
            visit(tween);
}

void Advance(TweenState& tween)
{
    tween.elapsed += tween.unscaled ? Time::RealDelta() : Time::Delta();
    try {
        tween.Seek(tween.elapsed);
    } catch (const std::exception& error) {
        // Ended here, or it could throw again every frame; the other tweens still advance.
        tween.ended = true;
        Log::Caught("tween", error);
    }
}

void AdvanceAll()
{
    ForEachRunning([](const auto& tween) { Advance(*tween); });
    std::erase_if(running, [](const auto& tween) { return !tween->IsLive() || tween->isStep; });
}

const FrameSystem tweens{Phase::Animate, &AdvanceAll};

} // namespace

Tween TweenState::Launch(Tween::Target target, float duration, Vec4 to, Getter get, Setter set, Path path,
                         Tween::Look look)
{
    if (!target)
        return {};
    const auto tween = running.emplace_back(std::make_shared<TweenState>());
    tween->target = std::move(target);
    tween->duration = std::max(duration, 0.0f);
    tween->to = to;
    tween->get = std::move(get);
    tween->set = std::move(set);
    tween->path = std::move(path);
    tween->look = look;
    return Tween(tween);
}

// Skips the change when the tween has ended, and holds a shared reference while the change runs.
// The handle comes back either way, so calls can be chained.
template <class Change>
Tween Tween::With(Change change) const
{
    if (const auto tween = state.lock(); tween && tween->IsLive())
        change(*tween);
    return *this;
}

Tween Tween::Float(Target owner, float from, float to, float duration, std::function<void(float)> set)
{
    return Float(
        owner, [from] { return from; }, to, duration, std::move(set));
}

Tween Tween::Float(Target owner, std::function<float()> get, float to, float duration, std::function<void(float)> set)
{
    return TweenState::Launch(
        owner, duration, Vec4{to}, [get] { return Vec4{get()}; }, [set](Vec4 v) { set(v.x); });
}

Tween Tween::DelayedCall(Target owner, float delay, Action action)
{
    return TweenState::Launch(owner, delay).OnComplete(owner, std::move(action));
}

Tween Tween::Sequence(Target owner)
{
    // Linear, because any other ease would run the clock of the steps at an uneven speed.
    return TweenState::Launch(owner, 0).SetEase(Ease::Linear);
}

Tween Tween::SetEase(Ease ease, int flashLegs) const
{
    return With([&](TweenState& tween) {
        tween.ease = ease;
        tween.flashLegs = flashLegs;
    });
}

Tween Tween::SetEase(Curve curve) const
{
    return With([&](TweenState& tween) { tween.curve = std::move(curve); });
}
Tween Tween::SetDelay(float seconds) const
{
    return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    return With([&](TweenState& tween) {
        tween.loops = count == 0 ? 1 : count;
        tween.loopType = type;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const
{
    return With([&](TweenState& tween) { tween.unscaled = unscaled; });
}
Tween Tween::SetId(std::string id) const
{
    return With([&](TweenState& tween) { tween.id = std::move(id); });
}
Tween Tween::SetRelative() const
{
    return With([](TweenState& tween) { tween.relative = true; });
}

Tween Tween::From() const
{
    return With([](TweenState& tween) {
        // The present value has to be read before the swap: at 0 with a given 5, the tween then
        // runs from 5 to 0.
        tween.TakeStartValue();
        std::swap(tween.from, tween.to);
        if (tween.set)
            tween.set(tween.from);
    });
}

Tween Tween::OnStart(Target owner, Action action) const
{
    return With([&](TweenState& tween) { tween.onStart = {owner, std::move(action)}; });
}
Tween Tween::OnComplete(Target owner, Action action) const
{
    return With([&](TweenState& tween) { tween.onComplete = {owner, std::move(action)}; });
}

// Settings that change the tween's length have to come first, since it is read here once: inserted
// at 1.5 with a length of 1, it stretches a sequence of 2 to 2.5.
Tween Tween::Insert(float time, const Tween& tween) const
{
    return With([&](TweenState& sequence) {
        const auto step = tween.state.lock();
        if (!step)
            return;
        // An endless step would leave the sequence without a definite length, so it plays once.
        if (step->loops < 0)
            step->loops = 1;
        step->isStep = true;
        // Goes after steps of the same time, so that these keep the order of insertion.
        const auto later = std::ranges::upper_bound(sequence.steps, time, {}, &TweenState::Step::time);
        sequence.steps.insert(later, {time, step});
        sequence.duration = std::max(sequence.duration, time + step->Length());
    });
}

// With A of 1 second appended, then B of 0.5, and C of 2 joined, B and C start at 1 and the next
// append starts at 3.
Tween Tween::Append(const Tween& tween) const
{
    return With([&](TweenState& sequence) { Insert(sequence.lastAppendedAt = sequence.duration, tween); });
}

Tween Tween::Join(const Tween& tween) const
{
    return With([&](TweenState& sequence) { Insert(sequence.lastAppendedAt, tween); });
}

Tween Tween::AppendInterval(float seconds) const
{
    return With([&](TweenState& sequence) { Append(TweenState::Launch(sequence.target, seconds)); });
}

Tween Tween::AppendCallback(Action action) const
{
    return With([&](TweenState& sequence) { Append(DelayedCall(sequence.target, 0, std::move(action))); });
}

bool Tween::IsActive() const
{
    const auto tween = state.lock();
    return tween && tween->IsLive();
}

void Tween::Kill() const
{
    With([](TweenState& tween) { tween.ended = true; });
}

void Tween::Complete() const
{
    With([](TweenState& tween) {
        if (tween.loops > 0 && !tween.isStep)
            tween.Seek(tween.Length());
    });
}

Wait Tween::operator co_await() const
{
    return While([tween = *this] { return tween.IsActive(); });
}

bool Tween::IsChanging(const std::function<bool(const Object&, Look)>& accept)
{
    // A tween with a look of its own answers for itself; one without, such as a sequence, is
    // judged by its steps that have not reached their end. The lambda takes itself as an argument
    // so that it can descend into nested sequences.
    const auto changes = [&](const TweenState& tween, const auto& self) -> bool {
        if (tween.look != Look::Unchanged) {
            const Trackable* target = tween.target.Get();
            const auto* component = dynamic_cast<const Component*>(target);
            const Object* object = component ? component->GetObject() : dynamic_cast<const Object*>(target);
            return object && accept(*object, tween.look);
        }
        return std::ranges::any_of(tween.steps, [&](const TweenState::Step& step) {
            return !step.tween->reachedEnd && self(*step.tween, self);
        });
    };
    bool found = false;
    // The visit cannot stop early, so `found` comes first to spare further checks after a hit.
    ForEachRunning([&](const auto& tween) { found = found || (tween->loops != Forever && changes(*tween, changes)); });
    return found;
}

void Tween::Kill(Target target)
{
    ForEachRunning([&](const auto& tween) { tween->ended = tween->target == target; });
}

void Tween::Complete(Target target)
{
    // Completion callbacks can launch tweens on the same target during this visit; those are not
    // completed with the rest.
    ForEachRunning([&](const auto& tween) {
        if (tween->target == target)
            Tween(tween).Complete();
    });
}

void Tween::KillOn(Posed target)
{
    if (!target.object)
        return;
    Kill(target.object);
    // Some tweens have a component as their target, so killing by the object alone would miss
    // them.
    for (const auto& component : target.object->ComponentList())
        Kill(component.get());
}

void Tween::KillId(std::string_view id)
{
    ForEachRunning([&](const auto& tween) { tween->ended = tween->id == id; });
}
