/*
 * Fills a popup from one event's data and keeps its remaining time current. Init copies the event,
 * sets the texts, art and gradient, and raises the flag without which OnFrame does nothing;
 * OnFrame then reads the finish time from that copy. The tutorial button takes over the manager's
 * tutorial popup and starts it with the same event.
 */
#include "events/popup/EventPopUp.h"

#include "core/localization/LocalizationController.h"
#include "data/events/EventsScriptsableObject.h"
#include "engine/base/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/EventProfile.h"
#include "events/popup/EventTutorialPopup.h"
#include "events/screen/EventScreenManager.h"

#include <algorithm>
#include <fmt/format.h>

REFLECT(EventPopUp,
        FIELDS(_eventTitleText, _eventDescriptionText, _remainingTimeText, _eventInfoBG, _raceTypeBG, _eventIcon,
               _eventBossImage, _gradientBG),
        OPTIONAL(joinButton),
        HANDLERS(HandlePressedJoin, HandlePressedResults, HandlePressedClose, HandlePressedTutorial))

namespace {

constexpr double RefillSeconds = 60;

} // namespace

void EventPopUp::SetGradient(Image& image, const std::string& topHex, const std::string& bottomHex)
{
    // A colour that does not read leaves that end as it was.
    const Color oldTop = image.GetColor();
    // Worked out before either colour changes, for the old bottom exists only as the product of
    // the old colour and the old factor.
    const Color oldBottom = oldTop * image.gradient;
    Color top = Color::FromHtml("#" + topHex).value_or(oldTop);
    const Color bottom = Color::FromHtml("#" + bottomHex).value_or(oldBottom).WithAlpha(top.a);
    // The image paints its colour times a factor that runs from 1 at the top to `gradient` at the bottom, worked out
    // before the colour is cut to 0..1, so a bottom brighter than the top needs only a factor above 1. A top channel
    // of nothing is lifted by an invisible step, or no factor could bring its bottom up.
    constexpr float Faintest = 1.0f / 255;
    const auto factor = [&](float& from, float to) {
        // The parameter refers into `top`, so the lift also reaches the colour that is stored
        // below, and SetColor must therefore follow the factors. A channel going from 0.2 to 0.8
        // gets the factor 4; one going from 0 to 0.5 starts at 1/255 and gets 127.5.
        from = std::max(from, Faintest);
        return to / from;
    };
    image.gradient = Color{factor(top.r, bottom.r), factor(top.g, bottom.g), factor(top.b, bottom.b), 1};
    image.SetColor(top);
}

void EventPopUp::Init(const EventData& eventData)
{
    // On a refill from OnFrame the argument is _eventData itself, so this assigns the event to
    // itself.
    _eventData = eventData;
    filled = true;
    _eventTitleText->SetText(eventData._eventName);
    LocalizationController::GetTranslateText("Event", eventData._eventPopupDescription,
                                             [label = _eventDescriptionText](const auto& text) {
                                                 if (label)
                                                     label->SetText(text);
                                             });
    const auto& looks = eventData._visualizeData;
    if (const auto* pictures = EventScreenManager::Pictures()) {
        if (const auto back = pictures->GetEventBackgroundSprite(looks._eventBackgroundSpriteID))
            _eventInfoBG->SetSprite(back);
        const auto set = [](const Ref<Image>& image, const std::string& key, const std::shared_ptr<Sprite>& sprite) {
            // An empty key leaves the image as it is, hidden or shown. A key without a sprite
            // still activates the image, with the picture it already has.
            if (key.empty())
                return;
            image->SetActive(true);
            if (sprite)
                image->SetSprite(sprite);
        };
        set(_raceTypeBG, looks._raceTypeBackgroundSpriteID,
            pictures->GetEventRaceTypeBackgroundSprite(looks._raceTypeBackgroundSpriteID));
        set(_eventIcon, looks._eventIconSpriteID, pictures->GetEventIconSprite(looks._eventIconSpriteID));
        if (!looks._eventBossSpriteID.empty())
            _eventBossImage->GetObject()->Parent()->SetActive(true);
        set(_eventBossImage, looks._eventBossSpriteID, pictures->GetEventBossSprite(looks._eventBossSpriteID));
    }
    SetGradient(*_gradientBG, looks._popUpGradientTopHex, looks._popUpGradientBottomHex);
    EventProfile::GetEventProfileData(eventData);
}

void EventPopUp::OnFrame()
{
    if (!filled)
        return;
    // A finish time that does not parse leaves the label alone.
    const auto finish = DateTime::TryParse(_eventData._eventFinishTime);
    if (!finish)
        return;
    const TimeSpan left = *finish - EventProfile::Now();
    if (left.TotalSeconds() > RefillSeconds)
        _remainingTimeText->SetText(fmt::format("{0}H {1}M", left.Hours(), left.Minutes()));
    else
        Init(_eventData);
}

void EventPopUp::HandlePressedTutorial()
{
    const Ref<EventScreenManager> manager = EventScreenManager::Instance();
    if (!manager)
        return;
    _eventTutorialPopup = manager->GetEventTutorialPopUp();
    _eventTutorialPopup->GetObject()->SetParent(GetObject());
    // The tutorial now hangs under this popup, so the manager forgets it and creates another at
    // the next request.
    manager->EventTutorialPopup = nullptr;
    // Set after the change of parent, since a local position is relative to the parent.
    _eventTutorialPopup->GetObject()->SetLocalPosition({0, 0, 0});
    _eventTutorialPopup->Init(_eventData);
}
