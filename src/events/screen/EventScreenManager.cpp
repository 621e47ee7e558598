/*
 * Builds one slot per catalogue event and creates the popups and detail screens that are asked
 * for. OnWake claims the shared instance, takes the catalogue and builds the slots; the remote
 * controller calls InitEventDatas again after it has replaced the list. A slot's race request
 * comes back to HandleSelectedEventRace, which closes the details and passes the event on to the
 * menu.
 */
#include "events/screen/EventScreenManager.h"

#include "data/GameData.h"
#include "data/events/EventsScriptsableObject.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "events/EventProfile.h"
#include "events/EventStartScreen.h"
#include "events/details/EventDetails.h"
#include "events/popup/EventPopUp.h"
#include "events/popup/EventTutorialPopup.h"
#include "events/screen/EventSlot.h"
#include "garage/setup/RaceSetupScreen.h"
#include "menu/frame/MenuController.h"
#include "shop/ShopScreen.h"

REFLECT(EventScreenManager,
        FIELDS(EventVisualDatas, EventDetailScreens, eventSlotPrefab, eventPopupPrefab, eventTutorialPopupPrefab,
               slotParent, popupParent, detailsParent),
        OPTIONAL(eventsTab))

namespace {

/// Odd slots face the other way, their boss on the left.
constexpr float MirroredBossX = -165;

/// Turns a side of a card over to the other side: each part keeps its distance from the nearer edge, and texts
/// lean the other way. A part with a picture of its own (a pill, a button) moves whole, so that it still reads
/// from left to right.
void MirrorSide(Object& side)
{
    for (const Ref<Object>& part : side.Children()) {
        if (RectLayout* rect = RectLayout::Find(*part)) {
            const Vec2 low = rect->AnchorMin();
            const Vec2 high = rect->AnchorMax();
            const Vec2 at = rect->AnchoredPosition();
            // Low and high swap roles as they are mirrored, which keeps low below high: 0.1 to 0.3
            // becomes 0.7 to 0.9. The pivot turns likewise, and the offset changes its sign, so 20
            // to the right becomes 20 to the left.
            rect->SetAnchors({1 - high.x, low.y}, {1 - low.x, high.y});
            rect->SetPivot({1 - rect->Pivot().x, rect->Pivot().y});
            rect->SetAnchoredPosition({-at.x, at.y});
        }
        if (const Ref<Label> label = part->GetComponent<Label>())
            label->align.share.x = 1 - label->align.share.x;
        // Only a part without a picture is entered, and its children are turned within it.
        if (!part->GetComponent<Image>())
            MirrorSide(*part);
    }
}

} // namespace

const EventsVisualizeScriptableObject* EventScreenManager::Pictures()
{
    if (instance && instance->EventVisualDatas)
        return instance->EventVisualDatas.get();
    // Loaded on the first call that finds no manager, or a manager without pictures, and kept from
    // then on.
    static const auto pictures = Assets::Load<EventsVisualizeScriptableObject>("Balance/Events/EventsVisualize");
    return pictures.get();
}

void EventScreenManager::OnWake()
{
    // A second manager removes itself and leaves the first one's slots alone; the return keeps it
    // from building its own.
    if (instance && instance != this) {
        Destroy(Ref<Component>(this));
        return;
    }
    instance = this;
    // The very catalogue whose list the remote controller replaces.
    EventDatas = GameData::GetEventsScriptsableObject();
    InitEventDatas();
}

void EventScreenManager::OnDestroy()
{
    // A duplicate that is destroyed must not clear the instance that is still in use.
    if (instance == this)
        instance = nullptr;
}

void EventScreenManager::InitEventDatas()
{
    for (const Ref<EventSlot>& slot : EventSlots)
        if (slot)
            Destroy(slot->GetObject());
    EventSlots.clear();
    if (!EventDatas)
        return;
    // The slots are built from a copy, so a change to the catalogue meanwhile cannot disturb the
    // loop.
    const std::vector<EventData> events = EventDatas->EventDatas;
    for (size_t i = 0; i < events.size(); ++i) {
        const Ref<EventSlot> slot = Instantiate(eventSlotPrefab, slotParent);
        // Named by place, so that each slot's buttons can be told apart.
        const std::string place = std::to_string(i + 1);
        slot->GetObject()->SetName("EventSlot" + place);
        if (slot->_joinButton)
            slot->_joinButton->GetObject()->SetName("JoinEvent" + place);
        if (slot->_raceOnButton)
            slot->_raceOnButton->GetObject()->SetName("RaceOn" + place);
        // The index counts from 0, so the second, fourth and later even places are turned. The
        // scale of -1 flips the art itself, which then moves to its new side.
        if (i % 2 == 1 && slot->_bossImage) {
            const Ref<Object> art = slot->_bossImage->GetObject()->Parent();
            art->SetLocalScale({-1, 1, 1});
            Vec3 at = art->LocalPosition();
            at.x = MirroredBossX;
            art->SetLocalPosition(at);
            if (slot->_timeInfoPanel)
                MirrorSide(*slot->_timeInfoPanel->Parent());
        }
        EventSlots.push_back(slot);
        slot->Init(events[i]);
        slot->OnPlayerPassEventRaceScreen.Add(this, &EventScreenManager::HandleSelectedEventRace);
        slot->SetActive(true);
    }
}

