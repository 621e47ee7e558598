/*
 * Draws one event's card from its EventData and the player's stored profile, and keeps the
 * countdown running until the event ends. Init stores a copy of the event and calls Set, which
 * redraws the whole card. OnFrame spends timeCounter and then lets CheckState renew the time text
 * or handle the end. The button handlers save the joined flag before they open the details screen,
 * whose leave and close listeners lead back to Set. hasEvent keeps OnFrame and OnEnable idle until
 * Init has run.
 */
#include "events/screen/EventSlot.h"

#include "core/localization/LocalizationController.h"
#include "data/events/EventsScriptsableObject.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/EventProfile.h"
#include "events/EventStartScreen.h"
#include "events/details/EventDetails.h"
#include "events/screen/EventScreenManager.h"
#include "leagues/RegimeProfile.h"

#include <fmt/format.h>

// Set and CheckState use _remainingTimeText and _bossImage without a null test, so those two must
// stay among the required fields; the optional ones are tested wherever they are used.
REFLECT(EventSlot,
        FIELDS(_eventTitleText, _remainingTimeText, _eventStartsEndsText, _reachLevelText, _raceOnText, _eventBGImage,
               _bossImage, _lockedBGImage, _timeInfoPanel, _buttonParent, _joinButton, _raceOnButton),
        OPTIONAL(_eventThemeText, _xpMultiplierText, _raceTypeBGImage, _eventIconImage, _xpMultiplierIcon),
        HANDLERS(HandlePressedJoin, HandlePressedRaceOn))

