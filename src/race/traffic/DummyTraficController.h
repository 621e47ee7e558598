#pragma once

#include "engine/scene/Scenes.h"

class DummyCar;

/// Lays the traffic and keeps its pool.
class DummyTraficController : public Component {
    COMPONENT(DummyTraficController, Component)

public:
    static Ref<DummyTraficController> Instance() { return Scenes::Find<DummyTraficController>(); }

    std::vector<Ref<DummyCar>> dummyCars;
    std::deque<Ref<DummyCar>> dummyCarsQueue;
};