void EventScreenManager::OpenEventSlot(const EventData& eventData)
{
    for (const Ref<EventSlot>& slot : EventSlots)
        if (slot->_eventData._eventId == eventData._eventId) {
            // An event that the player has not joined opens nothing.
            if (EventProfile::GetEventProfileData(slot->_eventData).isJoined)
                slot->HandlePressedRaceOn();
            return;
        }
}

void EventScreenManager::CheckOpenDetails()
{
    if (!targetEventForOpenEventDetails)
        return;
    // The id is copied before the target is cleared, and the target is cleared before the press,
    // so that a repeated call does not open the details again. A target without a slot is dropped
    // as well.
    const std::string id = targetEventForOpenEventDetails->_eventId;
    targetEventForOpenEventDetails = nullptr;
    for (const Ref<EventSlot>& slot : EventSlots)
        if (slot->_eventData._eventId == id) {
            slot->HandlePressedJoin();
            return;
        }
}

void EventScreenManager::HandleSelectedEventRace(Ref<EventSlot> slot)
{
    const Ref<EventDetails> details = slot->DetailScreen();
    if (!details)
        return;
    // Copied, as HandlePressedClose below may take the details and their event away.
    const EventData event = details->_eventData;
    const auto start = DateTime::TryParse(event._eventStartTime);
    const auto finish = DateTime::TryParse(event._eventFinishTime);
    if (!start || !finish || *finish <= *start)
        return;
    details->HandlePressedClose();
    if (const Ref<MenuController> menu = MenuController::Existing())
        menu->PassEventStartScreen(event);
}

Ref<EventPopUp> EventScreenManager::GetEventPopUp()
{
    if (!EventPopup)
        EventPopup = Instantiate(eventPopupPrefab, popupParent);
    return EventPopup;
}

Ref<EventTutorialPopup> EventScreenManager::GetEventTutorialPopUp()
{
    // The tutorial button of EventPopUp clears this field when it takes the popup over, so the
    // next call creates a new one.
    if (!EventTutorialPopup)
        EventTutorialPopup = Instantiate(eventTutorialPopupPrefab, popupParent);
    return EventTutorialPopup;
}

void EventScreenManager::OpenEventPopUp(const EventData& eventData)
{
    GetEventPopUp()->Init(eventData);
}

Ref<EventDetails> EventScreenManager::GetEventDetails(LiveEventType eventType, RaceEventType raceEventType)
{
    if (EventDetailScreens.empty())
        return {};
    const ::EventDetailScreens* entry = &EventDetailScreens.front();
    // ShortTerm takes the second entry whatever the race type. Otherwise, or when there is just
    // one entry, the first entry with the given race type wins, and the front one stands in when
    // none matches. A new screen is created on each call.
    if (eventType == LiveEventType::ShortTerm && EventDetailScreens.size() > 1) {
        entry = &EventDetailScreens[1];
    } else {
        for (const auto& candidate : EventDetailScreens)
            if (candidate._raceEventType == raceEventType) {
                entry = &candidate;
                break;
            }
    }
    return Instantiate(entry->_detailScreen, detailsParent);
}

void EventScreenManager::ShowNeedCarPopup(RaceEventType)
{
    const Ref<Object> parent = eventsTab ? eventsTab : popupParent;
    const Ref<NeedLeagueTypeCarPopup> popup = Instantiate<NeedLeagueTypeCarPopup>(NeedCarPopupPath, parent);
    // Shown first: the popup hides its shop button as it wakes, and the events offer one.
    popup->SetActive(true);
    if (popup->shopButton) {
        popup->shopButton->SetActive(true);
        if (const auto button = popup->shopButton->GetComponent<Button>())
            button->OnClick.Add(&*popup, [popup] {
                // Set before the shop opens, so that the section is already in place during the
                // opening.
                ShopScreen::ShopTargetSection = ShopScreen::Section::CarPackSection;
                if (const Ref<MenuController> menu = MenuController::Existing())
                    if (const Ref<ShopScreen> shop = menu->FindScreen<ShopScreen>())
                        menu->OpenScreen(shop);
                // The change of screen may have destroyed the popup already, hence the test.
                if (popup)
                    Destroy(popup->GetObject());
            });
    }
}

void EventScreenManager::EventPopUpTest()
{
    StartRoutine(PopUpTest());
}

Routine EventScreenManager::PopUpTest()
{
    co_await Seconds(5);
    // Tested after the wait, as the catalogue may change during it.
    if (EventDatas && !EventDatas->EventDatas.empty())
        OpenEventPopUp(EventDatas->EventDatas.front());
}
