#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/EffectLook.h"

#include <deque>

class Sprite;

/// Where particles start, within `shapeScale` (the whole size along each axis), and where they head.
enum class EmitterShape {
    /// From a disc, along +z and up to `angle` off it.
    Cone,
    /// Outwards.
    Sphere,
    /// Outwards and never down.
    Hemisphere,
    /// From anywhere inside, along +z and up to `angle` off it.
    Box,
    /// From the rim of a level circle, outwards and up to `angle` upwards.
    Circle,
    /// From the rim of a circle around z, along +z.
    Tube
};

enum class ParticleFacing {
    Camera,
    /// Drawn out along its motion.
    Stretched,
    /// Lying level.
    Flat,
    /// Across the emitter's z.
    Forward,
    /// Turning over in the air, like confetti.
    Tumbling
};

enum class ParticleStopAction { None, Hide, Destroy };

/// Emits particles. Only their births are recorded, and where they are is worked out when they are drawn, so an effect
/// that nobody sees costs next to nothing. A Vec2 is a range to pick from: "0.5 1", or "1".
class ParticleSystem : public Drawable {
    COMPONENT(ParticleSystem, Drawable)
public:
    /// Plays whenever it is shown. Hiding it stops and clears it.
    bool playOnWake = true;
    bool loop = true;
    float duration = 1;
    float delay = 0;
    bool unscaledTime = false;
    /// What happens to the object once this system has stopped and its last particle is gone.
    ParticleStopAction stopAction = ParticleStopAction::None;

    /// While off, the system plays on but nothing is born.
    bool emission = true;
    /// Particles a second, a metre moved, and at once at the start of each round.
    float rate = 0;
    float rateOverDistance = 0;
    int burst = 0;
    int maxParticles = 300;

    EmitterShape shape = EmitterShape::Cone;
    Vec3 shapeScale;
    float angle = 15;
    /// Whether particles stay behind when the object moves.
    bool worldSpace = true;

    Vec2 lifetime{1};
    Vec2 speed{1};
    /// The share of the object's own velocity that particles in world space start with.
    float inheritVelocity = 0;
    /// The same for `viewerVelocity`: it keeps a burst at a fixed place in sight of a racing camera.
    float inheritViewerVelocity = 0;
    /// Set by whatever moves the camera.
    inline static Vec3 viewerVelocity;
    /// A multiple of the earth's; smoke rises with a negative one.
    float gravity = 0;
    /// How fast speed is lost, per second.
    float drag = 0;
    /// Particles do not sink below this height in the world.
    std::optional<float> floor;

    EffectLook look = EffectLook::Soft;
    /// In place of the look, at the cost of a draw call.
    std::shared_ptr<Sprite> sprite;
    ParticleFacing facing = ParticleFacing::Camera;
    /// Width in metres, times the object's scale.
    Vec2 size{1};
    Curve sizeOverLife;
    /// A stretched particle is as much longer as it moves in this many seconds.
    float stretch = 0.05f;
    /// Degrees at birth, and degrees a second.
    Vec2 startRotation{0, 360};
    Vec2 spin;

    /// A particle's colour is this, times one of `colors` picked at random, times `colorOverLife`.
    Color startColor;
    std::vector<Color> colors;
    /// Evenly spaced from birth to death. With none, it fades out.
    std::vector<Color> colorOverLife;
    /// 0 covers what is behind and takes the scene's light, like smoke; 1 only adds light, like a spark.
    float additive = 0;

    // These three also reach the systems on the objects beneath.

    /// Starts a round from its beginning; a looping system that is already playing goes on undisturbed.
    void Play();
    /// Ends emission; the particles live out their time.
    void Stop();
    void Clear();

    void Emit(int count);
    /// While it emits, or has particles left.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return int(particles.size()); }

    bool HasContent() const override { return !particles.empty(); }
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    /// A live particle as it stands in this frame, which is the same from every view.
    struct Placed {
        Vec3 center;
        float radius;
        /// Its turn, times the radius, in the axes that it is drawn in.
        Vec2 spun;
        Color color;
        /// Its axes, unless it faces the camera; when it is stretched, its motion.
        Vec3 right;
        Vec3 up;
    };

    /// What every particle of the system is placed by in one frame.
    struct Moment {
        double now;
        Vec3 scale;
        Quat rotation;
        Vec3 position;
    };

    /// What a particle's own stream picks for it, drawn once at its birth rather than in every frame that places it.
    /// A pick from a range is kept as its share of the way along, so the range is the system's as it is placed; the
    /// shape, the colour and the axis that it tumbles on are those that it was born with.
    struct Picks {
        float life;
        Vec3 place;
        Vec3 direction;
        float speed;
        float size;
        float startRotation;
        float spin;
        int color;
        Vec3 tumbleAxis;
    };

    struct Birth {
        double time;
        Vec3 origin;
        Quat rotation;
        Vec3 velocity;
        Color color;
        Picks picks;
    };

    static void AdvanceAll();
    static const struct FrameSystem system;

    void OnEnable() override;
    void OnDisable() override;

    template <class Function>
    void ForFamily(Object& from, Function function);
    void Begin();
    void List();
    void Unlist();
    void Advance();
    void EmitOverFrame(float seconds, Vec3 position);
    void Spawn(double time, Vec3 origin);
    void Finish();
    double Now() const;
    Picks PicksOf(std::uint64_t seed) const;
    std::optional<Placed> Place(const Birth& birth, const Moment& moment) const;
    void Draw(const Placed& placed, DrawList& list) const;

    std::deque<Birth> particles;
    mutable std::vector<Placed> placed;
    /// The generation of the drawable index that `placed` was worked out for.
    mutable std::optional<unsigned> placedFor;
    bool emitting = false;
    bool listed = false;
    /// Seconds into the round; negative during the delay.
    float clock = 0;
    bool burstIsDue = false;
    /// The part of a particle left over from the last frame.
    float owed = 0;
    std::optional<Vec3> lastPosition;
    Vec3 velocity;
};
