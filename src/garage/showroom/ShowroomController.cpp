/*
 * Puts one car at a time on the showroom stand and runs the neon around it. The public calls that
 * show or re-skin a car end in InstantiateRegimeUiCar, which spawns the new model, dresses it from
 * the player's record and only then removes the old one. A car with another id also restarts the
 * neon, whose routines run on their own until the next reset. Showing and leaving the showroom
 * switch the same set of things in opposite directions: the global reflection, the menu lighting,
 * the showroom object and the canvas groups.
 */
#include "garage/showroom/ShowroomController.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "garage/showroom/ShowroomCarLooks.h"
#include "race/setup/RaceProfile.h"

REFLECT(ShowroomController,
        FIELDS(mainCanvas, showroomObj, menuLighting, carReference, upgradeParticle, neonLights, neonHexagon, m_Range,
               m_DurationRange, rarityColors, regimeId, paintParticle, paintSpraySource, paintSprayClip),
        OPTIONAL(canvasGroups))

namespace {

// Shader property names, which must match the neon materials exactly. They are written through
// each renderer's overrides, so that tubes sharing a material can still light separately.
constexpr const char* SliderProperty = "_Slider";
constexpr const char* Inverted = "_IsInverted";
constexpr const char* Intensity = "_EmissionIntensity";
/// The menu's reflections, and the showroom's softer ones under its own lamps.
constexpr const char* EnvironmentReflection = "_EnvironmentReflection";
constexpr float MenuReflection = 1;
constexpr float ShowroomReflection = 0.5f;

RandomStream& Looks()
{
    return Random::Looks();
}

float Between(Vec2 range)
{
    return Looks().Range(range.x, range.y);
}

} // namespace

void ShowroomController::OnWake()
{
    // The first showroom to wake keeps the static instance; a later one removes itself and leaves
    // the instance alone.
    if (instance && instance.Get() != this) {
        Destroy(this);
        return;
    }
    instance = Ref<ShowroomController>(this);
}

void ShowroomController::OnDestroy()
{
    // Only the holder of the instance puts the menu's reflection back. A duplicate that is
    // destroyed in OnWake must not change the global value under the showroom in use.
    if (instance.Get() == this)
        Material::Globals().SetFloat(EnvironmentReflection, MenuReflection);
}

bool ShowroomController::IsShown() const
{
    return showroomObj && showroomObj->IsActiveSelf();
}

void ShowroomController::SetShowroomCar(const std::shared_ptr<CarPreset>& car, bool right)
{
    rightMove = right;
    // Decides whether the car slides in, whichever car it is. SetSkinCurrentCar clears it, so that
    // a change of skin makes the car appear in place.
    defaultCar = true;
    if (car) {
        const std::optional<PlayerCarData> record = PlayerProfile::GetPlayerCarData(car->m_CarId);
        InstantiateRegimeUiCar(car, record ? record->currentSkinId : std::string());
    } else {
        SetDefaultCar();
    }
    Material::Globals().SetFloat(EnvironmentReflection, ShowroomReflection);
    menuLighting->SetActive(false);
    showroomObj->SetActive(true);
    ToggleCanvasGroup(0);
}

void ShowroomController::SetShowroomSelectedCar()
{
    SetDefaultCar();
    Material::Globals().SetFloat(EnvironmentReflection, ShowroomReflection);
    menuLighting->SetActive(false);
    showroomObj->SetActive(true);
    ToggleCanvasGroup(0);
}

// Looks for a car in two steps: the one set up for the last league, if this regime offers it, then
// the regime's own default. When neither is found, or the regime id is unknown, it returns without
// touching the car on the stand.
void ShowroomController::SetDefaultCar()
{
    std::shared_ptr<RegimeSettings> regime;
    for (const auto& candidate : GameData::AllRegimes())
        if (candidate->regimeId == regimeId)
            regime = candidate;
    if (!regime)
        return;
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    std::shared_ptr<LeagueData> league = normal.empty() ? nullptr : normal.front();
    // The first normal league is the fallback. Normal leagues are searched before boss leagues and
    // the first match is kept, so a name in both lists means the normal one; a name in neither
    // list leaves the fallback.
    if (const std::string last = Leagues::GetLastLeagueId(); !last.empty()) {
        std::shared_ptr<LeagueData> found;
        for (const auto& candidate : normal)
            if (!found && candidate->LeagueName == last)
                found = candidate;
        for (const auto& candidate : GameData::GetLeagues()->BossLeagues())
            if (!found && candidate->LeagueName == last)
                found = candidate;
        if (found)
            league = found;
    }
    const auto inRoster = [&](const std::string& id) -> std::shared_ptr<CarPreset> {
        for (const auto& car : regime->AvailableCars())
            if (car->m_CarId == id)
                return car;
        return nullptr;
    };
    std::shared_ptr<CarPreset> car;
    // The league's selected car may be missing from this regime's roster. The lookup then gives
    // null and the default below takes over.
    if (league)
        if (const auto setUp = RaceProfile::GetRaceSettingsSetup(*league))
            car = inRoster(setUp->selectedCarId);
    if (!car)
        car = inRoster(regime->defaultCarRegimeSelectID);
    if (!car)
        return;
    const std::optional<PlayerCarData> record = PlayerProfile::GetPlayerCarData(car->m_CarId);
    InstantiateRegimeUiCar(car, record ? record->currentSkinId : std::string());
}

