#pragma once

#include "engine/scene/Component.h"

class Image;

/// A burst of paper over the interface, thrown from the two bottom corners of its rectangle. It plays the sound source
/// beside it, if there is one.
class Confetti : public Component {
    COMPONENT(Confetti, Component)

public:
    void Play();
    bool IsPlaying() const { return !pieces.empty(); }

private:
    struct Piece {
        Ref<Object> paper;
        Vec3 velocity;
        /// Degrees a second.
        float spin = 0;
    };

    void OnDisable() override { Clear(); }
    Piece Throw(float side) const;
    Routine Fall();
    void Clear();

    /// The hidden model of a piece.
    Ref<Image> paper;
    std::vector<Color> colors;
    int count = 90;
    std::vector<Piece> pieces;
};
