/*
 * Stands a turning car and a league's name on the home tab. SetCarUI picks both from the card's
 * league, the player's setup and the cars owned, while SetFirstCar is told the car and uses the
 * first league's name; both end in InstantiateRegimeUiCar, which replaces the car on the stand.
 * Apart from that, FitStand shrinks the stand when its space is narrow, on enabling and whenever
 * layout sizes change.
 */
#include "menu/home/RegimeUI.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "garage/showroom/ShowroomCarLooks.h"
#include "menu/home/RegimeSelect.h"
#include "race/setup/RaceProfile.h"

#include <algorithm>

REFLECT(RegimeUI, FIELDS(regimeId, leagueName, carParentObject, carParentClone), OPTIONAL(turnSpeed, fitWidth))

namespace {

/// The body in the player's skin and paint, in place of the one the model came with, dressed as the showroom dresses
/// it.
void Dress(Object& model, const CarPreset& preset)
{
    const std::optional<PlayerCarData> record = PlayerProfile::GetPlayerCarData(preset.m_CarId);
    // Without a record or any skins the model keeps the look it came with. The check also makes
    // front() below valid, which serves when the stored skin is not in the preset.
    if (!record || preset.carSkins.empty())
        return;
    const CarSkin* stored = preset.FindSkin(record->currentSkinId);
    ShowroomCarLooks::Dress(model, preset, stored ? *stored : preset.carSkins.front(), *record);
}

/// The league on the home card beside the car, else the one PLAY leads to: the label is the card's.
std::shared_ptr<LeagueData> ShownLeague(const Object& object)
{
    // RegimeSelect fills its league in OnWake; until then the fallback asks the same source that
    // OnWake would.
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
    // A fitWidth of zero or less turns fitting off and also keeps the division below from dividing
    // by zero. The stored version makes the call in every frame cheap, as the width is measured
    // only after a size change.
    if (fitWidth <= 0 || !carParentObject || fittedSizes == RectLayout::SizeVersion())
        return;
    fittedSizes = RectLayout::SizeVersion();
    const float width = RectOf(carParentObject)->Size().x;
    // With a fitWidth of 400, a width of 300 gives a scale of 0.75, while 500 is capped at 1: the
    // stand shrinks but never grows. A width of zero leaves it at full scale.
    carParentObject->SetLocalScale(width > 0 ? std::min(1.0f, width / fitWidth) : 1.0f);
}

void RegimeUI::OnFrame()
{
    FitStand();
    // Scaled by the frame's time, so the turn keeps its speed at any frame rate.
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
    // The league's saved setup decides when there is one; otherwise the first car owned does. Only
    // that first one is tried, even if it is not in the roster.
    if (const auto setUp = RaceProfile::GetRaceSettingsSetup(*league)) {
        shown = inRoster(setUp->selectedCarId);
    } else {
        for (const PlayerCarData& car : GameData::AllPlayerCarData())
            if (car.carCollectedAmount > 0) {
                shown = inRoster(car.carId);
                break;
            }
    }
    // Reached when the chosen car is not in this regime's roster or no car is owned. If the
    // default is missing from it too, the car already on the stand stays.
    if (!shown)
        shown = inRoster(regime->defaultCarRegimeSelectID);
    if (shown)
        InstantiateRegimeUiCar(*shown);
}

// Unlike SetCarUI, this checks neither the roster nor whether the car is owned.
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
    ShowroomCarLooks::MakeStill(*model);
    model->SetRotation(carParentClone->Rotation());
    model->SetLocalScale(carParentClone->LocalScale());
    model->SetPosition(carParentClone->Position());
    // Lifts the car by the gap between its origin and its ground point: a point 0.4 below raises
    // it by 0.4. This has to follow the scaling, which changes that gap.
    if (const Ref<Object> ground = model->Find("SpawnPoint"))
        model->SetPosition(model->Position() + Axis::Up * glm::distance(model->Position(), ground->Position()));
    Dress(*model, carPreset);
    if (currentCarObject) {
        // Hidden first, so the old and new cars are not seen together, whenever the destruction
        // takes effect.
        currentCarObject->SetActive(false);
        Destroy(currentCarObject);
    }
    currentCarObject = model;
}
