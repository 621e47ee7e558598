/*
 * Sends a gem from the player's car to the counter at each change of the race's gem count. The
 * gems are made once and reused in a ring, and the number changes when a gem has landed, not when
 * the count does.
 */
#include "race_ui/indicators/GemIndicatorText.h"

#include "core/profile/PlayerProfile.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "race/flow/GameController.h"
#include "vehicles/physics/CarController.h"

REFLECT(GemIndicatorText, FIELDS(gemTemplate, GemIcon, GemText))

namespace {

constexpr float GrowTime = 0.15f;
constexpr float FlightTime = 0.4f;
constexpr float JumpPower = 5;
constexpr float IconPopScale = 1.3f;
constexpr float IconPopTime = 0.05f;

} // namespace

void GemIndicatorText::OnWake()
{
    while (GemList.size() < GemCount)
        GemList.push_back(Instantiate(gemTemplate, gemTemplate->Parent()));
}

void GemIndicatorText::OnEnable()
{
    // Changes are not heard while this is disabled, so the current count is read afresh here.
    GemText->SetText(std::to_string(PlayerProfile::GemCurrentRace()));
    PlayerProfile::GemCurrentRaceCountChanged.Add(this, &GemIndicatorText::OnGemCurrentRaceCountChanged);
}

void GemIndicatorText::OnDisable()
{
    PlayerProfile::GemCurrentRaceCountChanged.RemoveAll(this);
}

void GemIndicatorText::OnGemCurrentRaceCountChanged(int newValue)
{
    // Steps before use, so the first gem is number 1 and number 24 is followed by 0. The 26th
    // change takes the first gem again, perhaps still in flight, which is why its tweens are
    // killed next.
    _GemIndex = (_GemIndex + 1) % GemCount;
    const Ref<Object> gem = GemList[_GemIndex];
    Tween::Kill(gem);
    const Ref<Camera> camera = Camera::Main();
    // Without a car or a camera the gem sets out from wherever it was last.
    if (const Ref<CarController> car = GameController::PlayerCar(); car && camera)
        gem->SetPosition({Vec2{camera->WorldToScreenPoint(car->Position())}, 0});
    gem->SetLocalScale(gemTemplate->LocalScale() / 2.0f);
    gem->SetActive(true);
    Tween::Scale(gem, gemTemplate->LocalScale(), GrowTime);
    GemIcon->SetLocalScale(1);
    // Each flight carries its own total, so gems launched at 7 and 8 show those numbers as they
    // land.
    Tween::Jump(gem, GemIcon->Position(), JumpPower, 1, FlightTime).OnComplete(this, [this, gem, newValue] {
        Land(gem, newValue);
    });
}

void GemIndicatorText::Land(Ref<Object> gem, int newValue)
{
    Tween::Scale(GemIcon, IconPopScale, IconPopTime).OnComplete(this, [this, gem, newValue] {
        GemIcon->SetLocalScale(1);
        gem->SetActive(false);
        GemText->SetText(std::to_string(newValue));
    });
}
