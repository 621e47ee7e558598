/*
 * Turns attribution events into analytics design events. OnWake keeps a single instance alive
 * across scenes and reports the start. The event methods name their parameters and pass them to
 * SendEvent, which joins everything into one text. The callbacks at the end log what they receive
 * and store nothing.
 */
#include "online/starters/AppFlyerController.h"

#include "core/profile/PlayerProfile.h"
#include "engine/base/Json.h"
#include "engine/scene/Scenes.h"
#include "services/analytics/Analytics.h"

REFLECT(AppFlyerController, FIELDS(DevKey, AppId))

namespace {

/// How long the client waits for the player's answer on tracking.
constexpr int ConsentWaitSeconds = 40;

} // namespace

Ref<AppFlyerController> AppFlyerController::Instance()
{
    return Scenes::FindOnce(instance);
}

void AppFlyerController::OnWake()
{
    // A second copy, as when its scene loads again, removes itself before it can report another
    // start.
    if (Instance() != this)
        return Destroy(GetObject());
    Scenes::KeepAcrossScenes(*GetObject());
    // The game goes on without attribution whatever goes wrong here.
    try {
        Log::Debug("Attribution starts for {} (waits {} s for consent)", AppId, ConsentWaitSeconds);
        Analytics::Design("Attribution:Start");
    } catch (const std::exception& error) {
        Log::Debug("Attribution did not start: {}", error.what());
    }
}

// Parameters are appended in the container's order, each as ":key=value". SendIntersitialShow(3)
// thus yields "Attribution:af_ad_interstitial_show:af_quantity=3".
void AppFlyerController::SendEvent(const std::string& name, const Parameters& parameters)
{
    std::string joined;
    for (const auto& [key, value] : parameters)
        joined += fmt::format(":{}={}", key, value);
    Analytics::Design("Attribution:" + name + joined);
}

// A purchase is sent once under the general name and, if a segment is given, again under its own:
// "vip" adds "vip_purchase". Adding the two up would count one purchase twice.
void AppFlyerController::SendIAPEvents(const Parameters& parameters, const std::string& segmentId)
{
    SendEvent("af_purchase", parameters);
    if (!segmentId.empty())
        SendEvent(segmentId + "_purchase", parameters);
}

void AppFlyerController::LevelAchievedEvent(int completedLevel, const std::string& regimeId)
{
    // An empty first part means there is no usable xp for that regime, so the score is sent as 0.
    const auto [held, xp] = PlayerProfile::GetMemoryXpOfRegime(regimeId);
    SendEvent("af_level_achieved",
              {{"af_level", std::to_string(completedLevel)}, {"af_score", std::to_string(held.empty() ? 0 : xp)}});
}

void AppFlyerController::SendTutorialCompletedEvents(const std::string& tutorialName, const std::string& tutorialId,
                                                     bool completed)
{
    SendEvent(
        "af_tutorial_completion",
        {{"af_success", completed ? "true" : "false"}, {"af_content", tutorialName}, {"af_tutorial_id", tutorialId}});
}

void AppFlyerController::SendIntersitialShow(int shownCount)
{
    SendEvent("af_ad_interstitial_show", {{"af_quantity", std::to_string(shownCount)}});
}

void AppFlyerController::SendShowRewarded(const std::string& rewardedType, int shownCount)
{
    SendEvent("af_ad_rewarded_show", {{"af_description", rewardedType}, {"af_quantity", std::to_string(shownCount)}});
}

// The race type and the earned xp travel in the numbered parameters af_param_1 and af_param_2, so
// swapping them would change what the reports mean without any error.
void AppFlyerController::LevelCompletedEvent(int level, const std::string& raceType, int earnedXp)
{
    SendEvent(
        "af_level_completion",
        {{"af_level", std::to_string(level)}, {"af_param_1", raceType}, {"af_param_2", std::to_string(earnedXp)}});
}

void AppFlyerController::onConversionDataSuccess(const std::string& data)
{
    Log::Debug("onConversionDataSuccess {}", data);
    [[maybe_unused]] const auto parsed = Json::SplitObject(data);
}

void AppFlyerController::onConversionDataFail(const std::string& error)
{
    Log::Debug("onConversionDataFail {}", error);
}

void AppFlyerController::onAppOpenAttribution(const std::string& data)
{
    Log::Debug("onAppOpenAttribution {}", data);
    [[maybe_unused]] const auto parsed = Json::SplitObject(data);
}

void AppFlyerController::onAppOpenAttributionFailure(const std::string& error)
{
    Log::Debug("onAppOpenAttributionFailure {}", error);
}
