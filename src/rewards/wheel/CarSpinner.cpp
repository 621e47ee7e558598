/*
 * Runs the prize turntable: a car spins inside a ring of reward groups, lights the group it faces
 * and comes to rest on the one whose index the wheel's screen gives. PedalController turns a press
 * into StartSpin and a release into StopSpin, after which one routine slows the car, zooms the
 * camera, hands over the gift and resets the stage. GrantSpin opens the pedal for one spin, a
 * release closes it, and a grant made during the handover waits for the reset. Groups, camera,
 * cars and pedal share the state that CarSpinner holds and are reset by it together.
 */
#include "rewards/wheel/CarSpinner.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "core/settings/SettingsProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/frame/MenuController.h"
#include "rewards/wheel/LuckyWheelScreen.h"
#include "vehicles/sound/HapticsManager.h"

#include <fmt/format.h>

REFLECT(LuckyWheelStep,
        FIELDS(coinReward, diamondReward, lootReward, carCardReward, boosterCardReward, randomBooosterCards,
               randomCarCards, instantBoosterCard, perfectLaunchBoosterCard, countableBoosterView))
REFLECT(SpinRewardGroup, FIELDS(groupMeshes), OPTIONAL(rewardCanvas, scaleAmount, rewardIndex))
REFLECT(SpinPopulate, FIELDS(spinRewardGroups))
REFLECT(SpinCamera, FIELDS(spinCam), OPTIONAL(target, isFollow, smoothTime))
REFLECT(SpinCar, OPTIONAL(trail1, trail2, smoke))
REFLECT(PedalController, FIELDS(pedal), OPTIONAL(animator, rayCam, engineSource, checkDistance))
REFLECT(CarSpinner, FIELDS(carTransform, pedalController, spinCamera, spinPopulate, spinCars, spinnerObj, holdTxt),
        OPTIONAL(luckyWheelScreen, maxRotationSpeed, ribbon, menuLighting, canvasGroups, mainCanvas, menuBackdrop,
                 spinnerSource, hitSpinClip, rewardSpinClip))

namespace {

constexpr char RewardParent[] = "RewardParent";
const Color Emission{0.5f, 0.5f, 0.5f, 1};
/// The share of the way from the foot of the won group to its card that the zoom onto a win rises.
constexpr float PrizeRise = 0.5f;

void SetAmount(const Ref<Object>& view, int amount)
{
    if (const Ref<Object> text = view->FindDescendant("AmountText"))
        if (const auto label = text->GetComponent<Label>())
            label->SetText(std::to_string(amount));
}

// A null sprite leaves the picture as it was.
void SetPicture(const Ref<Object>& view, const char* child, std::shared_ptr<Sprite> sprite)
{
    if (!sprite)
        return;
    if (const Ref<Object> holder = view->FindDescendant(child))
        if (const auto image = holder->GetComponent<Image>())
            image->SetSprite(std::move(sprite));
}

} // namespace

// The reward card

std::shared_ptr<Sprite> LuckyWheelStep::GetLootSprite(const std::string& chestName)
{
    return Assets::Load<Sprite>("Sprites/Chests/" + chestName);
}

// The countable booster's view goes with the others, or a card that shows another gift later shows it as well.
void LuckyWheelStep::CloseAll()
{
    for (const Ref<Object>& view :
         {coinReward, diamondReward, lootReward, carCardReward, boosterCardReward, randomBooosterCards, randomCarCards,
          instantBoosterCard, perfectLaunchBoosterCard, countableBoosterView})
        view->SetActive(false);
}

