#pragma once

#include "data/events/EventData.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Button;
class EventTutorialPopup;
class Image;
class Label;

/// Announces a live event: name, description, art in its colours and the hours and minutes left.
class EventPopUp : public Component {
    COMPONENT(EventPopUp, Component)

public:
    /// A vertical gradient from the top colour down to the bottom one, as the popup's backdrop has it.
    static void SetGradient(Image& image, const std::string& topHex, const std::string& bottomHex);

    void Init(const EventData& eventData);
    void HandlePressedJoin() { OnPressedJoin.SafeInvoke(); }
    void HandlePressedResults() { OnPressedResults.SafeInvoke(); }
    void HandlePressedClose() { OnPressedClose.SafeInvoke(); }
    void HandlePressedTutorial();

    EventData _eventData;
    Event<> OnPressedJoin;
    Event<> OnPressedResults;
    Event<> OnPressedClose;
    Ref<Label> _eventTitleText;
    Ref<Label> _eventDescriptionText;
    Ref<Label> _remainingTimeText;
    Ref<Image> _eventInfoBG;
    Ref<Image> _raceTypeBG;
    Ref<Image> _eventIcon;
    Ref<Image> _eventBossImage;
    Ref<Image> _gradientBG;
    Ref<Button> joinButton;
    Ref<EventTutorialPopup> _eventTutorialPopup;

private:
    void OnFrame() override;
    bool filled = false;
};
