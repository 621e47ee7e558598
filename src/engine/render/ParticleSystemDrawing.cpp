/*
 * Works out where a system's particles are from their birth records and their age, not from where
 * they were a frame before. PicksOf draws a particle's random choices when it is spawned; Place
 * turns them into a centre, a size, a colour and axes, using Flight for the effect of drag. Submit
 * places the particles once per generation of the drawable index, then calls Draw for the list at
 * hand, which adds what depends on the view. WorldBounds covers whole lives rather than the
 * present moment.
 */
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawableIndex.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderMath.h"

namespace {

constexpr float EarthGravity = 9.81f;

struct Launch {
    /// Within a shape of size 1.
    Vec3 place;
    Vec3 direction;
};

/// The pick from a range that lies that share of the way along it.
float Along(Vec2 range, float share)
{
    return Math::LerpUnclamped(range.x, range.y, share);
}

Launch PickLaunch(EmitterShape shape, float degrees, RandomStream& random)
{
    const float turn = random.Value() * 2 * Math::Pi;
    const Vec2 around{std::cos(turn), std::sin(turn)};
    const float share = random.Value();
    // The square root spreads points evenly over a disc: a share of 0.25 gives 0.5, as a quarter
    // of the area lies within half the radius. The same value sets the tilt, so a cone's particles
    // go straight ahead at its centre and at the full angle at its rim.
    const float outward = std::sqrt(share);
    const float tilt = degrees * Math::DegToRad * outward;
    const Vec3 inCone{around * std::sin(tilt), std::cos(tilt)};
    switch (shape) {
    case EmitterShape::Cone: return {{around * (outward / 2), 0}, inCone};
    case EmitterShape::Box: return {Vec3{random.Value(), random.Value(), random.Value()} - 0.5f, inCone};
    // Scaled by the cosine, the direction has unit length: at a tilt of 30 degrees it is 0.5 up
    // and 0.87 outwards. The limit of 1.5 radians keeps the tangent short of its pole at a right
    // angle.
    case EmitterShape::Circle:
        return {Vec3{around.x, 0, around.y} / 2.0f,
                Vec3{around.x, std::tan(std::min(tilt, 1.5f)), around.y} * inCone.z};
    case EmitterShape::Tube: return {{around / 2.0f, random.Value() - 0.5f}, Axis::Forward};
    case EmitterShape::Sphere:
    case EmitterShape::Hemisphere: break;
    }
    // Equal steps of height cut equal areas from a sphere, so an even share gives even directions.
    // A share of 0.25 means -0.5 on a sphere and 0.25 on a hemisphere.
    const float height = shape == EmitterShape::Sphere ? share * 2 - 1 : share;
    const Vec2 level = around * std::sqrt(1 - height * height);
    const Vec3 direction{level.x, height, level.y};
    return {direction * (random.Value() / 2), direction};
}

/// What drag has done after some time: exact, so that no frame in between need be simulated.
struct Flight {
    Flight(float drag, float age)
    {
        // Without drag the formulas would divide by zero, so their limits stand in. After 1 second
        // `travel` and `fall` are 1 and 0.5 without drag, and 0.63 and 0.37 with a drag of 1.
        const bool free = drag < 0.01f;
        kept = free ? 1 : std::exp(-drag * age);
        travel = free ? age : (1 - kept) / drag;
        fall = free ? age * age / 2 : (age - travel) / drag;
    }

    /// The share of the first velocity that is left.
    float kept;
    /// Metres gone for each metre a second at birth; also the speed gained for each unit of acceleration.
    float travel;
    /// Metres gone for each unit of acceleration.
    float fall;
};

float LargestOf(const Curve& curve)
{
    float largest = curve.Keys().empty() ? 1 : 0;
    for (const Curve::Key& key : curve.Keys())
        largest = std::max(largest, key.value);
    return largest;
}

} // namespace

Bounds ParticleSystem::WorldBounds() const
{
    Bounds bounds{Position(), Position()};
    const float longest = std::max(lifetime.x, lifetime.y);
    const Flight flight(drag, longest);
    // Inherited velocity carries a particle along a straight line, so its origin and its end at
    // the longest lifetime enclose that drift at any age.
    if (worldSpace)
        for (const Birth& birth : particles)
            bounds = Including(Including(bounds, birth.origin), birth.origin + birth.velocity * flight.travel);
    const float fastest = std::max(std::abs(speed.x), std::abs(speed.y));
    const float reach = glm::length(shapeScale) / 2 + fastest * (flight.travel + stretch) +
                        std::max(size.x, size.y) * LargestOf(sizeOverLife);
    // Gravity's part is left unscaled, because Place does not scale its pull either.
    return Padded(bounds,
                  reach * glm::length(GetObject()->WorldScale()) + std::abs(gravity) * EarthGravity * flight.fall);
}

void ParticleSystem::Submit(DrawList& list) const
{
    // The lists of a frame share where the particles are: only their facing depends on the view.
    const unsigned frame = DrawableIndex::Current().Generation();
    if (placedFor != frame) {
        placedFor = frame;
        placed.clear();
        placed.reserve(particles.size());
        const Moment moment{Now(), glm::abs(GetObject()->WorldScale()), GetObject()->Rotation(), Position()};
        for (const Birth& birth : particles)
            if (const auto one = Place(birth, moment))
                placed.push_back(*one);
    }
    list.effects.Begin({look, additive, sprite.get()}, Position());
    for (const Placed& one : placed)
        Draw(one, list);
}

