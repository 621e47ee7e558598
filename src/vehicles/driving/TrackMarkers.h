#pragma once

#include "engine/scene/Component.h"

class CarController;

/// Marks a stretch of track that suits passing.
class PassZone : public Component {
    COMPONENT(PassZone, Component)

public:
    bool ExtraAccelaration() const { return m_extraAccelaration; }
    float PathEdgeDistance() const { return m_PathEdgeDistance; }

private:
    bool m_extraAccelaration = false;
    float m_PathEdgeDistance = 0;
};

/// Marks the way into a pass zone.
class PassZoneTrigger : public Component {
    COMPONENT(PassZoneTrigger, Component)

public:
    bool ExtraAccelation() const { return m_extraAcceleration; }
    float PathEdgeDistance() const { return m_pathEdgeDistance; }

private:
    bool m_extraAcceleration = false;
    float m_pathEdgeDistance = 0;
};

/// Keeps the race cars that are inside its object's trigger.
class OpponentDetector : public Component {
    COMPONENT(OpponentDetector, Component)

public:
    std::vector<Ref<CarController>> opponents;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
