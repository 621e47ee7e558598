#pragma once

#include "data/events/EventData.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Button;
class EventDetails;
class Image;
class Label;

/// The card of one live event in the events tab: art, theme, lock by level, time left, and join or race-on.
class EventSlot : public Component {
    COMPONENT(EventSlot, Component)

public:
    static constexpr float LongCheck = 60;
    static constexpr float ShortCheck = 1;

    /// "{0}D {1}H" with a day or more, "{0}H {1}M" with more than a minute, else "{0}M {1}S".
    static std::string TimeLeftText(TimeSpan left);
    /// Seconds until that text next changes. It counts whole minutes of the time left while more than a minute is
    /// left, and whole seconds after, so the checks fall on those marks rather than up to a period behind them.
    static float UntilTextChanges(TimeSpan left);

    void Init(const EventData& eventData);
    void Set();
    void HandlePressedJoin();
    void HandlePressedRaceOn();
    void HandlePressedEventRace();
    void ClearEvent();
    void HandleTimeFinishedNonJoinedEvent();
    void SetJoinedState(bool isJoined);
    /// The details screen: any other than this slot's last is gone.
    Ref<EventDetails> DetailScreen() const { return _eventDetailScreen; }

    EventData _eventData;
    Ref<EventDetails> _eventDetailScreen;
    bool lockedByLevel = false;
    bool isJoinedEvent = false;
    bool _isFinished = false;
    TimeSpan timeSpanFinish;
    float timeCounter = 0;
    Event<> OnPressedJoin;
    Event<Ref<EventSlot>> OnPlayerPassEventRaceScreen;

    Ref<Label> _eventTitleText;
    Ref<Label> _eventThemeText;
    Ref<Label> _xpMultiplierText;
    Ref<Label> _remainingTimeText;
    Ref<Label> _eventStartsEndsText;
    Ref<Label> _reachLevelText;
    Ref<Label> _raceOnText;
    Ref<Image> _eventBGImage;
    Ref<Image> _bossImage;
    Ref<Image> _raceTypeBGImage;
    Ref<Image> _lockedBGImage;
    Ref<Image> _eventIconImage;
    Ref<Object> _xpMultiplierIcon;
    Ref<Object> _timeInfoPanel;
    Ref<Object> _buttonParent;
    Ref<Button> _joinButton;
    Ref<Button> _raceOnButton;

private:
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckState();
    /// Opens a details screen for the event, with the listeners that every way in gives it.
    void OpenDetails();
    bool hasEvent = false;
};
