#include "playtest/Monkey.h"

#include "engine/render/Display.h"
#include "engine/ui/UiQuery.h"
#include "playtest/Frames.h"
#include "playtest/Hand.h"

namespace {

constexpr std::array Keys{Key::Left,   Key::Right,  Key::Left,   Key::Right,  Key::Return, Key::Return,
                          Key::Escape, Key::Digit1, Key::Digit2, Key::Digit3, Key::R,      Key::Space};
constexpr long SecondFinger = 1;

} // namespace

void Monkey::Play(float seconds)
{
    const double end = Time::PreciseRealNow() + seconds;
    while (Time::PreciseRealNow() < end) {
        Act();
        // Bursts find what a double tap breaks; pauses let a race get somewhere.
        Frames::RunSeconds(random.Value() < 0.4f ? 0 : random.Value() < 0.95f ? random.Range(0.0f, 0.8f) : 8);
    }
}

void Monkey::Act()
{
    const int choice = random.Range(0, 10);
    const Vec2 point = choice < 4 ? AnyControl() : AnyPoint();
    const float length = PressLength();
    if (choice == 0) {
        InputFeed::FingerDown(AnyControl(), SecondFinger);
        Hand::Press(point, length);
        InputFeed::FingerUp(SecondFinger);
    } else if (choice < 5) {
        Hand::Press(point, length);
    } else if (choice < 7) {
        Hand::Drag(point, AnyPoint(), length + 0.1f);
    } else {
        Hand::PressKey(Keys[size_t(random.Range(0, int(Keys.size())))], length);
    }
}

Vec2 Monkey::AnyPoint()
{
    return Vec2{random.Value(), random.Value()} * Display::Size();
}

Vec2 Monkey::AnyControl()
{
    const auto controls = UiQuery::Controls();
    return controls.empty() ? AnyPoint() : controls[size_t(random.Range(0, int(controls.size())))].point;
}

float Monkey::PressLength()
{
    return random.Value() < 0.85f ? 0 : random.Range(0.1f, 1.5f);
}
