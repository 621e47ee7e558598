#pragma once

#include "engine/scene/Component.h"

class Animator;
class Material;
class Rigidbody;
class Sprite;

/// Blows up the car of the introduction: its parts fly off and the burnt body is thrown to `endPoint`.
class BallisticExplosionController : public Component {
    COMPONENT(BallisticExplosionController, Component)

public:
    Routine BallisticExplosion();

private:
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<Object> endPoint;
    float jumpPower = 30;
    std::vector<Ref<Rigidbody>> carParts;
    Ref<Object> explosion;
    Ref<Object> fireParticle;
    std::shared_ptr<Sprite> relicTex;
    std::shared_ptr<Material> relicMat;
    Ref<Animator> animator;

    std::optional<std::shared_ptr<Sprite>> defaultTex;
};
