#pragma once

/// The built-in shapes of particles, trails, lines and glows. They share one texture, and so one draw call.
enum class EffectLook {
    /// A round blur.
    Soft,
    /// A hot core in a wide halo.
    Flare,
    /// A lumpy puff, for smoke and fire.
    Smoke,
    Ring,
    Star,
    Disc,
    Square,
    /// A splinter of debris.
    Shard
};