// Shows one reward, the first kind the gift holds in the order of the tests, and the first entry
// of a list. A gift with 500 coins and 10 diamonds shows the 500 alone; a gift with none of the
// kinds leaves the card empty.
void LuckyWheelStep::SetLuckyWheelStep(const LuckyWheelGiftData& gift)
{
    CloseAll();
    const auto show = [](const Ref<Object>& view, int amount) {
        view->SetActive(true);
        SetAmount(view, amount);
    };
    if (gift.coin > 0) {
        show(coinReward, gift.coin);
    } else if (!gift.randomCountableBooster.empty()) {
        show(countableBoosterView, gift.randomCountableBooster.front().value);
    } else if (gift.diamond > 0) {
        show(diamondReward, gift.diamond);
    } else if (!gift.chestTypes.empty()) {
        show(lootReward, gift.chestTypes.front().value);
        SetPicture(lootReward, "ChestRewardImage", GetLootSprite(EnumName(gift.chestTypes.front().key)));
    } else if (!gift.carCardAmounts.empty()) {
        show(carCardReward, gift.carCardAmounts.front().value);
        for (const auto& car : GameData::AllAvailableCars())
            if (car->CarID() == gift.carCardAmounts.front().key && !car->carSkins.empty())
                SetPicture(carCardReward, "CarImage", car->carSkins.front().skinSprite);
    } else if (!gift.boosterCardAmounts.empty()) {
        show(boosterCardReward, gift.boosterCardAmounts.front().value);
        if (const auto booster = GameData::FindBooster(gift.boosterCardAmounts.front().key))
            SetPicture(boosterCardReward, "BoosterImage", booster->abilitySprite);
    } else if (!gift.randomBoosterCardAmounts.empty()) {
        show(randomBooosterCards, gift.randomBoosterCardAmounts.front().value);
    } else if (!gift.randomCarCardPairs.empty()) {
        randomCarCards->SetActive(true);
        // The label is written in the translation's callback rather than by SetAmount, since it
        // joins the rarity and the count: a text of Rare and a count of 3 give Rare 3.
        const auto& [id, count] = gift.randomCarCardPairs.front();
        if (const auto car = PlayerProfile::GetPlayerCarData(id))
            LocalizationController::GetTranslateText(
                "GeneralTables", EnumName(car->playerCarRaretiyValue()), [this, count](const std::string& text) {
                    if (const Ref<Object> label = randomCarCards->FindDescendant("AmountText"))
                        if (const auto shown = label->GetComponent<Label>())
                            shown->SetText(fmt::format("{} {}", text, count));
                });
    } else if (gift.instantBoosterAmount > 0) {
        show(instantBoosterCard, gift.instantBoosterAmount);
    } else if (gift.perfectLaunchBoosterAmount > 0) {
        show(perfectLaunchBoosterCard, gift.perfectLaunchBoosterAmount);
    }
}

// A reward group

void SpinRewardGroup::OnWake()
{
    // The rest scales are read here, before SwitchLights can stretch anything; later scales are
    // worked out from them.
    defaultScale = GetObject()->LocalScale();
    if (rewardCanvas)
        cardScale = rewardCanvas->GetObject()->LocalScale();
    SetAlpha(0);
}

// The lit group stands taller; its card rises with it but keeps its shape.
void SpinRewardGroup::StretchCard(float height)
{
    // The card inherits the group's height, so its own is divided by the same factor: at 1.25 the
    // card's y becomes 0.8 of its rest value and the product stays 1. The height must not be 0.
    if (rewardCanvas)
        rewardCanvas->GetObject()->SetLocalScale(Vec3{cardScale.x, cardScale.y / height, cardScale.z});
}

void SpinRewardGroup::SetAlpha(float alpha)
{
    for (const int mesh : {0, 2})
        if (mesh < int(groupMeshes.size()) && groupMeshes[size_t(mesh)])
            groupMeshes[size_t(mesh)]->OwnMaterial()->SetColor("_Color", Color{1, 1, 1, alpha});
}

// Off means black with zero intensity. An index outside groupMeshes or a null mesh is ignored, so
// callers may name mesh 2 in a smaller group.
void SpinRewardGroup::SetEmission(int mesh, bool on, Color color)
{
    if (mesh < 0 || mesh >= int(groupMeshes.size()) || !groupMeshes[size_t(mesh)])
        return;
    const auto& material = groupMeshes[size_t(mesh)]->OwnMaterial();
    material->SetColor("_EmissionColor", on ? color : Color{0, 0, 0, 1});
    material->SetFloat("_EmissionIntensity", on ? 1.0f : 0.0f);
}

