#pragma once

#include "engine/tween/Tween.h"

class Sprite;

/// The golden cups won towards the next boss race.
class CupTab : public Component {
    COMPONENT(CupTab, Component)

public:
    void SetCurrentState(int cupAmount, std::shared_ptr<Sprite> bossSprite, std::shared_ptr<Sprite> bossCarSprite);
    void SetSubHeaderText(const std::string& headerText, const std::string& sub);
    /// Flies a new cup into slot `v`, counted from 1.
    void MakeNewTargetAnimation(int v);
    void Cancel();
    void MakeLoseAllCupAnimaition(std::shared_ptr<Sprite> bossSprite, std::shared_ptr<Sprite> bossCarSprite);
    void MakeLose();
    void Call() { OnAnimationCompleted.SafeInvoke(); }

    /// A second after a new cup has landed.
    Event<> OnAnimationCompleted;

    Ref<Image> bossBg;
    Ref<Image> bossCarBg;
    std::vector<Ref<Image>> cupImages;
    Ref<Label> header;
    Ref<Label> subText;
    Ref<Object> InfoIcon;

private:
    Routine LoseCups();

    Ref<Image> cupAnimationImage;
    Ref<Image> cup;
    RoutineHandle pendingCall;
};
