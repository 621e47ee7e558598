#pragma once

#include "core/profile/PlayerBoosterData.h"
#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

class Button;
class Confetti;
class Image;
class Label;
class Slider;

/// One booster at length: its effect values and the next level's gains, the level's cards, the coins the next level
/// costs, and for a countable booster its uses left or the countdown of an unlimited period. From it the booster is
/// upgraded, given a use or free cards for an ad, or bought in the shop.
class GarageBoosterPopup : public Component {
    COMPONENT(GarageBoosterPopup, Component)

public:
    static constexpr const char* BoosterCollectionRewardsPath = "Popups/MenuScenePopups/BoosterCollectionRewards";

    /// Free cards: 2 when both fit under the cap, else 1, else none.
    /// The power line: 100 at the booster's first level, then up by its gain.
    static std::string EffectPowerText(float power, float defaultPower);

    void SetBoosterPopup(const PlayerBoosterData& playerBoosterData);
    void UpdateCardView(const std::string& boosterId);
    void OnPressedLevelUpButton();
    void OnPressedGetBoosterAd();
    void OpenBoosterCardClainWithAdPopup();
    void HandlePressedWatchAdCard();
    void OnPressedGoToShop();
    void OnPressedClose();
    void OpenAdditionalBoosterCardPopUp(int count);
    void AdversimentPopupSet();
    bool IsClaimWithRewardAdButton(const PlayerBoosterData& playerBoosterData) const;
    void InSufficentWarning(const std::string& countValue);
    /// The countdown of a countable booster's unlimited period is running.
    bool IsCountingDown() const { return remaingTimeCoroutine.IsRunning(); }

    Ref<Label> boosterNameText, aboutBoosterText, levelText, duratationAtPlayerText, durationAtOpponentPlayerText,
        effectDistance, coolDownText, effectPower, collectedAmountAtThisLevelText, neededToCollectAtThisLevelText,
        effectPowerLevelUp, distanceLevelUp, durationLevelUp, effectToOpponentDurationLevelUp, cooldownLevelUp, slash,
        insufficientCard, upgradeCoinText, upgradeText, reminingTime, boosterUsabelAmount, boosterEndlessAmount;
    Ref<Image> coinImage, levelUpImage, sliderImage, boosterImage, boosterImageExtraButton;
    Ref<Button> levelUpButton;
    Ref<Slider> levelSlider;
    Ref<Object> insufficientTransformposition;
    Ref<Confetti> confetti;
    Ref<Button> extraBoosterButton;

    bool openCoin = false;
    std::function<void()> OnDisabled;
    std::function<void()> OnEnabled;
    Event<std::string> UpdatedCard;

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartCountdown(const PlayerBoosterData& record);
    Routine RemainingTimeCoroutine(PlayerBoosterData record);
    static void Type(const Ref<Label>& label, const std::string& text);
    void GrantFreeCards();

    std::string currentId;
    RoutineHandle remaingTimeCoroutine;
};
