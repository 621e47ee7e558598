#include "menu/loading/MemoryScene.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(MemoryScene, FIELDS(percentage, fullBar))

namespace {

constexpr char MenuScene[] = "MenuScene";
/// The loader holds there until it may activate the scene.
constexpr float ActivateAt = 0.9f;
/// Between these shares of the load the bar dwells a frame longer at each step.
constexpr float SlowFrom = 0.5f;
constexpr float SlowTo = 0.6f;

} // namespace

void MemoryScene::OnStart()
{
    StartRoutine(LoadMenu());
}

Routine MemoryScene::LoadMenu()
{
    Template::ReleaseIdle();
    const auto load = Scenes::LoadAsync(MenuScene, LoadMode::Single);
    load->allowActivation = false;
    while (!load->isDone) {
        const int shown = int(std::nearbyint(load->progress * 100));
        percentage->SetText(fmt::format("{}%", shown));
        fullBar->SetFillAmount(float(shown) / 100);
        if (load->progress >= ActivateAt)
            load->allowActivation = true;
        if (load->progress > SlowFrom && load->progress < SlowTo)
            co_await NextFrame();
        co_await NextFrame();
    }
    co_await NextFrame();
    Destroy(GetObject());
}
