/*
 * Holds the sharing half of StatisticsPanel: the delayed button, the message and the coins paid
 * for a share. A press builds the message and passes it to GameController, and a result of Shared
 * leads to HandleShared. That method decides on the reward, stamps the share time, credits the
 * coins and then plays their flight. ShowShareReward switches the reward's parts together, both
 * for the offer and for the payout.
 */
#include "core/profile/ZorvathsProfile.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/content/BossScriptableObject.h"
#include "engine/ui/Button.h"
#include "menu/hub/HubAnimations.h"
#include "menu/hub/LevelProfile.h"
#include "menu/widgets/ZorvathsCanvasScaler.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "missions/stage/ZorvathBossRaceMission.h"
#include "race/flow/GameController.h"
#include "race/stage/CoinCollector.h"
#include "race/stage/StageController.h"
#include "race_ui/results/StatisticsPanel.h"
#include "services/clock/IndependentClock.h"
#include "services/share/ShareSheet.h"

namespace {

constexpr float ShareButtonDelay = 1;
constexpr float TabletDrop = 50;
constexpr float ContinueLockSeconds = 1.5f;

// Chooses by the stage's first mission: a boss race that was won names the boss, a boss race that
// was not gives the bare invitation, and anything else, including a stage without missions, tells
// the level.
std::string ShareMessage()
{
    const std::string invitation = "Come join me and play this amazing new racing game!";
    const auto& missions = StageController::Instance()->stageInfo.missionData;
    // The cast gives null for a mission of another kind, so that case and the empty list share one
    // test below.
    const auto* bossRace =
        missions.empty() ? nullptr : dynamic_cast<const ZorvathBossRaceMission*>(missions.front().get());
    if (!bossRace)
        return fmt::format("I reached level {} in Zorvaths racing game. Can you do better?",
                           LevelProfile::CurrentLevel());
    if (!MissionControllerZorvaths::Instance()->IsMissionsSuccess())
        return invitation;
    return "I beat " + GameData::GetBossScriptableObject(bossRace->bossCarId)->bossName + " in Zorvaths racing game. " +
           invitation;
}

} // namespace

void StatisticsPanel::ActivateShareButton()
{
    // The drop is taken from the current position, so each call on a tablet lowers the button by
    // another 50.
    if (ZorvathsCanvasScaler::isTablet)
        ShareButtonTransform->SetLocalPosition(ShareButtonTransform->LocalPosition() - Axis::Up * TabletDrop);
    CallAfter(ShareButtonDelay, [this] {
        const bool pays = ZorvathsProfile::IsShareGiveCoin();
        Log::Debug("is share give coin activate: {}", pays ? "True" : "False");
        // Once it is there, a share may be paying out already.
        if (!shareButton->GetObject()->IsActiveSelf())
            ShowShareReward(pays);
        shareButton->SetActive(true);
    });
}

void StatisticsPanel::ShowShareReward(bool shown)
{
    for (const Ref<Object>& part : {moneyAnimIcon, shareCoinLabel, ShareCoinGroup})
        part->SetActive(shown);
}

void StatisticsPanel::OnPressedShareButton()
{
    Log::Debug("PRESSED SHARE BUTTON");
    const std::string message = ShareMessage();
    Log::Debug("Message {}", message);
    // The answer can come after the panel has gone, so the callback holds a Ref and tests it
    // before use.
    GameController::Instance()->Share(message, [panel = Ref<StatisticsPanel>(this)](ShareResult result) {
        if (panel && result == ShareResult::Shared)
            panel->HandleShared();
    });
}

void StatisticsPanel::HandleShared()
{
    // Read once, before the new share time is stored, so that this share is judged by the wait
    // before it and not by the one it starts.
    const bool pays = ZorvathsProfile::IsShareGiveCoin();
    Log::Debug("is share give coin on pressed: {}", pays ? "True" : "False");
    ShowShareReward(pays);
    sharedNotice->SetActive(true);
    // A share that pays nothing starts the day's wait again too, which is meant.
    ZorvathsProfile::SetLastShareTime(IndependentClock::Now().ToString());
    if (!pays)
        return;

    // The coins are credited before they fly, so the payment doesn't depend on the animation. The
    // addition stops at the largest value instead of overflowing.
    CoinCollector::SetCoin(MathExtentions::SaturatingAdd(CoinCollector::Coin(), ShareCoins));
    // Continue is locked for 1.5 seconds to give the coins time to fly while the panel is still
    // there.
    continueButton->SetInteractable(false);
    CallAfter(ContinueLockSeconds, [this] { continueButton->SetInteractable(true); });

    // The coins fly inside the panel, so a landing is not reported once it has gone.
    HubAnimations::FlyCoins(moneyAnimIcon, moneyAnimIcon, [this](bool isLast) {
        // Adds zero, because the whole reward is in the wallet already.
        CoinCollector::Instance()->AddCoin(0, true);
        if (isLast)
            ShowShareReward(false);
    });
}
