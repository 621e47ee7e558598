/*
 * Fills a tutorial popup with an event's title and steps and reveals them in turn. Init shrinks
 * the revealed parts to nothing, fills the views, activates the popup and starts Reveal, which
 * grows the parts back by tweens. The handle of that routine is shared with OnDisable, which stops
 * it when the popup is hidden.
 */
#include "events/popup/EventTutorialPopup.h"

#include "core/localization/LocalizationController.h"
#include "data/events/EventsScriptsableObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/screen/EventScreenManager.h"

REFLECT(EventTutorialStep, FIELDS(_stepImage, _stepDescription, _stepArrow))
REFLECT(EventTutorialPopup, FIELDS(_eventTitleText, _touchToContinueButton, _eventTutorialSteps),
        HANDLERS(HandlePressedContinue))

void EventTutorialPopup::Init(const EventData& eventData)
{
    _eventData = eventData;
    LocalizationController::GetTranslateText("Event", eventData._eventName,
                                             [label = _eventTitleText](const auto& text) {
                                                 if (label)
                                                     label->SetText(text);
                                             });
    // Zero is the scale from which the tweens of Reveal start; a part not shrunk here would stand
    // in view before its turn.
    _eventTitleText->GetObject()->SetLocalScale(0);
    _touchToContinueButton->SetLocalScale(0);
    for (const Ref<EventTutorialStep>& step : _eventTutorialSteps) {
        step->_stepImage->GetObject()->SetLocalScale(0);
        step->_stepArrow->GetObject()->SetLocalScale(0);
        step->_stepDescription->GetObject()->SetLocalScale(0);
    }
    const auto* pictures = EventScreenManager::Pictures();
    // Steps beyond the popup's views are not shown; views beyond the steps keep what the template gave them.
    for (size_t i = 0; i < eventData._tutorialSteps.size() && i < _eventTutorialSteps.size(); ++i) {
        const auto& step = eventData._tutorialSteps[i];
        const Ref<EventTutorialStep>& view = _eventTutorialSteps[i];
        if (const auto icon = pictures ? pictures->GetEventTutorialIconSprite(step._stepIconSpriteID) : nullptr)
            view->_stepImage->SetSprite(icon);
        LocalizationController::GetTranslateText("Event", step._stepDescription,
                                                 [label = view->_stepDescription](const auto& text) {
                                                     if (label)
                                                         label->SetText(text);
                                                 });
    }
    SetActive(true);
    // A second Init during a reveal would otherwise leave two routines running over the same
    // views.
    reveal.Stop();
    reveal = StartRoutine(Reveal());
}

Routine EventTutorialPopup::Reveal()
{
    Tween::Scale(_eventTitleText->GetObject(), 1, RevealTime).SetEase(Ease::OutCubic);
    co_await Seconds(TitleWait);
    // This covers all views, also those the event has no step for. With three views the steps
    // start at 0.5, 0.9 and 1.3 seconds and the continue control at 1.7; each tween lasts 0.6, so
    // neighbouring steps overlap by 0.2.
    for (const Ref<EventTutorialStep>& step : _eventTutorialSteps) {
        Tween::Scale(step->_stepImage->GetObject(), 1, RevealTime).SetEase(Ease::OutCubic);
        Tween::Scale(step->_stepArrow->GetObject(), ArrowScale, RevealTime).SetEase(Ease::OutCubic);
        Tween::Scale(step->_stepDescription->GetObject(), 1, RevealTime).SetEase(Ease::OutCubic);
        co_await Seconds(StepWait);
    }
    Tween::Scale(_touchToContinueButton, 1, RevealTime).SetEase(Ease::OutCubic);
}

void EventTutorialPopup::HandlePressedContinue()
{
    // Hidden first, so that the listeners run with the popup already inactive.
    SetActive(false);
    OnPressedContinue.SafeInvoke();
}

void EventTutorialPopup::OnEnable()
{
    GetObject()->SetLocalScale(ShownScale);
}

void EventTutorialPopup::OnDisable()
{
    reveal.Stop();
}
