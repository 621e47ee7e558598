#pragma once

#include "engine/scene/Component.h"

/// Stars that dance on a menu's progress bar while it is shown.
class ProgressFillFX : public Component {
    COMPONENT(ProgressFillFX, Component)

public:
    /// Calls back a second later, in place of an earlier request.
    void MakeParticle(Action completed);
    void Close() { SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Object>> starFX;
    RoutineHandle corotine;
};