void SpinRewardGroup::SwitchLights(bool on)
{
    if (on) {
        // A fade still running would go on lowering the alpha set below.
        colorLerp.Stop();
        for (int mesh = 0; mesh < int(groupMeshes.size()); ++mesh)
            SetEmission(mesh, true, Emission);
        SetAlpha(1);
        // Scaled from defaultScale, not from the current scale, so lighting a lit group again, as
        // Stop can, doesn't make it taller still.
        GetObject()->SetLocalScale(Vec3{defaultScale.x, defaultScale.y * scaleAmount, defaultScale.z});
        StretchCard(scaleAmount);
        return;
    }
    GetObject()->SetLocalScale(defaultScale);
    StretchCard(1);
    for (int mesh = 0; mesh < int(groupMeshes.size()); ++mesh)
        SetEmission(mesh, false);
    LerpColor(0.5f, 1, 0);
}

void SpinRewardGroup::ResetGroup()
{
    // Stopped first, because the fade's last step would otherwise switch meshes 0 and 2 on again
    // after the reset.
    colorLerp.Stop();
    GetObject()->SetLocalScale(defaultScale);
    StretchCard(1);
    for (int mesh = 0; mesh < int(groupMeshes.size()); ++mesh)
        SetEmission(mesh, false);
    SetAlpha(0);
}

// Moves the alpha in a straight line: 1 to 0 over 0.5 s stands at 0.5 after 0.25 s. A group has
// one fade at a time, since a new one stops the old. Whatever the end alpha, the last step
// switches on the emission of meshes 0 and 2.
void SpinRewardGroup::LerpColor(float duration, float start, float end)
{
    colorLerp.Stop();
    // The values are passed as parameters because a coroutine keeps copies of those in its frame;
    // captures would live in the temporary lambda, which is gone when the routine resumes.
    colorLerp = StartRoutine([](SpinRewardGroup* group, float duration, float start, float end) -> Routine {
        for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
            group->SetAlpha(start + (end - start) * Math::Clamp01(elapsed / duration));
            co_await NextFrame();
        }
        // The loop leaves off before the full duration is applied, so the exact end value is set
        // here.
        group->SetAlpha(end);
        group->SetEmission(0, true);
        group->SetEmission(2, true);
    }(this, duration, start, end));
}

// The ring's lights

void SpinPopulate::OnDisable()
{
    populating.Stop();
}

void SpinPopulate::StartPopulate()
{
    populating.Stop();
    populating = StartRoutine(Populate());
}

// Each mesh's step is counted from the sweep's start: waited frame by frame, the short steps would each round up to
// whole frames and the sweep would take half as long again, its later cards missing meanwhile.
Routine SpinPopulate::Populate()
{
    CloseAll();
    // A copy, because the routine waits between meshes and spinRewardGroups could change
    // meanwhile.
    const std::vector<Ref<SpinRewardGroup>> groups = spinRewardGroups;
    double due = Time::PreciseNow();
    for (const Ref<SpinRewardGroup>& group : groups) {
        if (!group)
            continue;
        if (group->rewardCanvas)
            group->rewardCanvas->GetObject()->SetActive(true);
        for (int mesh = 0; mesh < int(group->groupMeshes.size()); ++mesh) {
            group->groupMeshes[size_t(mesh)]->GetObject()->SetActive(true);
            group->SetEmission(mesh, true);
            group->LerpColor(0.3f, 1, 0);
            // The wait is whatever is left until due: if one step ends 0.01 s late, the next waits
            // 0.025 s instead of 0.035 s.
            due += 0.035;
            co_await Seconds(float(due - Time::PreciseNow()));
        }
        for (int mesh = 0; mesh < int(group->groupMeshes.size()); ++mesh)
            group->SetEmission(mesh, false);
    }
}

// Shows all the cards in one call and stops a sweep that is still under way, which would otherwise
// go on switching the same meshes.
void SpinPopulate::PopupulateWithNoCoroutine()
{
    populating.Stop();
    for (const Ref<SpinRewardGroup>& group : spinRewardGroups) {
        if (!group)
            continue;
        if (group->rewardCanvas)
            group->rewardCanvas->GetObject()->SetActive(true);
        for (int mesh = 0; mesh < int(group->groupMeshes.size()); ++mesh) {
            group->groupMeshes[size_t(mesh)]->GetObject()->SetActive(true);
            group->SetEmission(mesh, false);
        }
        if (group->IsActiveAndEnabled())
            group->LerpColor(0.3f, 1, 0);
    }
}

void SpinPopulate::CloseAll()
{
    for (const Ref<SpinRewardGroup>& group : spinRewardGroups)
        if (group && group->rewardCanvas)
            group->rewardCanvas->GetObject()->SetActive(false);
}

