/*
 * Exercises the menu's window pieces on small objects built in code: window history, the interface
 * sound pool, message boxes and the car colour row. Several effects show after frames or seconds
 * have passed, so the tests act, let the game run for a while and then look. They check outcomes:
 * which objects are active, how many sources exist and what colour the car shows.
 */
#include "data/cars/CarPreset.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "menu/windows/CarSelectParts.h"
#include "menu/windows/MessageBox.h"
#include "menu/windows/SoundControllerInUI.h"
#include "menu/windows/Window.h"
#include "menu/windows/WindowsController.h"
#include "support/GameScreen.h"

namespace {

Ref<WindowWithShowHideAnimators> MakeWindow(const std::string& name)
{
    const Ref<Object> object = Object::Create(name);
    return object->AddComponent<WindowWithShowHideAnimators>();
}

} // namespace

TEST(WindowKit, KeepsTheWayBackAndReturnsToTheMainWindow)
{
    const Ref<WindowsController> windows = Object::Create("Windows")->AddComponent<WindowsController>();
    const auto main = MakeWindow("Main");
    const auto cars = MakeWindow("Cars");
    const auto results = MakeWindow("Results");
    windows->MainWindow = main;
    // Even the main window is inactive after this frame; it becomes visible later through OnBack.
    RunFrames(1);
    EXPECT_FALSE(main->GetObject()->IsActiveSelf()) << "every window starts put away";

    windows->OpenWindow(cars);
    windows->OpenWindow(cars);
    EXPECT_EQ(windows->WindowsHistory.size(), 1u) << "opening the current window changes nothing";
    // The history grows by one per real change of window: Cars stored one step, Results adds
    // another, and the two OnBack calls below use them up in reverse.
    windows->OpenWindow(results);
    RunSeconds(0.5f);
    EXPECT_FALSE(cars->GetObject()->IsActiveSelf()) << "the window before hides";
    EXPECT_TRUE(results->IsInitialized());

    windows->OnBack(false);
    EXPECT_EQ(windows->CurrentWindow, cars);
    windows->OnBack(false);
    RunSeconds(0.5f);
    EXPECT_EQ(windows->CurrentWindow, main);
    EXPECT_TRUE(main->GetObject()->IsActiveSelf());
    EXPECT_FALSE(windows->HasWindowsHistory());

    // With the history empty, going back runs the main window's CustomBackAction and leaves that
    // window current.
    int custom = 0;
    main->CustomBackAction = [&] { ++custom; };
    windows->OnBack(false);
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(windows->CurrentWindow, main);
}

TEST(WindowKit, OverlappingSoundsTakeMoreSourcesAndReuseThemOnceDone)
{
    const auto clip = Assets::Load<AudioClip>("Sounds/Ui/Button");
    // The three plays overlap, so none can borrow a busy source and the pool ends with three.
    for (int i = 0; i < 3; ++i)
        SoundControllerInUI::PlayAudioClip(clip);
    const Ref<SoundControllerInUI> player = Scenes::Find<SoundControllerInUI>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->PoolSize(), 3);
    // Two seconds let the clips finish; the next play then takes an idle source and the null clip
    // adds none, so the size stays 3.
    RunSeconds(2);
    SoundControllerInUI::PlayAudioClip(clip);
    SoundControllerInUI::PlayAudioClip(nullptr);
    EXPECT_EQ(player->PoolSize(), 3);
}

TEST(WindowKit, AMessageBoxAnswersOnceAndGoes)
{
    int applied = 0;
    MessageBox::Show(
        "Sell the car?", [&] { ++applied; }, nullptr, "SELL", "KEEP");
    RunFrames(2);
    EXPECT_TRUE(GameScreen::Shows("\"Sell the car?\"") && GameScreen::Shows("\"SELL\""));
    GameScreen::Tap("MessageApply");
    RunFrames(2);
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(GameScreen::Shows("MessageBox"));

    MessageBox::Show("Saved.");
    RunFrames(2);
    EXPECT_FALSE(GameScreen::Shows("MessageApply")) << "no apply without an action";
    GameScreen::Press(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(GameScreen::Shows("MessageBox"));
}

TEST(WindowKit, ACarWithNineColoursShowsSevenAndSaysSoOnce)
{
    const Ref<Object> screen = Object::Create("Screen");
    screen->AddComponent<Canvas>();
    const Ref<Object> row = Object::Create("Colours", screen);
    // The row stays inactive while it is wired, so that it comes alive at SetActive(true), when
    // ColorPresentRef already points at the tile.
    row->SetActive(false);
    const Ref<Object> tileObject = Object::Create("Tile", row);
    RectOf(tileObject)->SetSize({60, 60});
    tileObject->AddComponent<Button>();
    const Ref<ColorPresentUI> tile = tileObject->AddComponent<ColorPresentUI>();
    tile->MainColorImage = Object::Create("Main", tileObject)->AddComponent<Image>();
    tile->SmoothnessImage = Object::Create("Shine", tileObject)->AddComponent<Image>();
    tile->SelectedObject = Object::Create("Selected", tileObject);
    const Ref<CarSetColorUI> colours = row->AddComponent<CarSetColorUI>();
    colours->ColorPresentRef = tile;
    row->SetActive(true);
    EXPECT_FALSE(tileObject->IsActiveSelf()) << "the template tile is put away";

    const auto car = std::make_shared<CarPreset>();
    car->m_CarId = "s_9";
    // Red rises by 0.1 per colour, from 0 to 0.8, so tiles 0 and 3 paint different values and a
    // wrong index shows up.
    for (int i = 0; i < 9; ++i)
        car->m_AvailibleColors.push_back({Color{0.1f * float(i), 0, 0, 1}, 0.5f});
    const Ref<Object> shown = Object::Create("Shown");
    const Ref<CarInSelectMenuPrefab> paint = shown->AddComponent<CarInSelectMenuPrefab>();
    paint->SetColorObjects = {Object::Create("Body", screen)->AddComponent<Image>()};

    LogCapture log;
    colours->SelectCar(car, paint);
    // Two of the nine colours do not fit, and a single error covers both.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(colours->Tiles().size(), 7u);
    // Selecting a car picks its first colour at once and paints the body with it.
    EXPECT_TRUE(colours->Tiles().front()->SelectedObject->IsActiveSelf());
    EXPECT_EQ(paint->SetColorObjects.front()->GetColor(), car->m_AvailibleColors.front().Color());

    colours->Tiles()[3]->GetComponent<Button>()->Click();
    EXPECT_FALSE(colours->Tiles().front()->SelectedObject->IsActiveSelf());
    EXPECT_EQ(paint->SetColorObjects.front()->GetColor(), car->m_AvailibleColors[3].Color());
}
