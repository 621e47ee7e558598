#include "race/traffic/DummyTraficController.h"

#include "engine/scene/Scenes.h"

REFLECT(DummyTraficController)

Ref<DummyTraficController> DummyTraficController::Instance()
{
    static Ref<DummyTraficController> instance;
    return Scenes::FindOnce(instance);
}
