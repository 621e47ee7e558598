#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Image;
class Label;
struct BossScriptableObject;

/// A boss race's result when the player has won: the boss, struck through.
class BossDefeatedPopup : public Component {
    COMPONENT(BossDefeatedPopup, Component)

public:
    Event<> OnShowCompleted;

    void SetBossDefeatedPopup(const BossScriptableObject& boss);

    Ref<Object> crossImage;
    Ref<Image> bossCharacterImage;
    Ref<Label> bossName;
    Ref<Object> newBG;

private:
    void OnEnable() override;
    Routine Show();

    RoutineHandle showing;
};
