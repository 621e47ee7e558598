#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
class Sprite;
struct RT;
struct RTPair;

/// One gift point on the trophy road: its trophies on the marker, the free reward on one side and the VIP reward on the
/// other, each with its lock, its claim button and its claimed mark.
class ProgressSeperator : public Component {
    COMPONENT(ProgressSeperator, Component)

public:
    Event<Ref<ProgressSeperator>> OnPressedVipClaim;
    Event<Ref<ProgressSeperator>> OnPressedNormalClaim;

    static std::shared_ptr<Sprite> GetLootSprite(const std::string& chestName);

    void SetProgressSeperator(const RT& currentRt, const RTPair& rTPair);
    void SetAsLevelStartPoint(const RT& rT);
    void ClaimedState(bool isClaimed);
    void SetVipClaimedState(bool isClaimed);

    // The two claim buttons.
    void OnPressedClaimNormal();
    void OnPressedClaimVip();

    Ref<Object> rewardTypesParent;
    Ref<Object> rewardTypesVIPParent;
    Ref<Object> claimed;
    Ref<Object> vipclaimed;
    Ref<Image> normalLock;
    Ref<Image> VIPLock;
    Ref<Object> levelSeperator;
    Ref<Object> levelGapSeperator;
    Ref<Object> viplevelGapSeperator;
    Ref<Object> shineBg;
    Ref<Image> newSeperator;
    std::shared_ptr<Sprite> newSeperatorActive;
    std::shared_ptr<Sprite> newSeperatorInactive;
    Ref<Image> newXPImages;
    std::shared_ptr<Sprite> newXPImagesActive;
    std::shared_ptr<Sprite> newXPImagesInactive;
    Ref<Button> vipProgressRewardClaim;
    Ref<Button> normalProgressRewardClaim;
    Ref<Label> xpText;

private:
    void OnDisable() override;
    void SetLevelText(const std::string& text);
};
