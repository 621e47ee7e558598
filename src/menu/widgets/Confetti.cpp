/*
 * Throws pieces of paper and moves them itself, frame by frame, until they have shrunk away. Play
 * removes the last burst, creates the new pieces and starts Fall, which clears them when their
 * time is up. The list of pieces also tells whether a burst is playing, so it has to be emptied
 * whenever the routine stops.
 */
#include "menu/widgets/Confetti.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

REFLECT(Confetti, FIELDS(paper, colors, count), HANDLERS(Play))

namespace {

constexpr float Lifetime = 3.5f;
constexpr float ShrinkTime = 0.6f;
/// Canvas units a second squared, and the share of speed lost in a second.
constexpr float Gravity = 620;
constexpr float Drag = 2.2f;

} // namespace

void Confetti::Play()
{
    Clear();
    // Pieces made while hidden would have no running routine to move and remove them.
    if (!GetObject()->IsActiveInHierarchy())
        return;
    for (int i = 0; i < count; ++i)
        pieces.push_back(Throw(i % 2 == 0 ? -1 : 1));
    StartRoutine(Fall());
    if (const Ref<AudioSource> sound = GetComponent<AudioSource>())
        sound->Play();
}

Confetti::Piece Confetti::Throw(float side) const
{
    RandomStream& random = Random::Looks();
    const Vec2 size = RectOf(GetObject())->Size();
    const Ref<Image> piece = Instantiate(paper, GetObject());
    // There must be at least one colour, as at() throws on an empty list.
    piece->SetColor(colors.at(size_t(random.Range(0, int(colors.size())))));
    piece->GetObject()->SetLocalPosition({side * size.x / 2, -size.y / 2, 0});
    piece->SetActive(true);
    // The sideways speed is opposite in sign to the starting side. In a rectangle 1000 wide, a
    // piece from the left starts at -500 and flies right at 100 to 1100 units a second.
    const Vec3 velocity{-side * size.x * random.Range(0.1f, 1.1f), size.y * random.Range(1.3f, 2.9f), 0};
    return {piece->GetObject(), velocity, random.Range(-400.0f, 400.0f)};
}

Routine Confetti::Fall()
{
    for (float age = 0; age < Lifetime; age += Time::RealDelta()) {
        // Full size until the last 0.6 seconds: at an age of 3.2 it is 0.3 / 0.6, or half.
        const float size = Math::Clamp01((Lifetime - age) / ShrinkTime);
        for (Piece& piece : pieces) {
            piece.velocity -= (piece.velocity * Drag + Axis::Up * Gravity) * Time::RealDelta();
            const float angle = piece.spin * age;
            piece.paper->SetLocalPosition(piece.paper->LocalPosition() + piece.velocity * Time::RealDelta());
            piece.paper->SetLocalEulerAngles({0, 0, angle});
            // Squashing the height makes the flat paper seem to tumble. At an angle of 45 degrees
            // the cosine of 90 leaves it edge-on.
            piece.paper->SetLocalScale({size, size * std::abs(std::cos(2 * angle * Math::DegToRad)), 1});
        }
        co_await NextFrame();
    }
    Clear();
}

void Confetti::Clear()
{
    // The routine stops before the pieces go, so Fall cannot move one that has been destroyed.
    StopAllRoutines();
    for (const Piece& piece : pieces)
        Destroy(piece.paper);
    pieces.clear();
}
