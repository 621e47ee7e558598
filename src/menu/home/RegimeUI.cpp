#include "menu/home/RegimeUI.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "engine/base/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "menu/home/RegimeSelect.h"
#include "race/setup/RaceProfile.h"

#include <algorithm>

REFLECT(RegimeUI, FIELDS(regimeId, leagueName, carParentObject, carParentClone), OPTIONAL(turnSpeed, fitWidth))

namespace {

/// The model only: a picture of the car, with nothing that drives or collides.
void MakeStill(Object& model)
{
    if (const auto body = model.GetComponent<Rigidbody>())
        body->SetKinematic(true);
    for (const Ref<Component>& part : model.GetComponentsInChildren<Component>(Hidden::Include))
        if (!part.As<Drawable>())
            part->SetEnabled(false);
}

const ColorPresetCar* PaintOf(const CarPreset& preset, const PlayerCarData& record)
{
    const size_t index = size_t(Text::ParseInt(record.currentColorId).value_or(0));
    if (preset.carColors.empty())
        return nullptr;
    return preset.carColors.at(index < preset.carColors.size() ? index : 0).colorPreset.get();
}

/// The body in the player's skin and paint, in place of the one the model came with.
void Dress(Object& model, const CarPreset& preset)
{
    const std::optional<PlayerCarData> record = PlayerProfile::GetPlayerCarData(preset.m_CarId);
    const Ref<Object> skinParent = model.FindDescendant("CarSkinParent");
    if (!record || !skinParent || preset.carSkins.empty() || !preset.carPrefab)
        return;
    const CarSkin* stored = preset.FindSkin(record->currentSkinId);
    const CarSkin& skin = stored ? *stored : preset.carSkins.front();
    for (const Ref<Object>& old : skinParent->Children()) {
        old->SetActive(false);
        Destroy(old);
    }
    const Ref<Object> body = Instantiate(preset.carPrefab, skinParent);
    body->SetLocalPosition({});
    const Ref<MeshRenderer> view = body->GetComponent<MeshRenderer>();
    if (!view)
        return;
    if (skin.skin)
        view->SetMaterial(skin.skin);
    const ColorPresetCar* paint = PaintOf(preset, *record);
    if (!skin.isColorable || !paint)
        return;
    const std::optional<Color> custom =
        record->IsColorPicker() ? Color::FromHtml("#" + record->colorPicker) : std::nullopt;
    view->OwnMaterial()->SetColor("_MainColor", custom.value_or(paint->color));
    view->OwnMaterial()->SetFloat("_ReflectionIntensity", paint->cubeReflectivity);
}

/// The league on the home card beside the car, else the one PLAY leads to: the label is the card's.
std::shared_ptr<LeagueData> ShownLeague(const Object& object)
{
    if (const Ref<RegimeSelect> card = object.GetComponent<RegimeSelect>(); card && card->CurrentLeagueData)
        return card->CurrentLeagueData;
    return RegimeSelect::LeagueToPlay();
}

} // namespace

void RegimeUI::OnEnable()
{
    FitStand();
    SetCarUI();
}

void RegimeUI::FitStand()
{
    if (fitWidth <= 0 || !carParentObject || fittedSizes == RectLayout::SizeVersion())
        return;
    fittedSizes = RectLayout::SizeVersion();
    const float width = RectOf(carParentObject)->Size().x;
    carParentObject->SetLocalScale(width > 0 ? std::min(1.0f, width / fitWidth) : 1.0f);
}

void RegimeUI::OnFrame()
{
    FitStand();
    if (currentCarObject && turnSpeed != 0)
        currentCarObject->Rotate({0, turnSpeed * Time::Delta(), 0});
}

void RegimeUI::SetCarUI()
{
    std::shared_ptr<RegimeSettings> regime;
    for (const auto& candidate : GameData::AllRegimes())
        if (candidate->regimeId == regimeId)
            regime = candidate;
    const std::shared_ptr<LeagueData> league = ShownLeague(*GetObject());
    if (!regime || !league)
        return;
    const auto setLabel = [this](const LeagueData& shown) {
        LocalizationController::GetTranslateText("Leagues", shown.LeagueName,
                                                 [this](const std::string& text) { leagueName->SetText(text); });
    };
    // Always the card's league: a name of another over the card's fee and level would mislead.
    setLabel(*league);

    const auto& roster = regime->AvailableCars();
    const auto inRoster = [&](const std::string& id) -> std::shared_ptr<CarPreset> {
        for (const auto& car : roster)
            if (car->m_CarId == id)
                return car;
        return nullptr;
    };
    std::shared_ptr<CarPreset> shown;
    if (const auto setUp = RaceProfile::GetRaceSettingsSetup(*league)) {
        shown = inRoster(setUp->selectedCarId);
    } else {
        for (const PlayerCarData& car : GameData::AllPlayerCarData())
            if (car.carCollectedAmount > 0) {
                shown = inRoster(car.carId);
                break;
            }
    }
    if (!shown)
        shown = inRoster(regime->defaultCarRegimeSelectID);
    if (shown)
        InstantiateRegimeUiCar(*shown);
}

void RegimeUI::SetFirstCar(const std::string& id)
{
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    if (!normal.empty())
        LocalizationController::GetTranslateText("Leagues", normal.front()->LeagueName,
                                                 [this](const std::string& text) { leagueName->SetText(text); });
    if (const auto car = GameData::RequiredCar(id))
        InstantiateRegimeUiCar(*car);
}

void RegimeUI::InstantiateRegimeUiCar(const CarPreset& carPreset)
{
    currentCarId = carPreset.m_CarId;
    const Ref<Object> model = Instantiate(carPreset.CarPrefabForSelectMenu(), carParentObject);
    MakeStill(*model);
    model->SetRotation(carParentClone->Rotation());
    model->SetLocalScale(carParentClone->LocalScale());
    model->SetPosition(carParentClone->Position());
    if (const Ref<Object> ground = model->Find("SpawnPoint"))
        model->SetPosition(model->Position() + Axis::Up * glm::distance(model->Position(), ground->Position()));
    Dress(*model, carPreset);
    if (currentCarObject) {
        currentCarObject->SetActive(false);
        Destroy(currentCarObject);
    }
    currentCarObject = model;
}