// In the order that the stream gives them.
ParticleSystem::Picks ParticleSystem::PicksOf(std::uint64_t seed) const
{
    RandomStream random(seed);
    Picks picks{};
    picks.life = random.Value();
    const Launch launch = PickLaunch(shape, angle, random);
    picks.place = launch.place;
    picks.direction = launch.direction;
    picks.speed = random.Value();
    picks.size = random.Value();
    picks.startRotation = random.Value();
    picks.spin = random.Value();
    // The picks that depend on settings come last, so that adding colours or tumbling does not
    // shift the others drawn from the same seed.
    if (!colors.empty())
        picks.color = random.Range(0, int(colors.size()));
    if (facing == ParticleFacing::Tumbling)
        picks.tumbleAxis = PickLaunch(EmitterShape::Sphere, 0, random).direction;
    return picks;
}

std::optional<ParticleSystem::Placed> ParticleSystem::Place(const Birth& birth, const Moment& moment) const
{
    const Picks& picks = birth.picks;
    const float age = std::max(float(moment.now - birth.time), 0.0f);
    const float life = age / Along(lifetime, picks.life);
    // Put this way round, the test also ends a particle whose lifetime and age are both 0, where
    // `life` is NaN.
    if (!(life < 1))
        return std::nullopt;

    const Vec3 scale = moment.scale;
    const Quat rotation = worldSpace ? birth.rotation : moment.rotation;
    const Vec3 thrown = rotation * (picks.direction * scale * Along(speed, picks.speed));
    const Vec3 pull{0, -gravity * EarthGravity, 0};
    const Flight flight(drag, age);
    Vec3 center = rotation * (picks.place * shapeScale * scale) + thrown * flight.travel + pull * flight.fall +
                  (worldSpace ? birth.origin + birth.velocity * flight.travel : moment.position);
    if (floor)
        center.y = std::max(center.y, *floor);

    const float growth = sizeOverLife.Keys().empty() ? 1 : sizeOverLife.Evaluate(life);
    const float radius = Along(size, picks.size) * growth * scale.x / 2;
    const float turn = (Along(startRotation, picks.startRotation) + Along(spin, picks.spin) * age) * Math::DegToRad;
    Color color = birth.color * GradientAt(colorOverLife, life);
    // `colors` may have shrunk since the birth, so the index wraps: a pick of 3 takes entry 1 of
    // 2.
    if (!colors.empty())
        color = color * colors[size_t(picks.color) % colors.size()];

    Placed placed{center, radius, Vec2{std::cos(turn), std::sin(turn)} * radius, color, {}, {}};
    switch (facing) {
    case ParticleFacing::Camera: break;
    case ParticleFacing::Stretched: placed.right = thrown * flight.kept + pull * flight.travel; break;
    case ParticleFacing::Flat:
        placed.right = Axis::Right;
        placed.up = Axis::Forward;
        break;
    case ParticleFacing::Forward:
        placed.right = rotation * Axis::Right;
        placed.up = rotation * Axis::Up;
        break;
    case ParticleFacing::Tumbling: {
        const Quat tumble = Math::AngleAxis(turn * Math::RadToDeg * 1.7f, picks.tumbleAxis);
        placed.right = tumble * Axis::Right;
        placed.up = tumble * Axis::Up;
        break;
    }
    }
    return placed;
}

void ParticleSystem::Draw(const Placed& placed, DrawList& list) const
{
    const Viewpoint& view = list.view;
    const Vec3 center = placed.center;
    const float radius = placed.radius;
    Color color = placed.color;
    Vec3 right = placed.right;
    Vec3 up = placed.up;
    switch (facing) {
    case ParticleFacing::Camera:
        right = view.right;
        up = view.up;
        color.a *= view.NearFade(center, radius);
        break;
    case ParticleFacing::Stretched: {
        const Vec3 motion = placed.right;
        right = view.right;
        up = view.up;
        // `side` is square to both the motion and the line of sight. When the motion is zero or
        // points straight at the eye there is no such side, and the particle is drawn facing the
        // camera instead.
        const Vec3 side = Math::Normalized(glm::cross(motion, center - view.position));
        if (side == Vec3{})
            break;
        const Vec3 along = Math::Normalized(glm::cross(center - view.position, side));
        // These are half extents. Moving across the view at 10 metres a second, with a `stretch`
        // of 0.05 and a radius of 0.1, the quad is 0.2 + 0.5 = 0.7 metres long.
        list.effects.AddQuad(center, side * radius, along * radius + motion * (stretch / 2), color);
        return;
    }
    case ParticleFacing::Flat:
    case ParticleFacing::Forward: break;
    case ParticleFacing::Tumbling: color.a *= view.NearFade(center, radius * 2); break;
    }
    const Vec2 spun = placed.spun;
    // `spun` holds the cosine and sine times the radius, so this turns both axes by the same angle
    // and keeps them square to each other.
    list.effects.AddQuad(center, right * spun.x + up * spun.y, up * spun.x - right * spun.y, color);
}