// Starts the winner's pulse on the one group given, in place of any earlier pulse. It runs on
// until ResetSpinColors stops it.
void SpinPopulate::FindNeighbours(Ref<SpinRewardGroup> group)
{
    rewardShine.Stop();
    rewardShine = StartRoutine(RewardShine(group));
}

Routine SpinPopulate::RewardShine(Ref<SpinRewardGroup> group)
{
    while (group) {
        // Each pass restarts the fade from 0, so the light climbs to full in 0.4 s, drops back and
        // climbs again.
        group->LerpColor(0.4f, 0, 1);
        group->SetEmission(0, true, Color{1, 1, 1, 1});
        co_await Seconds(0.4f);
    }
}

void SpinPopulate::ResetSpinColors()
{
    // The pulse goes first, or its next pass would light a group that was just reset.
    rewardShine.Stop();
    for (const Ref<SpinRewardGroup>& group : spinRewardGroups)
        if (group)
            group->ResetGroup();
}

// The camera

void SpinCamera::OnStart()
{
    defaultRotation = GetObject()->Rotation();
    if (target)
        offset = GetObject()->Position() - target->Position();
    // Kept apart from offset, which RewardFollow and Stop shift for the won group and which has to
    // be restored afterwards.
    defaultOffset = offset;
}

void SpinCamera::OnLateFrame()
{
    if (isFollow && target)
        GetObject()->SetPosition(Math::SmoothDamp(GetObject()->Position(), target->Position() + offset, velocity,
                                                  smoothTime, Time::Delta()));
}

// Puts the camera back in its stored pose with the car as its target. It does nothing until
// SetDefault has run once, so the first StartSpinner leaves the camera where it stands.
void SpinCamera::ResetCamera()
{
    if (!isDefaultSet)
        return;
    spinCam->SetFieldOfView(defaultFov);
    GetObject()->SetPosition(defaultPos);
    GetObject()->SetRotation(defaultRotation);
    if (const Ref<CarSpinner> spinner = CarSpinner::Instance())
        target = spinner->carTransform;
    offset = defaultOffset;
    smoothTime = 0;
    isFollow = false;
}

// The first start records the view before the zoom changes it. Once isDefaultSet is true the
// stored values are kept, or a later start could record a view that is still zooming.
void SpinCamera::StartCamera()
{
    defaultFov = isDefaultSet ? defaultFov : spinCam->FieldOfView();
    defaultPos = isDefaultSet ? defaultPos : GetObject()->Position();
    Tween::FieldOfView(spinCam, 65, 1.75f).SetEase(Ease::InOutQuad);
    smoothTime = 0.5f;
}

// The rest pose that the first start took is put back before it is taken again, or the first reset would keep the
// camera where it followed the won group.
void SpinCamera::SetDefault()
{
    // A defaultFov above 0 means that StartCamera has already stored a pose, although isDefaultSet
    // is still false at the first reset.
    if (isDefaultSet || defaultFov > 0) {
        spinCam->SetFieldOfView(defaultFov);
        GetObject()->SetPosition(defaultPos);
        GetObject()->SetRotation(defaultRotation);
        offset = defaultOffset;
    }
    defaultFov = spinCam->FieldOfView();
    defaultPos = GetObject()->Position();
    defaultRotation = GetObject()->Rotation();
    smoothTime = 0.5f;
    isDefaultSet = true;
    isFollow = false;
}

void SpinCamera::RewardFollow(Ref<Object> group)
{
    Tween::FieldOfView(spinCam, 50, 1.5f).SetEase(Ease::InOutQuad);
    target = std::move(group);
    isFollow = true;
    // Each call takes another 1 from z, so the offset has to go back to defaultOffset before the
    // next win.
    offset.z -= 1;
}

// A car

void SpinCar::Reset()
{
    for (const Ref<TrailRenderer>& trail : {trail1, trail2})
        if (trail)
            trail->Clear();
    SetSmoke(false);
}

void SpinCar::SetSmoke(bool on)
{
    if (!smoke)
        return;
    if (on)
        smoke->Play();
    else
        smoke->Stop();
}

// The pedal

void PedalController::OnPointerDown(const PointerEvent&)
{
    Press();
}

