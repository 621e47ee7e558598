/*
 * Declares the slot components that show a day's chest, coins or diamonds. Each is filled from a
 * DailyRewardData through its own SetRewardUi, while IRewardUi lets a caller flip the taken mark
 * without knowing the kind of slot.
 */
#pragma once

#include "core/util/SeriazablePair.h"
#include "data/chests/ChestType.h"
#include "engine/scene/Component.h"

class Image;
class Label;
struct DailyRewardData;

/// A day's reward shown on a slot that can be marked as taken.
class IRewardUi {
public:
    virtual ~IRewardUi() = default;
    // Filling is not part of this interface, so a caller that sets the reward needs the concrete
    // slot type.
    virtual void SetAsOpened() = 0;
    virtual void SetAsNotOpened() = 0;
};

/// A day's chest: how many, of which kind, with that kind's picture.
class RewardChestUi : public Component, public IRewardUi {
    COMPONENT(RewardChestUi, Component)

public:
    void SetRewardUi(const DailyRewardData& dailyRewardData);
    void SetAsOpened() override;
    void SetAsNotOpened() override;

    Ref<Label> amountText, chestType;
    Ref<Image> completedImage;
    // SetRewardUi lights the pictures whose key equals the day's chest type; a type without an
    // entry here shows no picture.
    std::vector<SeriazablePair<ChestType, Ref<Image>>> seriazablePairsLoots;
};

class RewardCoinUi : public Component, public IRewardUi {
    COMPONENT(RewardCoinUi, Component)

public:
    void SetRewardUi(const DailyRewardData& dailyRewardData);
    void SetAsOpened() override;
    void SetAsNotOpened() override;

    Ref<Label> coinText;
    Ref<Image> completedImage;
};

class RewardDiamondUi : public Component, public IRewardUi {
    COMPONENT(RewardDiamondUi, Component)

public:
    void SetRewardUi(const DailyRewardData& dailyRewardData);
    void SetAsOpened() override;
    void SetAsNotOpened() override;

    Ref<Label> diamondAmountText;
    Ref<Image> completedImaged;
};