void ShowroomController::InstantiateRegimeUiCar(const std::shared_ptr<CarPreset>& preset, const std::string& skinId)
{
    if (!preset)
        return;
    // Compared by id, so the same car in another skin leaves the running neon alone. The first car
    // shown always counts as changed.
    const bool changed = !currentCarPreset || currentCarPreset->m_CarId != preset->m_CarId;
    currentCarPreset = preset;
    const int rarity = int(preset->carRarity);
    // A rarity outside 0 to 3 keeps the previous neon colour and does not restart the animation.
    if (rarity >= 0 && rarity <= 3)
        SetColor(rarity, changed);

    const Ref<Object> car = Instantiate(preset->CarPrefabForSelectMenu(), carReference);
    ShowroomCarLooks::MakeStill(*car);
    car->SetRotation(carReference->Rotation());
    car->SetLocalScale(carReference->LocalScale());
    car->SetPosition(carReference->Position());
    // Replaces the position just set with the start of the slide, measured along the stand's local
    // z: -10 for a move from the right, +10 otherwise.
    car->SetLocalPosition({0, 0, rightMove ? -SlideDistance : SlideDistance});
    Vec3 target{};
    // With a SpawnPoint at local (0, 0.4, 0) the slide ends at (0, -0.4, 0), which brings that
    // point to the origin of an upright, unscaled stand. The start is lowered by the same 0.4, so
    // the car travels level. Without a SpawnPoint the slide ends at the origin itself.
    if (const Ref<Object> ground = car->Find("SpawnPoint")) {
        car->SetPosition(car->Position() - Vec3{0, ground->LocalPosition().y, 0});
        target = -ground->LocalPosition();
    }
    if (defaultCar)
        Tween::LocalMove(car, target, SlideTime).SetEase(Ease::InOutSine);
    else
        car->SetPosition(carReference->Position());

    // A skin id the preset does not know falls back to its first skin. With no skins at all, or no
    // record of the car, the model keeps the look of its prefab.
    const CarSkin* skin = preset->FindSkin(skinId);
    if (!skin && !preset->carSkins.empty())
        skin = &preset->carSkins.front();
    const std::optional<PlayerCarData> record = PlayerProfile::GetPlayerCarData(preset->m_CarId);
    if (skin && record)
        ShowroomCarLooks::Dress(*car, *preset, *skin, *record);

    if (currentCarObject) {
        currentCarObject->SetActive(false);
        Destroy(currentCarObject);
    }
    // SetCarColor repaints whatever is held here, so it has to point at the new car before the
    // next repaint.
    currentCarObject = car;
}

void ShowroomController::SetSkinCurrentCar(const std::string& skinId)
{
    defaultCar = false;
    InstantiateRegimeUiCar(currentCarPreset, skinId);
}

void ShowroomController::SetCarColor(const ColorPresetCar& colorPreset, const std::string& skinId,
                                     const PlayerCarData& record)
{
    if (!currentCarObject || !currentCarPreset)
        return;
    if (paintParticle) {
        paintParticle->startColor = colorPreset.spriteColor;
        paintParticle->Play();
    }
    if (paintSpraySource) {
        paintSpraySource->SetPitch(Random::Sounds().Range(0.9f, 1.4f));
        paintSpraySource->PlayOneShot(paintSprayClip);
    }
    Log::Debug("Color Set Received");
    const CarSkin* skin = currentCarPreset->FindSkin(skinId);
    if (!skin && !currentCarPreset->carSkins.empty())
        skin = &currentCarPreset->carSkins.front();
    // Only the body under the existing car is replaced, so a repaint neither moves the car nor
    // restarts the neon. The colour comes from the record passed in, not from the stored profile.
    if (skin)
        ShowroomCarLooks::Dress(*currentCarObject, *currentCarPreset, *skin, record);
}

int ShowroomController::UpgradeColorIndex() const
{
    const int rarity = currentCarPreset ? int(currentCarPreset->carRarity) : 0;
    return rarity >= 1 && rarity <= 3 ? rarity : 0;
}

void ShowroomController::SetUpgradeParticleColor()
{
    const size_t index = size_t(UpgradeColorIndex());
    // With a colour table too short for the index, the burst is neither recoloured nor played.
    if (index >= rarityColors.size())
        return;
    for (const Ref<ParticleSystem>& particles : upgradeParticle)
        particles->startColor = rarityColors[index];
    if (!upgradeParticle.empty())
        upgradeParticle.front()->Play();
}

void ShowroomController::ResetShowroomCar()
{
    Material::Globals().SetFloat(EnvironmentReflection, MenuReflection);
    showroomObj->SetActive(false);
    menuLighting->SetActive(true);
    ToggleCanvasGroup(1);
}