void PedalController::OnPointerUp(const PointerEvent&)
{
    Release();
}

// Starts a spin if one is granted and none is running or settling. The button, the finger's ray
// and Return may all report the same press; spinStarted turns the repeats into no-ops.
void PedalController::Press()
{
    if (!isSpinAvaliable || spinStarted)
        return;
    const Ref<CarSpinner> spinner = CarSpinner::Instance();
    if (!spinner || spinner->IsSettling())
        return;
    if (rayCam)
        Tween::FieldOfView(rayCam, 80, 4).SetEase(Ease::InOutQuad);
    Log::Debug("Hitted Pedal");
    if (animator)
        animator->SetBool("Pressed", true);
    if (pedal)
        Tween::LocalMoveY(pedal, pedal->LocalPosition().y - 0.08f, 0.12f);
    spinStarted = true;
    spinner->StartSpin();
    if (engineSource) {
        // The engine starts silent and rises to half volume over one second, the same second in
        // which Ramp brings the disc up to speed.
        engineSource->SetVolume(0);
        engineSource->Play();
        Tween::Volume(engineSource, 0.5f, 1).SetEase(Ease::Linear);
    }
}

// Ends the press and uses up the grant: with isSpinAvaliable false, a further press does nothing
// until GrantSpin. A release without a started spin is ignored, so pointer and key may both report
// one.
void PedalController::Release()
{
    if (!spinStarted)
        return;
    if (animator)
        animator->SetBool("Pressed", false);
    if (pedal)
        Tween::LocalMoveY(pedal, pedal->LocalPosition().y + 0.08f, 0.12f);
    spinStarted = false;
    isSpinAvaliable = false;
    if (const Ref<CarSpinner> spinner = CarSpinner::Instance())
        spinner->StopSpin();
}

// A finger on the pedal model, or Return held, works it as a press on its button does.
void PedalController::OnFrame()
{
    if (!isSpinAvaliable && !spinStarted)
        return;
    // Lifting a finger while Return is still held doesn't release the pedal; letting go of Return
    // does.
    if (Input::Pressed(Key::Return))
        Press();
    else if (spinStarted && (Input::Released(Key::Return) || (Input::PointerReleased() && !Input::Held(Key::Return))))
        Release();
    if (rayCam && pedal && Input::PointerPressed() && !spinStarted) {
        const Vec2 point = Input::PointerPosition();
        // The pointer becomes a ray from the camera through a point at checkDistance. A hit on any
        // object inside the pedal's parent counts, not just one on the pedal itself.
        const Vec3 far = rayCam->ScreenToWorldPoint(Vec3{point, checkDistance});
        const Vec3 from = rayCam->GetObject()->Position();
        if (const auto hit = Physics::Raycast(from, glm::normalize(far - from), checkDistance + 0.1f);
            hit && hit->object && hit->object->IsInside(*pedal->Parent()))
            Press();
    }
}

// The turntable

void CarSpinner::OnWake()
{
    // A second spinner destroys itself and leaves the first one registered. OnDestroy compares for
    // the same reason: the duplicate's end must not clear the pointer to the first.
    if (instance && instance.Get() != this) {
        Destroy(Ref<Component>(this));
        return;
    }
    instance = this;
    // A reset before the first spin puts the disc back here, not at the world's origin far above the stage.
    defaultCarPos = carTransform->Position();
    // The cards and the hint over the turntable are drawn by its own camera.
    for (const Ref<Canvas>& canvas : GetObject()->GetComponentsInChildren<Canvas>(Hidden::Include))
        canvas->SetCamera(spinCamera->spinCam);
}

void CarSpinner::OnDestroy()
{
    if (instance.Get() == this)
        instance = nullptr;
}

// Asks for 60 frames a second whatever the player's setting. HideCarSpinner is the counterpart
// that brings back the setting and the menu.
void CarSpinner::ShowCarSpinner()
{
    frameRateBefore = SettingsProfile::Is30Fps() ? 30 : 60;
    Time::SetTargetFrameRate(60);
    spinnerObj->SetActive(true);
    SetMenuShown(false);
    StartSpinner();
}

// The frame rate goes back to the player's setting.
void CarSpinner::HideCarSpinner()
{
    Time::SetTargetFrameRate(SettingsProfile::Is30Fps() ? 30 : 60);
    spinnerObj->SetActive(false);
    SetMenuShown(true);
}