namespace {

// The callback holds its own copy of the reference and tests it again, so a label that is gone by
// the time the text arrives is skipped.
void Translate(const Ref<Label>& label, const std::string& table, const std::string& key)
{
    if (!label)
        return;
    LocalizationController::GetTranslateText(table, key, [label](const std::string& text) {
        if (label)
            label->SetText(text);
    });
}

void Show(const Ref<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// Serves labels, images and buttons; for a Ref<Object> the plain overload above wins.
template <class Part>
void Show(const Ref<Part>& part, bool shown)
{
    if (part)
        part->SetActive(shown);
}

} // namespace

// With 90 seconds left this gives "0H 1M"; with exactly 60 the total is not above one minute, so
// it gives "1M 0S".
std::string EventSlot::TimeLeftText(TimeSpan left)
{
    if (left.Days() >= 1)
        return fmt::format("{0}D {1}H", left.Days(), left.Hours());
    if (left.TotalMinutes() > 1)
        return fmt::format("{0}H {1}M", left.Hours(), left.Minutes());
    return fmt::format("{0}M {1}S", left.Minutes(), left.Seconds());
}

// The remainder is taken in whole ticks, before any rounding to float. With 150.4 seconds left the
// result is 30.4, with 45.3 it is 0.3. Exactly on a mark it is 0, and OnFrame then checks again in
// the next frame.
float EventSlot::UntilTextChanges(TimeSpan left)
{
    const bool inMinutes = left.TotalSeconds() > LongCheck;
    const auto period = std::int64_t(inMinutes ? LongCheck : ShortCheck) * TimeSpan::TicksPerSecond;
    return float(double(left.Ticks() % period) / TimeSpan::TicksPerSecond);
}

void EventSlot::Init(const EventData& eventData)
{
    _eventData = eventData;
    hasEvent = true;
    Set();
}

void EventSlot::Set()
{
    // With the counter at 0 the next frame runs CheckState at once, and clearing _isFinished lets
    // it handle an ended event again on the redrawn card.
    timeCounter = 0;
    _isFinished = false;
    Show(_joinButton, true);
    Show(_raceOnButton, true);
    Translate(_raceOnText, "Event", "RaceOn");

    const EventProfileData profile = EventProfile::GetEventProfileData(_eventData);
    _eventData._eventStartTime = profile.startTime.value_or("");
    _eventData._eventFinishTime = profile.endTime.value_or("");
    // Every later reader of the catalogue sees the player's own window.
    if (const Ref<EventScreenManager> manager = EventScreenManager::Instance(); manager && manager->EventDatas)
        for (EventData& event : manager->EventDatas->EventDatas)
            if (event._eventId == _eventData._eventId) {
                event._eventStartTime = _eventData._eventStartTime;
                event._eventFinishTime = _eventData._eventFinishTime;
            }
    isJoinedEvent = profile.isJoined;

    // Settled before the pictures, because the boss picture depends on it. A needed level of 5
    // locks at 4 and opens at 5. A level gained later shows only at the next Set.
    lockedByLevel = RegimeProfile::PlayerLevel() < _eventData._eventReachLevel;
    Show(_lockedBGImage, lockedByLevel);
    Show(_reachLevelText, lockedByLevel);
    Show(_buttonParent, !lockedByLevel);
    Show(_timeInfoPanel, !lockedByLevel);
    Show(_bossImage, !lockedByLevel);
    if (lockedByLevel)
        LocalizationController::GetTranslateText(
            "UIPrefabs", "AbilityCardPrefab_unlockedLevelText",
            [label = _reachLevelText, level = _eventData._eventReachLevel](const std::string& text) {
                if (label)
                    label->SetText(fmt::format("{0}  {1}", text, level));
            });

    // Cleared first, so a finish time that cannot be parsed leaves zero and the card reads as
    // ended.
    timeSpanFinish = TimeSpan{};
    if (const auto finish = DateTime::TryParse(_eventData._eventFinishTime))
        timeSpanFinish = *finish - EventProfile::Now();
    if (timeSpanFinish.TotalSeconds() <= 0) {
        Show(_remainingTimeText, false);
        Translate(_eventStartsEndsText, "Event", "EventSlot_Ended");
    } else {
        _remainingTimeText->SetText(TimeLeftText(timeSpanFinish));
        Translate(_eventStartsEndsText, "Event", "EventSlot_Endin");
        Show(_remainingTimeText, true);
    }

    Translate(_eventTitleText, "Event", _eventData._eventName);
    Show(_eventThemeText, !_eventData._eventThemeName.empty());
    if (!_eventData._eventThemeName.empty())
        Translate(_eventThemeText, "Event", _eventData._eventThemeName);
    Show(_xpMultiplierIcon, !_eventData._eventXPMultiplier.empty());
    if (_xpMultiplierText && !_eventData._eventXPMultiplier.empty())
        _xpMultiplierText->SetText("X" + _eventData._eventXPMultiplier);
    const auto* pictures = EventScreenManager::Pictures();
    const auto& looks = _eventData._visualizeData;
    if (pictures) {
        const auto set = [](const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite) {
            if (image && sprite)
                image->SetSprite(sprite);
        };
        if (!looks._raceTypeBackgroundSpriteID.empty())
            set(_raceTypeBGImage, pictures->GetEventRaceTypeBackgroundSprite(looks._raceTypeBackgroundSpriteID));
        if (!looks._eventIconSpriteID.empty())
            set(_eventIconImage, pictures->GetEventIconSprite(looks._eventIconSpriteID));
        if (!looks._eventBossSpriteID.empty() && !lockedByLevel) {
            // An active image under an inactive parent is not drawn, so the parent is switched on
            // as well.
            _bossImage->GetObject()->Parent()->SetActive(true);
            set(_bossImage, pictures->GetEventBossSprite(looks._eventBossSpriteID));
        }
        set(_eventBGImage, pictures->GetEventBackgroundSprite(looks._eventBackgroundSpriteID));
    }
    SetJoinedState(isJoinedEvent);
}

void EventSlot::OnFrame()
{
    if (!hasEvent || lockedByLevel)
        return;
    if (timeCounter > 0) {
        timeCounter -= Time::Delta();
        return;
    }
    CheckState();
}

// While the event runs this renews the text and sets the next check. Once it has ended, a player
// who never joined loses the stored profile, and one who joined gets the result button.
void EventSlot::CheckState()
{
    if (_isFinished)
        return;
    if (!EventProfile::IsEventFinished(_eventData)) {
        Show(_remainingTimeText, true);
        if (const auto finish = DateTime::TryParse(_eventData._eventFinishTime))
            timeSpanFinish = *finish - EventProfile::Now();
        _remainingTimeText->SetText(TimeLeftText(timeSpanFinish));
        timeCounter = UntilTextChanges(timeSpanFinish);
        return;
    }
    // Read afresh, since isJoinedEvent is written only by Set and does not follow a join made
    // since then.
    if (!EventProfile::GetEventProfileData(_eventData).isJoined) {
        HandleTimeFinishedNonJoinedEvent();
        return;
    }
    Translate(_raceOnText, "Event", "Result");
    Translate(_eventStartsEndsText, "Event", "EventSlot_Ended");
    Show(_remainingTimeText, false);
    // Stops further checks until Set clears it; the race-on button still leads to the details.
    _isFinished = true;
}

void EventSlot::OnEnable()
{
    if (!hasEvent)
        return;
    Set();
    EventProfileData profile = EventProfile::GetEventProfileData(_eventData);
    if (!profile.isShowedStartedPopup) {
        profile.isShowedStartedPopup = true;
        EventProfile::SaveEventProfileData(profile);
    }
}

void EventSlot::OnDisable()
{
    timeCounter = 0;
}

void EventSlot::OpenDetails()
{
    const Ref<EventScreenManager> manager = EventScreenManager::Instance();
    if (!manager)
        return;
    if (_eventDetailScreen)
        Destroy(_eventDetailScreen->GetObject());
    _eventDetailScreen = manager->GetEventDetails(_eventData._eventType, _eventData._raceEventType);
    if (!_eventDetailScreen)
        return;
    // ActivateDetailScreen takes no argument, so the event has to be handed over before it.
    _eventDetailScreen->_eventData = _eventData;
    _eventDetailScreen->OnPressedRace.Add(this, &EventSlot::HandlePressedEventRace);
    // Both ways in: an event that ends with its details open is cleared by its leave or claim, so it pays once.
    _eventDetailScreen->OnPressedLeave.Add(this, &EventSlot::ClearEvent);
    _eventDetailScreen->ActivateDetailScreen();
    _eventDetailScreen->OnPressedClose.Add(this, &EventSlot::Set);
}

void EventSlot::HandlePressedJoin()
{
    // Tested before the profile is touched, so a player without a fitting car is not stored as
    // joined.
    if (!EventStartScreen::EvaluateCarTypeHavePlayer(_eventData)) {
        if (const Ref<EventScreenManager> manager = EventScreenManager::Instance())
            manager->ShowNeedCarPopup(_eventData._raceEventType);
        return;
    }
    EventProfileData profile = EventProfile::GetEventProfileData(_eventData);
    profile.isJoined = true;
    profile.isShowedStartedPopup = true;
    EventProfile::SaveEventProfileData(profile);
    SetJoinedState(true);
    OpenDetails();
    OnPressedJoin.SafeInvoke();
}

void EventSlot::HandlePressedRaceOn()
{
    // The profile may have been removed while this button was showing; the card then falls back to
    // the join button.
    if (!EventProfile::GetEventProfileData(_eventData).isJoined) {
        SetJoinedState(false);
        return;
    }
    if (!EventStartScreen::EvaluateCarTypeHavePlayer(_eventData)) {
        if (const Ref<EventScreenManager> manager = EventScreenManager::Instance())
            manager->ShowNeedCarPopup(_eventData._raceEventType);
        return;
    }
    OpenDetails();
    EventStartScreen::SetIsFirstEntranceToEvents(false);
    OnPressedJoin.SafeInvoke();
}

void EventSlot::HandlePressedEventRace()
{
    Log::Debug("Player Pressed Race Button on EventDetails Screen");
    OnPlayerPassEventRaceScreen.SafeInvoke(Ref<EventSlot>(this));
}

void EventSlot::ClearEvent()
{
    // Removed before Set, which reads the profile again and would otherwise redraw the joined
    // state.
    EventProfile::RemoveEventProfile(_eventData._eventId);
    Set();
}

void EventSlot::HandleTimeFinishedNonJoinedEvent()
{
    EventProfile::RemoveEventProfile(_eventData._eventId);
    Set();
}

// Leaves just one of the two buttons showing; neither the profile nor isJoinedEvent is changed
// here.
void EventSlot::SetJoinedState(bool isJoined)
{
    Show(_raceOnButton, isJoined);
    Show(_joinButton, !isJoined);
}
