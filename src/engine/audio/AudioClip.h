#pragma once

#include "engine/assets/Assets.h"

struct SoundRecipe;

/// A sound or a piece of music, synthesised from its recipe (docs/sound.md). Loading only reads the recipe. While a
/// device is open, a loaded effect is built in the background, and music is streamed as it plays.
class AudioClip : public Asset {
public:
    static constexpr std::string_view Extension = ".sound";
    static std::shared_ptr<AudioClip> LoadAsset(const std::string& path);

    explicit AudioClip(std::shared_ptr<const SoundRecipe> recipe);

    /// Seconds at pitch 1.
    float Length() const;
    const std::shared_ptr<const SoundRecipe>& Recipe() const { return recipe; }

private:
    std::shared_ptr<const SoundRecipe> recipe;
};
