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
    const auto top = Color::FromHtml("#" + topHex);
    const auto bottom = Color::FromHtml("#" + bottomHex);
    // A colour that does not read leaves that end as it was.
    Color from = top.value_or(image.GetColor());
    if (top)
        image.SetColor(from);
    if (!bottom)
        return;
    // The image multiplies its colour towards its bottom edge.
    const auto ratio = [](float low, float high) { return high > 0 ? std::clamp(low / high, 0.0f, 1.0f) : 1.0f; };
    image.gradient = Color{ratio(bottom->r, from.r), ratio(bottom->g, from.g), ratio(bottom->b, from.b), 1};
}

void EventPopUp::Init(const EventData& eventData)
{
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
    manager->EventTutorialPopup = nullptr;
    _eventTutorialPopup->GetObject()->SetLocalPosition({0, 0, 0});
    _eventTutorialPopup->Init(_eventData);
}