// The turntable is drawn in the menu's place: its light, backdrop and panels go while it is shown.
void CarSpinner::SetMenuShown(bool shown)
{
    if (menuLighting)
        menuLighting->SetActive(shown);
    if (mainCanvas)
        mainCanvas->SetMode(shown ? CanvasMode::Camera : CanvasMode::Overlay);
    if (menuBackdrop)
        menuBackdrop->SetEnabled(shown);
    for (const Ref<CanvasGroup>& group : canvasGroups)
        if (group) {
            group->SetAlpha(shown ? 1 : 0);
            group->interactable = shown;
            group->blocksRaycasts = shown;
        }
}

void CarSpinner::StartSpinner()
{
    // The reset comes before the start, as it would otherwise put the smoothTime that StartCamera
    // sets back to 0.
    spinCamera->ResetCamera();
    spinCamera->StartCamera();
    spinPopulate->StartPopulate();
    carTransform->SetLocalEulerAngles(Vec3{0, Random::Range(0.0f, 360.0f), 0});
    ShowRandomCar();
}

void CarSpinner::ShowRandomCar()
{
    if (spinCars.empty())
        return;
    // The index is kept because Ramp and Stop switch the smoke of this same car. With no cars it
    // isn't used: those places test for an empty list first.
    currentCarIndex = Random::Range(0, int(spinCars.size()));
    const Ref<SpinCar>& car = spinCars[size_t(currentCarIndex)];
    car->GetObject()->SetActive(true);
    car->Reset();
}

void CarSpinner::SetHoldText(const char* key)
{
    holdTxt->SetActive(true);
    LocalizationController::GetTranslateText("MenuScenePopups", key, [this](const std::string& text) {
        if (const auto label = holdTxt->GetComponentInChildren<Label>())
            label->SetText(text);
    });
}

// A spin paid for while the last one's turntable still settles waits for its reset, which would take the pedal away.
void CarSpinner::GrantSpin()
{
    // rewardHanded holds from the handover until the reset. A pedal opened now would be closed
    // again by SetDefaultCarSpinner, so the grant is noted and Stop makes it afterwards.
    if (rewardHanded) {
        grantAfterReset = true;
        return;
    }
    pedalController->GetObject()->SetActive(true);
    pedalController->isSpinAvaliable = true;
    SetHoldText("LuckyWheelPopup_HoldTxt");
}

void CarSpinner::StartSpin()
{
    // The wobble shifts the car during the spin; the reset brings it back to this point.
    defaultCarPos = carTransform->Position();
    OnSpinStarted.SafeInvoke();
    isSpinning = true;
    SetHoldText("LuckyWheelPopup_HoldTxt_2");
    ramp.Stop();
    ramp = StartRoutine(Ramp());
}

// Brings rotationSpeed from 0 to 1 over one second, so 0.4 s in the disc turns at 0.4 of
// maxRotationSpeed. The wobble and the smoke wait for full speed.
Routine CarSpinner::Ramp()
{
    for (float elapsed = 0; elapsed < 1; elapsed += Time::Delta()) {
        rotationSpeed = Math::Clamp01(elapsed);
        co_await NextFrame();
    }
    rotationSpeed = 1;
    wobble.Stop();
    wobble = StartRoutine(LerpCarPosition());
    if (!spinCars.empty())
        spinCars[size_t(currentCarIndex)]->SetSmoke(true);
}

// Drifts the car to one random nearby point after another until wobble is stopped. The clamp holds
// x and z within 0.1 of zero: from 0.05 a draw of 0.1 gives 0.15, which is cut to 0.1.
Routine CarSpinner::LerpCarPosition()
{
    while (true) {
        const Vec3 from = carTransform->Position();
        Vec3 goal = from;
        goal.x = std::clamp(from.x + Random::Range(-0.1f, 0.1f), -0.1f, 0.1f);
        goal.z = std::clamp(from.z + Random::Range(-0.1f, 0.1f), -0.1f, 0.1f);
        for (float clock = 0; clock < 0.5f;) {
            // The clock runs at the disc's speed, so when Stop sets rotationSpeed to 0 the drift
            // stands still although the routine goes on.
            clock += Time::Delta() * rotationSpeed;
            carTransform->SetPosition(Math::Lerp(from, goal, Math::Clamp01(clock / 0.5f)));
            co_await NextFrame();
        }
    }
}

