/*
 * Switches the views of one point on the trophy road. SetProgressSeperator sets it up as a gift
 * point, or SetAsLevelStartPoint as the mark where a level starts; ClaimedState and
 * SetVipClaimedState then switch the free and the VIP side apart from each other. The claim
 * buttons pay nothing themselves: they hand this separator to an event and leave the claim to its
 * listener.
 */
#include "leagues/road/ProgressSeperator.h"

#include "data/GameData.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/road/ProgressRewardView.h"

REFLECT(ProgressSeperator,
        FIELDS(rewardTypesParent, rewardTypesVIPParent, claimed, vipclaimed, normalLock, VIPLock, levelSeperator,
               levelGapSeperator, viplevelGapSeperator, shineBg, newSeperator, newSeperatorActive, newSeperatorInactive,
               newXPImages, newXPImagesActive, newXPImagesInactive, vipProgressRewardClaim, normalProgressRewardClaim,
               xpText),
        HANDLERS(OnPressedClaimNormal, OnPressedClaimVip))

std::shared_ptr<Sprite> ProgressSeperator::GetLootSprite(const std::string& chestName)
{
    return GameData::GetChestSprite(chestName);
}

void ProgressSeperator::SetLevelText(const std::string& text)
{
    if (const Ref<Object> label = levelSeperator->FindDescendant("LevelText"))
        if (const auto text_ = label->GetComponent<Label>())
            text_->SetText(text);
}

void ProgressSeperator::SetProgressSeperator(const RT& currentRt, const RTPair& rTPair)
{
    xpText->SetText(std::to_string(rTPair.gapValue));
    claimed->SetActive(false);
    newSeperator->SetSprite(newSeperatorInactive);

    // A point at the level's end marks the level on both sides.
    const bool levelEnd = currentRt.minValue == rTPair.gapValue;
    // With a level's minValue of 400, the point at 400 shows the level mark and hides both gap
    // marks; a point at 350 does the reverse.
    levelSeperator->SetActive(levelEnd);
    levelGapSeperator->SetActive(!levelEnd);
    viplevelGapSeperator->SetActive(!levelEnd);
    // The mark stays without a number here; SetAsLevelStartPoint is what writes one.
    if (levelEnd)
        SetLevelText("");
    // Both calls add views and remove none, so a second setup of the same separator would stack
    // its rewards.
    ProgressRewardView::CreateFree(rTPair, rewardTypesParent);
    ProgressRewardView::CreateVip(rTPair.vipRtPair, rewardTypesVIPParent);
}

void ProgressSeperator::SetAsLevelStartPoint(const RT& rT)
{
    levelSeperator->SetActive(true);
    SetLevelText(std::to_string(rT.levelValue));
    xpText->SetActive(false);
    claimed->SetActive(false);
    newSeperator->SetSprite(newSeperatorInactive);
}

void ProgressSeperator::ClaimedState(bool isClaimed)
{
    newSeperator->SetSprite(isClaimed ? newSeperatorActive : newSeperatorInactive);
    claimed->SetActive(isClaimed);
    normalLock->SetActive(!isClaimed);
}

void ProgressSeperator::SetVipClaimedState(bool isClaimed)
{
    // Leaves the marker's sprite alone, which follows the free side in ClaimedState.
    vipclaimed->SetActive(isClaimed);
    VIPLock->SetActive(!isClaimed);
}

void ProgressSeperator::OnPressedClaimNormal()
{
    OnPressedNormalClaim.SafeInvoke(Ref<ProgressSeperator>(this));
}

void ProgressSeperator::OnPressedClaimVip()
{
    OnPressedVipClaim.SafeInvoke(Ref<ProgressSeperator>(this));
}

void ProgressSeperator::OnDisable()
{
    // The trophy update popup switches the shine on for a reached point; put out here, it is not
    // still lit when the road opens again.
    shineBg->SetActive(false);
}
