/*
 * Shows one mission as a row and passes its button presses on as events that carry the row itself.
 * SetMissionTab has to run first, because it stores the end time and the reward amounts that the
 * time text and the fly-in use later. Effects that take time run as routines and wait for the bar
 * or the flying icons to finish.
 */
#include "missions/menu/MissionTab.h"

#include "core/util/SetActiveIfBound.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/widgets/BasicSlider.h"
#include "rewards/visual/VisualRewardsManager.h"
#include "services/clock/IndependentClock.h"

#include <algorithm>

// The two optional fields may be unbound, so the methods below test them before use.
REFLECT(MissionTab,
        FIELDS(missiionText, claimButton, changeMissionButton, sliderImage, coinReward, xpReward, diamondReward,
               keyReward, completedIcon, BasicSlider),
        OPTIONAL(endOfMissionText, typeIcon), HANDLERS(EvaluateMission, ChangeMission, CompleteMission))

namespace {

constexpr int MostDiamondIcons = 10;

const char* IconOf(MissionType type)
{
    switch (type) {
    case MissionType::Race: return "Sprites/Icons/Flag";
    case MissionType::WinWithTargetPole: return "Sprites/Icons/Cup";
    case MissionType::UseBooster: return "Sprites/Icons/Bolt";
    case MissionType::UseAllBooster: return "Sprites/Icons/Rage";
    case MissionType::RaceWithCar: return "Sprites/Icons/Car";
    case MissionType::WinWithCar: return "Sprites/Icons/Crown";
    }
    // Reached only by a number outside the enum, which a stored type can hold.
    return "Sprites/Icons/Target";
}

} // namespace

void MissionTab::SetMissionTab(const MissionData& missionData)
{
    mission = missionData;
    // The limitless marker is not a date, so such a mission fails to parse and its time text stays
    // empty.
    if (const auto end = DateTime::TryParse(mission.missionEndTime)) {
        EndTime = *end;
        isTimeCorrect = true;
    } else {
        if (endOfMissionText)
            endOfMissionText->SetText("");
        isTimeCorrect = false;
    }
    missiionText->SetText(mission.DescriptionOfRace());
    if (typeIcon)
        typeIcon->SetSprite(Assets::Load<Sprite>(IconOf(mission.MissionType)));
    BasicSlider->InitValue(mission.missionCompletedCount, mission.missionTargetCompleteCount);

    // The row has three states: an unfinished mission shows the bar, a finished one the claim
    // button, and a claimed one the completed icon.
    const bool completed = mission.IsMissionCompleted();
    SetActiveIfBound(completedIcon, completed && mission.missionClaimed);
    claimButton->SetActive(completed && !mission.missionClaimed);
    BasicSlider->SetActive(!completed);
    if (completed)
        sliderImage->SetColor(Completed);

    ShowBadge(coinReward, mission.coinCount);
    ShowBadge(xpReward, mission.xp);
    ShowBadge(diamondReward, mission.diamondCount);
    ShowBadge(keyReward, mission.keyCount);
    diamond = mission.diamondCount;
    keyAmount = mission.keyCount;
}

void MissionTab::ShowBadge(const Ref<Object>& badge, int amount)
{
    if (!badge)
        return;
    badge->SetActive(amount > 0);
    // The search includes hidden objects, so the label is found even while the row's parents are
    // inactive.
    if (amount > 0)
        if (const Ref<Label> label = badge->GetComponentInChildren<Label>(Hidden::Include))
            label->SetText(std::to_string(amount));
}

void MissionTab::UpdateMissionNewValues(const MissionData& newValues)
{
    // Only the bar moves here. The row's own mission keeps its old count, and the claim button
    // does not appear until SetMissionTab is called again.
    BasicSlider->Updatevalue(newValues.missionCompletedCount);
    if (newValues.missionCompletedCount >= newValues.missionTargetCompleteCount)
        StartRoutine(TurnGreenWhenFilled());
}

Routine MissionTab::TurnGreenWhenFilled()
{
    co_await Until([this] { return BasicSlider->animationCompleted; });
    sliderImage->SetColor(Completed);
}

void MissionTab::SetAsNotChangable()
{
    changeMissionButton->SetActive(false);
}

void MissionTab::CheckTime()
{
    if (!endOfMissionText)
        return;
    const TimeSpan left = EndTime - IndependentClock::Now();
    // EndTime means something only while isTimeCorrect is set. The parts are not padded, so 1
    // hour, 5 minutes and 9 seconds left show as "1H:5M:9S", and a time already past shows
    // nothing.
    if (isTimeCorrect && left.Ticks() > 0)
        endOfMissionText->SetText(fmt::format("{0}H:{1}M:{2}S", left.Hours(), left.Minutes(), left.Seconds()));
    else
        endOfMissionText->SetText("");
}

void MissionTab::EvaluateMission()
{
    OnClaimButtonPressed.SafeInvoke(Ref<MissionTab>(this));
}

void MissionTab::ChangeMission()
{
    OnPressedChangeButton.SafeInvoke(Ref<MissionTab>(this));
}

void MissionTab::CompleteMission()
{
    OnPressedComplteButton.SafeInvoke(Ref<MissionTab>(this));
}

void MissionTab::ShowRewardFlyIn()
{
    StartRoutine(FlyIn());
}

Routine MissionTab::FlyIn()
{
    co_await Seconds(0.1f);
    const Ref<VisualRewardsManager> flyIns = VisualRewardsManager::Instance();
    if (!flyIns)
        co_return;
    // The flag is cleared and the handler added before the reward is shown, so a signal raised
    // during that call is not missed.
    diamondsArrived = false;
    flyIns->onDiamondIncrementDone.Add(this, [this](Ref<VisualRewardsManager>) { diamondsArrived = true; });
    // The icons are capped but the amount is not: 25 diamonds fly as 10 icons.
    flyIns->ShowReward(VisualRewardsManager::Kind::Diamond, diamond, nullptr, std::min(diamond, MostDiamondIcons),
                       nullptr);
    // Also ends when the manager is gone, since its signal could then never come; the reference is
    // therefore tested again before each later use.
    co_await Until([this, flyIns] { return diamondsArrived || !flyIns; });
    // Removes this row's handler, so that handlers do not pile up when the row flies rewards in
    // again.
    if (flyIns)
        flyIns->onDiamondIncrementDone.RemoveAll(this);
    if (flyIns)
        flyIns->ShowReward(VisualRewardsManager::Kind::Key, keyAmount, nullptr, keyAmount, nullptr);
}