// Turns the disc and lights the group that the car faces. While Stop's tween turns the car,
// rotationSpeed is 0 but isSpinning still holds, so the ray goes on lighting groups.
void CarSpinner::OnFrame()
{
    if (!isSpinning)
        return;
    if (rotationSpeed > 0)
        carTransform->Rotate(Vec3{0, rotationSpeed * maxRotationSpeed * Time::Delta(), 0});
    const Vec3 from = carTransform->Position() + Vec3{0, 0.5f, 0};
    const auto hit = Physics::Raycast(from, carTransform->Forward(), 1000);
    if (!hit || !hit->object)
        return;
    Ref<Object> group = hit->object;
    while (group && group->Tag() != RewardParent)
        group = group->Parent();
    // The group of the last hit is left alone, so lights, sound and haptics come once per change
    // and not once per frame.
    if (!group || group == hitTransform)
        return;
    // A spin's first group finds hitTransform null and lights up without click or haptics, as no
    // other group was left.
    if (hitTransform) {
        if (currentGroup)
            currentGroup->SwitchLights(false);
        if (spinnerSource && hitSpinClip)
            spinnerSource->PlayOneShot(hitSpinClip);
        HapticsManager::TriggerHaptics(HapticsManager::LightImpact);
    }
    hitTransform = group;
    currentGroup = group->GetComponent<SpinRewardGroup>();
    if (currentGroup)
        currentGroup->SwitchLights(true);
}

void CarSpinner::StopSpin()
{
    holdTxt->SetActive(false);
    // The spin's number moves on with its gift, which the screen pays when the car has stopped.
    const int target = luckyWheelScreen ? luckyWheelScreen->GetIndex() : 0;
    Log::Debug("Target Index: {}", target);
    stopping.Stop();
    stopping = StartRoutine(Stop(target));
}

// Carries a spin from release to reset: a run-on after a short press, a slowing turn of 5 to 6 s,
// 2 s on the winner, the handover and, 0.35 s later, the reset. A target outside the list turns
// nothing, and the group last met by the ray is the one paid.
Routine CarSpinner::Stop(int target)
{
    // Let go within the first second, the car runs on for 2 s; the start ramp, still running, keeps setting the speed
    // until its second is over, and then starts the wobble and the smoke as after a long press.
    if (rotationSpeed < 0.9f) {
        rotationSpeed = 1;
        co_await Seconds(2);
    }
    const float duration = Random::Range(5.0f, 6.0f);
    if (pedalController->engineSource)
        Tween::Volume(pedalController->engineSource, 0, duration);
    // From here the tween alone turns the car; OnFrame would otherwise add its own rotation on
    // top.
    rotationSpeed = 0;
    if (target >= 0 && target < int(spinPopulate->spinRewardGroups.size())) {
        const Vec3 toGroup =
            spinPopulate->spinRewardGroups[size_t(target)]->GetObject()->Position() - carTransform->Position();
        Vec3 angles = Math::EulerAngles(Math::LookRotation(Vec3{toGroup.x, 0, toGroup.z}));
        const float start = std::fmod(carTransform->LocalEulerAngles().y + 360, 360.0f);
        carTransform->SetLocalEulerAngles(Vec3{0, start, 0});
        // Both angles are brought into the range from 0 to below 360, -90 becoming 270, and three
        // turns are added to the goal. From 270 to a group at 90 the goal is 1170, a turn of 900
        // degrees. Whatever the two angles, the car turns forward by more than two rounds and less
        // than four.
        float yaw = std::fmod(angles.y + 360, 360.0f) + 1080;
        Tween::LocalRotate(carTransform, Vec3{0, yaw, 0}, duration, Turn::Beyond360).SetEase(Ease::OutQuad);
    }
    co_await Seconds(duration);
    wobble.Stop();
    isSpinning = false;
    // The ray can miss the last slim gap between two groups: the group turned to is the one drawn.
    if (target >= 0 && target < int(spinPopulate->spinRewardGroups.size())) {
        const Ref<SpinRewardGroup> drawn = spinPopulate->spinRewardGroups[size_t(target)];
        // When the ray and the draw disagree, the ray's group goes dark first, so that a single
        // group stays lit.
        if (currentGroup && currentGroup != drawn)
            currentGroup->SwitchLights(false);
        currentGroup = drawn;
        hitTransform = drawn->GetObject();
        drawn->SwitchLights(true);
    }
    if (!spinCars.empty())
        spinCars[size_t(currentCarIndex)]->SetSmoke(false);
    if (currentGroup) {
        spinCamera->RewardFollow(currentGroup->GetObject());
        // Brought to where the car stood, the foot of the won group's beam put its card, high above it, under the
        // wheel's title on a 3:4 screen: the camera rises part of the way to the card.
        if (const Ref<LuckyWheelStep>& card = currentGroup->rewardCanvas)
            spinCamera->offset += (card->Position() - currentGroup->Position()) * PrizeRise;
        spinPopulate->FindNeighbours(currentGroup);
    }
    if (ribbon)
        ribbon->SetActive(true);
    HapticsManager::TriggerHaptics(HapticsManager::SmallCollisionEffect);
    if (spinnerSource && rewardSpinClip)
        spinnerSource->PlayOneShot(rewardSpinClip);
    co_await Seconds(2);
    // Set before GiveReward, so that a spin granted from within that call is already put off until
    // the reset.
    rewardHanded = true;
    if (luckyWheelScreen && currentGroup)
        luckyWheelScreen->GiveReward(currentGroup->rewardIndex);
    co_await Seconds(0.35f);
    // Read now, because SetDefaultCarSpinner clears the flag.
    const bool granted = grantAfterReset;
    SetDefaultCarSpinner();
    // The reset has hidden the cards. They come back all at once here, whereas ResetSpin brings
    // them back with the sweep.
    spinPopulate->PopupulateWithNoCoroutine();
    if (granted)
        GrantSpin();
}

