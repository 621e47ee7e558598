/*
 * Creates a plate for each car that has a race record and stores it both in a list, for hiding
 * them together, and on the car, where emojis find it. The game controller, its race entity and
 * its boss pairs must exist before the plates are made.
 */
#include "race_ui/plates/CarHudManager.h"

#include "engine/render/Camera.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race_ui/plates/CarHud.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/physics/CarController.h"

REFLECT(CarHudManager, FIELDS(CarHudPrefab))

namespace {

const BossScriptableObject* BossOf(const Ref<CarController>& car)
{
    // Pairs are matched by car; one without a pair yields null, which marks its plate as an
    // ordinary opponent's.
    for (const auto& [bossCar, boss] : GameController::Instance()->bossPairList)
        if (bossCar == car)
            return boss.get();
    return nullptr;
}

} // namespace

void CarHudManager::OnWake()
{
    // The first manager to wake stays the instance, and a later one removes its own object.
    if (instance)
        Destroy(GetObject());
    else
        instance = this;
}

void CarHudManager::InitCarHuds(const std::vector<Ref<CarController>>& allCars)
{
    for (const Ref<CarController>& car : allCars) {
        const auto statistic = GameController::RaceEntity->RecordOf(car);
        if (!statistic)
            continue;
        const Ref<CarHud> plate = Instantiate(CarHudPrefab);
        if (const Ref<CameraController> camera = CameraController::Instance())
            plate->_CameraTransform = camera->carCamera->GetObject();
        CarHudList.push_back(plate);
        car->CarHud = plate;
        plate->SetupCarHud(car, BossOf(car), *statistic);
    }
}

void CarHudManager::HandleEmoji(Ref<CarController> car, EmojiType emojiType)
{
    if (car && car->CarHud)
        car->CarHud->ShowEmoji(emojiType);
    else
        Log::Debug("Car Hud İs null");
}

void CarHudManager::HidePlates()
{
    // An entry may have become empty since the plates were made.
    for (const Ref<CarHud>& plate : CarHudList)
        if (plate)
            plate->GetObject()->SetActive(false);
}
