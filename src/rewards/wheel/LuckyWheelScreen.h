#pragma once

#include "data/rewards/LuckyWheelGiftData.h"
#include "engine/base/DateTime.h"
#include "menu/frame/BaseScreen.h"

class Label;
class LuckyWheelStep;

/// The lucky wheel's tab: twelve gifts and up to twelve spins a day, the first free, the others for diamonds or an ad.
/// The spin itself is the turntable's; it asks here for the gift to land on and hands back the one it landed on.
class LuckyWheelScreen : public BaseScreen {
    COMPONENT(LuckyWheelScreen, BaseScreen)

public:
    void OpenScreen() override {}
    void CloseScreen() override {}

    void OnPressedSpinWithDiamond();
    void OnPressedSpin();
    void OnPressedClose();
    /// The gift to land on, drawn by the odds of the spin's number.
    int GetIndex();
    static void IncreaseIndex();
    /// Spends the spin, its number and its payment, and grants the slice's gift, all in this frame.
    void GiveReward(int index);
    void ResetLuckyWheel();
    /// The twelve gifts, the two random ones drawn afresh.
    static std::vector<LuckyWheelGiftData> BuildGifts();
    /// Grants the gift; false when there was nothing in it.
    static bool EvaluateReward(LuckyWheelGiftData gift, bool& closesScreen);

    inline static std::vector<LuckyWheelGiftData> rTPairs;

    Ref<Label> neededDiamond;
    Ref<Label> luckWheelResetTimeText;
    Ref<Object> buttonsParent;
    Ref<Object> blocker;
    Ref<Label> orderText;
    std::vector<Ref<LuckyWheelStep>> luckyWheelSteps;
    bool inSpin = false;
    bool pressedExit = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void EvaluateButtons();
    void MakeUsable();
    void GrantPaidSpin();
    /// Moves the cycle on by the spin just landed and clears its payment.
    void SpendSpin();
    Routine Countdown(DateTime end);

    RoutineHandle countdown;
};