// A reset after the gift was handed over ends the spin's last step, which would otherwise reset the turntable again
// under a spin granted since.
void CarSpinner::SetDefaultCarSpinner()
{
    if (rewardHanded) {
        rewardHanded = false;
        stopping.Stop();
    }
    grantAfterReset = false;
    isSpinning = false;
    spinPopulate->ResetSpinColors();
    if (ribbon)
        ribbon->SetActive(false);
    const float yaw = Random::Range(0.0f, 360.0f);
    carTransform->SetLocalEulerAngles(Vec3{0, yaw, 0});
    carTransform->SetPosition(defaultCarPos);
    // The order matters: SetDefault sets isDefaultSet, without which ResetCamera does nothing, and
    // StartCamera then begins its zoom from the restored view.
    spinCamera->SetDefault();
    spinCamera->ResetCamera();
    spinCamera->StartCamera();
    spinPopulate->CloseAll();
    wobble.Stop();
    ramp.Stop();
    rotationSpeed = 0;
    ShowRandomCar();
    // The pedal stays hidden and closed until the next GrantSpin.
    pedalController->GetObject()->SetActive(false);
    pedalController->isSpinAvaliable = false;
    pedalController->spinStarted = false;
    if (pedalController->engineSource) {
        pedalController->engineSource->SetVolume(0);
        pedalController->engineSource->Stop();
    }
    // Cleared so that the next spin's first group counts as new, even if it is the one just won.
    currentGroup = nullptr;
    hitTransform = nullptr;
}

void CarSpinner::ResetSpin()
{
    SetDefaultCarSpinner();
    spinPopulate->StartPopulate();
}

REFLECT(PedalButton)
REFLECT(LuckyWheelOpener, HANDLERS(Open))

void PedalButton::OnPointerDown(const PointerEvent&)
{
    // Goes through the same Press as the pedal model, so its guards hold for the button as well.
    if (const Ref<CarSpinner> spinner = CarSpinner::Instance())
        spinner->pedalController->Press();
}

void PedalButton::OnPointerUp(const PointerEvent&)
{
    if (const Ref<CarSpinner> spinner = CarSpinner::Instance())
        spinner->pedalController->Release();
}

void LuckyWheelOpener::Open()
{
    // Without an existing menu the press does nothing.
    if (const Ref<MenuController> menu = MenuController::Existing())
        menu->OnPressedLuckyWheelButton();
}