void ShowroomController::ToggleCanvasGroup(float a)
{
    // The one number serves as both opacity and switch. At 0.5 the groups would be half
    // transparent yet fully clickable, with the canvas in camera mode.
    mainCanvas->SetMode(a != 0 ? CanvasMode::Camera : CanvasMode::Overlay);
    for (const Ref<CanvasGroup>& group : canvasGroups) {
        group->SetAlpha(a);
        group->interactable = a != 0;
        group->blocksRaycasts = a != 0;
    }
}

void ShowroomController::SetColor(int index, bool reset)
{
    c_index = index;
    // A negative index fails this test too, since it becomes a huge size_t; the old colour then
    // stays.
    if (size_t(index) < rarityColors.size())
        Material::Globals().SetColor(NeonColorProperty, rarityColors[size_t(index)]);
    if (reset)
        ResetNeon();
}

void ShowroomController::ResetNeon()
{
    // Stops the loop and the tube and hexagon fills it started. This has to come before the
    // sliders are cleared, or a fill still running would write over the zeros.
    StopAllRoutines();
    for (const Ref<MeshRenderer>& tube : neonLights) {
        tube->Overrides().SetFloat(SliderProperty, 0);
        tube->Overrides().SetFloat(Inverted, 0);
    }
    // Set before the loop starts, because the loop reads it first to decide whether the hexagon
    // lights.
    isStart = true;
    StartRoutine(NeonLoop());
}

Routine ShowroomController::NeonLoop()
{
    // Each cycle leads into the next until the neon is reset or the showroom's object goes.
    for (;;) {
        // Only the first cycle after a reset lights the hexagon, and the tubes wait until it has
        // had its 1.7 seconds.
        if (isStart) {
            StartRoutine(LerpNeonHexa(neonHexagon, HexagonTime, false));
            co_await Seconds(HexagonTime);
        }
        isStart = false;
        NeonAnimation();
        // With the default range this waits 1 to 2.5 seconds, while a tube takes at least 3.5 to
        // fill and fade, so tubes from successive cycles glow together.
        co_await Seconds(Between(m_DurationRange));
    }
}

void ShowroomController::NeonAnimation()
{
    const int count = int(Between(m_Range));
    // The picks are independent, so one tube can come up twice and a cycle may light fewer tubes
    // than the count.
    for (int i = 0; i < count; ++i) {
        const bool invert = Looks().Range(0, 2) == 1;
        const float duration = Between(m_DurationRange);
        // Tube 0 never lights: the pick starts at 1.
        const int index = Looks().Range(1, int(neonLights.size()));
        // With fewer than two tubes there is no valid index from 1 up, and the pick is dropped
        // here.
        if (index >= 1 && size_t(index) < neonLights.size())
            StartRoutine(LerpNeon(neonLights[size_t(index)], duration, invert));
    }
}

Routine ShowroomController::LerpNeon(Ref<MeshRenderer> tube, float, bool invert)
{
    if (!tube)
        co_return;
    // Overrides reach the tube's halo too, which is drawn over it with a material of its own.
    const auto material = [tube] { return &tube->Overrides(); };
    material()->SetFloat(Intensity, LitIntensity);
    material()->SetFloat(Inverted, invert ? 1 : 0);
    // A normal run fills the tube from 0 to 1.1 and stands at 0.55 after 1.25 seconds; an inverted
    // one runs the slider from 1.1 down to 0.
    const float from = invert ? FullSlider : 0;
    const float to = invert ? 0 : FullSlider;
    for (float elapsed = 0; elapsed < TubeFillTime; elapsed += Time::Delta()) {
        material()->SetFloat(SliderProperty, from + (to - from) * Math::Clamp01(elapsed / TubeFillTime));
        co_await NextFrame();
    }
    const float fade = Looks().Range(1.0f, 1.5f);
    for (float elapsed = 0; elapsed < fade; elapsed += Time::Delta()) {
        material()->SetFloat(Intensity, LitIntensity * (1 - Math::Clamp01(elapsed / fade)));
        co_await NextFrame();
    }
    // Returns the slider to the value the run began with. It waits for the fade, so that the jump
    // falls when the glow is weakest.
    material()->SetFloat(SliderProperty, invert ? FullSlider : 0);
}

Routine ShowroomController::LerpNeonHexa(Ref<MeshRenderer> hexagon, float, bool)
{
    if (!hexagon)
        co_return;
    const auto material = [hexagon] { return &hexagon->Overrides(); };
    material()->SetFloat(Intensity, LitIntensity);
    for (float elapsed = 0; elapsed < HexagonTime; elapsed += Time::Delta()) {
        material()->SetFloat(SliderProperty, FullSlider * Math::Clamp01(elapsed / HexagonTime));
        co_await NextFrame();
    }
    // The loop ends without writing the final value, so it is set here. The hexagon has no fade
    // and stays lit until a reset fills it again.
    material()->SetFloat(SliderProperty, FullSlider);
}
