#pragma once

#include "data/events/EventData.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <vector>

class Image;
class Label;

/// One illustrated step of an event's explanation.
class EventTutorialStep : public Component {
    COMPONENT(EventTutorialStep, Component)

public:
    Ref<Image> _stepImage;
    Ref<Label> _stepDescription;
    Ref<Image> _stepArrow;
};

/// Explains an event: its title, then its steps revealed one after another, then the control to go on.
class EventTutorialPopup : public Component {
    COMPONENT(EventTutorialPopup, Component)

public:
    static constexpr float RevealTime = 0.6f;
    static constexpr float TitleWait = 0.5f;
    static constexpr float StepWait = 0.4f;
    static constexpr float ArrowScale = 1.7f;
    static constexpr float ShownScale = 0.8f;

    void Init(const EventData& eventData);
    void HandlePressedContinue();

    EventData _eventData;
    Event<> OnPressedContinue;
    Ref<Label> _eventTitleText;
    Ref<Object> _touchToContinueButton;
    std::vector<Ref<EventTutorialStep>> _eventTutorialSteps;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Reveal();
    RoutineHandle reveal;
};
