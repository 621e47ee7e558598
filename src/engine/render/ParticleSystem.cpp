/*
 * Runs the life of an emitter: Play or enabling begins a round, AdvanceAll moves the listed
 * systems on, and births go into a queue that the drawing code reads. Begin and Emit put a system
 * on the list; disabling it, or its end, takes it off. Advance first drops old particles, then
 * moves the round's clock and lets EmitOverFrame spawn new ones. Stop actions wait until the whole
 * list has been walked, since they can change that list.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameLoop.h"

REFLECT(ParticleSystem,
        FIELDS(playOnWake, loop, duration, delay, unscaledTime, stopAction, emission, rate, rateOverDistance, burst,
               maxParticles, shape, shapeScale, angle, worldSpace, lifetime, speed, inheritVelocity,
               inheritViewerVelocity, gravity, drag, floor),
        FIELDS(look, facing, size, sizeOverLife, stretch, startRotation, spin, startColor, colors, colorOverLife,
               additive),
        OPTIONAL(sprite), HANDLERS(Play, Stop, Clear, Emit))

namespace {

/// An object that moves further than this in a frame was put somewhere else, and leaves no particles on the way.
constexpr float LongestMove = 15;

/// Particles have a stream of their own: how many there are must not change anything else.
RandomStream seeds;

} // namespace

const FrameSystem ParticleSystem::system{Phase::Effects, &ParticleSystem::AdvanceAll};

void ParticleSystem::AdvanceAll()
{
    // A stop action runs hooks, which may start and stop other systems.
    std::vector<Ref<ParticleSystem>> finished;
    for (ParticleSystem* playing : EnabledList<ParticleSystem>()) {
        playing->Advance();
        if (!playing->IsPlaying())
            finished.emplace_back(playing);
    }
    // An earlier stop action may have destroyed, disabled or restarted a system, so each is
    // checked again before its own.
    for (const Ref<ParticleSystem>& ended : finished)
        if (ended && ended->listed && !ended->IsPlaying())
            ended->Finish();
}

void ParticleSystem::OnEnable()
{
    Drawable::OnEnable();
    if (playOnWake || emitting)
        Begin();
}

void ParticleSystem::OnDisable()
{
    Drawable::OnDisable();
    emitting = false;
    particles.clear();
    Unlist();
}

template <class Function>
void ParticleSystem::ForFamily(Object& from, Function function)
{
    for (const auto& component : from.ComponentList())
        if (auto* member = dynamic_cast<ParticleSystem*>(component.get()))
            function(*member);
    for (const auto& child : from.ChildList())
        ForFamily(*child, function);
}

void ParticleSystem::Play()
{
    ForFamily(*GetObject(), [](ParticleSystem& member) {
        if (member.IsEnabled() && member.GetObject()->IsActiveInHierarchy() && !(member.loop && member.emitting))
            member.Begin();
    });
}

void ParticleSystem::Stop()
{
    ForFamily(*GetObject(), [](ParticleSystem& member) { member.emitting = false; });
}

void ParticleSystem::Clear()
{
    ForFamily(*GetObject(), [](ParticleSystem& member) { member.particles.clear(); });
}

void ParticleSystem::Emit(int count)
{
    if (!IsActiveAndEnabled())
        return;
    // Unless it is listed, a system that is not playing would not drop these particles when they
    // are old.
    List();
    for (int i = 0; i < count; ++i)
        Spawn(Now(), Position());
}

void ParticleSystem::Begin()
{
    emitting = true;
    burstIsDue = true;
    clock = -delay;
    owed = 0;
    lastPosition.reset();
    velocity = {};
    // Played by a parent's hook before its own enable hook has run, it joins the list there.
    if (IsActiveAndEnabled())
        List();
}

void ParticleSystem::List()
{
    if (!std::exchange(listed, true))
        EnabledList<ParticleSystem>().push_back(this);
}

void ParticleSystem::Unlist()
{
    if (std::exchange(listed, false))
        std::erase(EnabledList<ParticleSystem>(), this);
}

void ParticleSystem::Finish()
{
    Unlist();
    if (stopAction == ParticleStopAction::Hide)
        SetActive(false);
    else if (stopAction == ParticleStopAction::Destroy)
        Destroy(GetObject());
}

double ParticleSystem::Now() const
{
    return unscaledTime ? Time::PreciseRealNow() : Time::PreciseNow();
}

void ParticleSystem::Advance()
{
    // The queue is trimmed by the longest lifetime: with a range of 0.5 to 1, a particle that
    // lives 0.5 seconds stops being drawn then, but stays here, and counts towards `maxParticles`,
    // until it is 1 second old.
    const double oldest = Now() - std::max(lifetime.x, lifetime.y);
    while (!particles.empty() && particles.front().time <= oldest)
        particles.pop_front();

    const float seconds = unscaledTime ? Time::RealDelta() : Time::Delta();
    if (!emitting || seconds <= 0)
        return;
    clock += seconds;
    if (clock <= 0)
        return;
    // Forgetting the position while emission is off keeps the way travelled meanwhile from giving
    // births once it is on again.
    if (emission)
        EmitOverFrame(seconds, Position());
    else
        lastPosition.reset();
    burstIsDue = false;
    if (clock >= duration) {
        // A loop carries the overshoot into its next round: with a duration of 1, a clock of 1.02
        // becomes 0.02. With a duration of 0, fmod would give NaN, so the clock is set to 0
        // instead.
        emitting = burstIsDue = loop;
        clock = duration > 0 ? std::fmod(clock, duration) : 0;
    }
}

/// Births are spread over the frame and the way travelled, or a fast car would leave its smoke in clumps.
void ParticleSystem::EmitOverFrame(float seconds, Vec3 position)
{
    Vec3 moved = position - lastPosition.value_or(position);
    if (glm::length(moved) > LongestMove)
        moved = {};
    lastPosition = position;
    velocity = moved / seconds;

    const float due = rate * seconds + rateOverDistance * glm::length(moved);
    // With a rate of 30 and a frame of 0.05 seconds, 1.5 particles are due. From nothing owed, one
    // is born a third of the frame ago, 0.5 / 1.5, and the 0.5 left waits for the next frame.
    for (owed += due; owed >= 1;) {
        owed -= 1;
        const float ago = due > 0 ? owed / due : 0;
        Spawn(Now() - ago * seconds, position - moved * ago);
    }
    for (int i = 0; burstIsDue && i < burst; ++i)
        Spawn(Now(), position);
}

void ParticleSystem::Spawn(double time, Vec3 origin)
{
    // When the system is full the new particle is dropped, not put off: EmitOverFrame has already
    // taken it from `owed`.
    if (ParticleCount() >= maxParticles)
        return;
    const Vec3 inherited = velocity * inheritVelocity + viewerVelocity * inheritViewerVelocity;
    particles.push_back({time, origin, GetObject()->Rotation(), inherited, startColor, PicksOf(seeds.Next())});
}
