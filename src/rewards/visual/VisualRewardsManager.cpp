#include "rewards/visual/VisualRewardsManager.h"

REFLECT(VisualRewardsManager)

void VisualRewardsManager::OnWake()
{
    if (Instance && Instance != this) {
        Destroy(Ref<Component>(this));
        return;
    }
    Instance = this;
}

void VisualRewardsManager::ShowReward(VisualRewardType type, int, std::shared_ptr<Sprite>, int,
                                      std::shared_ptr<Material>)
{
    // Until the fly-ins are drawn, each arrives at once.
    if (type == VisualRewardType::Diamond)
        onDiamondIncrementDone.SafeInvoke(Ref<VisualRewardsManager>(this));
    else if (type == VisualRewardType::Key)
        onKeyIncrementDone.SafeInvoke(Ref<VisualRewardsManager>(this));
}
