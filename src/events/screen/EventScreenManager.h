#pragma once

#include "data/events/EventData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <memory>
#include <vector>

class EventDetails;
class EventPopUp;
class EventSlot;
class EventTutorialPopup;
struct EventsScriptsableObject;
struct EventsVisualizeScriptableObject;

/// A details-screen template and the race kind it serves.
struct EventDetailScreens {
    RaceEventType _raceEventType = RaceEventType::NormalLeague;
    Prefab<EventDetails> _detailScreen;
    RECORD(EventDetailScreens, _raceEventType, _detailScreen)
};

/// The events tab's controller, on an object of the menu that is always active: it builds one slot per event of the
/// catalogue, hands out the event popup, the tutorial popup and fresh details screens, and asks for a car of the type
/// an event needs.
class EventScreenManager : public Component {
    COMPONENT(EventScreenManager, Component)

public:
    static constexpr const char* NeedCarPopupPath = "Popups/MenuScenePopups/NeedLeagueTypeCarPopup";

    /// Empty while no menu has one.
    static Ref<EventScreenManager> Instance() { return instance; }
    /// The pictures of the events, also while no menu is loaded.
    static const EventsVisualizeScriptableObject* Pictures();

    /// Builds the slots afresh from the catalogue.
    void InitEventDatas();
    void OpenEventSlot(const EventData& eventData);
    void CheckOpenDetails();
    void HandleSelectedEventRace(Ref<EventSlot> slot);
    Ref<EventPopUp> GetEventPopUp();
    Ref<EventTutorialPopup> GetEventTutorialPopUp();
    void OpenEventPopUp(const EventData& eventData);
    /// A new details screen: for a short-term event the second template, for any other the first of its race kind, or
    /// the first of all.
    Ref<EventDetails> GetEventDetails(LiveEventType eventType, RaceEventType raceEventType);
    void ShowNeedCarPopup(RaceEventType raceEventType);
    void EventPopUpTest();

    std::shared_ptr<EventsScriptsableObject> EventDatas;
    std::shared_ptr<EventsVisualizeScriptableObject> EventVisualDatas;
    std::vector<EventDetailScreens> EventDetailScreens;
    std::vector<Ref<EventSlot>> EventSlots;
    Prefab<EventSlot> eventSlotPrefab;
    Prefab<EventPopUp> eventPopupPrefab;
    Prefab<EventTutorialPopup> eventTutorialPopupPrefab;
    Ref<EventPopUp> EventPopup;
    Ref<EventTutorialPopup> EventTutorialPopup;
    Ref<Object> slotParent;
    Ref<Object> popupParent;
    Ref<Object> detailsParent;
    /// The events tab, under which the need-car popup is made.
    Ref<Object> eventsTab;
    std::shared_ptr<EventData> targetEventForOpenEventDetails;

private:
    void OnWake() override;
    void OnDestroy() override;
    Routine PopUpTest();

    inline static Ref<EventScreenManager> instance;
};
