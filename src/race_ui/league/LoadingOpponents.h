#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class Label;

/// A small waiting view that makes a show of finding the race's rivals: dots that cycle while the rivals of the handed
/// over race join a list one by one.
class LoadingOpponents : public Component {
    COMPONENT(LoadingOpponents, Component)

public:
    /// Seconds of one cycle of the dots, a third for each step.
    static constexpr float DotStep = 0.3f;

    void StartSearchingOpponentsCoroutine();

    Ref<Object> opponentPrefab;
    Ref<Object> ribbonParent;
    Ref<Label> searchingOpponentText;
    bool completedOpponentShow = false;
    float delta = 0;

private:
    void OnFrame() override;
    Routine SearchOpponents();
};
