#include "playtest/Monkey.h"

#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQuery.h"
#include "playtest/Frames.h"
#include "playtest/Hand.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"

namespace {

constexpr std::array Keys{Key::Left,   Key::Right,  Key::Left,   Key::Right,  Key::Return, Key::Return,
                          Key::Escape, Key::Digit1, Key::Digit2, Key::Digit3, Key::R,      Key::Space};
// The league's menus browse with the arrows, and its race has a launch, a camera and a fast forward. Q is left out: on
// the question that Escape asks at home it quits the game.
constexpr std::array LeagueKeys{Key::Left,   Key::Right,  Key::Up,     Key::Down,   Key::Return, Key::Return,
                                Key::Escape, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Space,
                                Key::R,      Key::E,      Key::C,      Key::F,      Key::O};
constexpr std::array RaceKeys{Key::Left, Key::Right, Key::Digit1, Key::Digit2, Key::Digit3, Key::R};
constexpr long SecondFinger = 1;
constexpr float LongestRacingSpell = 60;

// The league's first scene is its start-up; the stage game's, its boot.
bool InLeague()
{
    return Scenes::NameOf(0) == "GameSyncorizeScene";
}

bool IsRacing()
{
    const bool running = InLeague() ? GameController::RaceIsStarted() && !GameController::RaceIsEnded()
                                    : StageController::IsStageRunning();
    return running && Time::Scale() > 0;
}

void Tell(std::string_view deed)
{
    Log::Debug("{:.2f} s, time scale {}: the monkey {}", Time::PreciseRealNow(), Time::Scale(), deed);
}

} // namespace

void Monkey::Play(float seconds)
{
    const double end = Time::PreciseRealNow() + seconds;
    while (Time::PreciseRealNow() < end) {
        if (IsRacing() && Time::PreciseRealNow() > racesUntil && random.Value() < 0.3f)
            racesUntil = Time::PreciseRealNow() + random.Range(0.0f, LongestRacingSpell);
        if (IsRacing() && Time::PreciseRealNow() < racesUntil)
            Race();
        else
            Act();
        // Bursts find what a double tap breaks; pauses let a race get somewhere.
        Frames::RunSeconds(random.Value() < 0.4f ? 0 : random.Value() < 0.98f ? random.Range(0.0f, 0.8f) : 8);
    }
}

void Monkey::Act()
{
    const int choice = random.Range(0, 10);
    if (choice == 0)
        return PressTwoControls();
    if (choice >= 7)
        return InLeague() ? PressKey(LeagueKeys) : PressKey(Keys);

    const Vec2 point = choice < 4 ? AnyControl() : AnyPoint();
    const float length = PressLength();
    if (choice < 5)
        Hand::Press(point, length);
    else
        Hand::Drag(point, AnyPoint(), length + 0.1f);
}

void Monkey::Race()
{
    if (random.Value() < 0.2f)
        Hand::Swipe(random.Value() < 0.5f ? -1 : 1);
    else
        PressKey(RaceKeys);
}

/// Two fingers and a key, which lift in one frame, in two, or because the window loses the focus.
void Monkey::PressTwoControls()
{
    const Key key = Keys[size_t(random.Range(0, int(Keys.size())))];
    InputFeed::FingerDown(AnyControl(), SecondFinger);
    InputFeed::FingerDown(AnyControl());
    InputFeed::KeyDown(key);
    Frames::RunSeconds(Frames::Length + PressLength());
    if (random.Value() < 0.2f)
        InputFeed::ReleaseAll();
    InputFeed::FingerUp();
    Frames::Run(random.Range(0, 2));
    InputFeed::KeyUp(key);
    InputFeed::FingerUp(SecondFinger);
    Frames::Run();
}

void Monkey::PressKey(std::span<const Key> keys)
{
    const Key key = keys[size_t(random.Range(0, int(keys.size())))];
    Tell(fmt::format("presses the key {}", EnumName(key)));
    Hand::PressKey(key, PressLength());
}

Vec2 Monkey::AnyPoint()
{
    const Vec2 point = Vec2{random.Value(), random.Value()} * Display::Size();
    Tell(fmt::format("reaches for {:.0f} {:.0f}", point.x, point.y));
    return point;
}

Vec2 Monkey::AnyControl()
{
    const auto controls = UiQuery::Controls();
    if (controls.empty())
        return AnyPoint();
    const UiQuery::ReachableControl& control = controls[size_t(random.Range(0, int(controls.size())))];
    Tell("reaches for " + control.object->Name());
    return control.point;
}

float Monkey::PressLength()
{
    return random.Value() < 0.85f ? 0 : random.Range(0.1f, 1.5f);
}
