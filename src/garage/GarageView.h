#pragma once

#include "engine/tween/Tween.h"

class Button;
class CustomaztionPanelView;
class RaceView;
struct CarColor;
struct CarPreset;
struct CarSkin;

/// The stage game's garage: the player browses the roster on the hub's car spot, and buys, upgrades and restyles.
class GarageView : public Component {
    COMPONENT(GarageView, Component)

public:
    /// Opens the garage, and closes it.
    void OnPressedStatsButton();
    void OnPressedBackButton();
    void OnPressedFastRace();
    void OnPressedLeft();
    void OnPressedRight();
    void OnPressedCustomizeBack();

    void OnPressedBuy();
    void OnPressedUpgradeButton();
    void OnPressedWatchCoinAd();
    void OnPressedCloseTooltip() { carBuyToolTip->SetActive(false); }

    /// Shows or hides the stat bars and the garage's buttons.
    void SetCarStates(bool states);
    void SetCustomPanel(bool state);
    /// Shows or hides the hub's ways into the garage.
    void SetEntrances(bool shown);
    /// The hub's way out of the game stands where the garage's way back does.
    void ShowQuitButton();
    /// Puts away what would be left over from the garage when the hub is next shown.
    void CloseGarageRaceElements();

    static const std::vector<CarColor>& GetCurrentCarColorPreset();
    static const std::vector<CarSkin>& GetCurrentSelectedCarSkins();
    static bool IsCarLocked();
    static bool IsBossBeat(const std::string& carId);

    /// A boss has just been beaten: the garage's next look at the car reveals it.
    inline static bool MakeBossCarOpenedAnim = false;
    /// After each step through the roster.
    inline static Event<> PressedLeft;
    inline static Event<> PressedRight;

    bool IsGarageOpened = false;
    Ref<RaceView> raceView;
    Ref<Button> statsOpenButton;
    Ref<Button> carGarageButton;
    Ref<Button> backButton;
    Ref<Button> upgradeButton;
    Ref<Button> watchCoinAdButton;
    Ref<Button> fastRaceButton;

private:
    void OnEnable() override;
    void OnDisable() override;

    // Coming and going (GarageView.cpp)
    void Open();
    void Close();
    void SetOpened(bool opened);
    void GoRace();
    void Browse(int step);
    void SetNavigable(bool navigable);

    // The car on show (GarageViewCar.cpp)
    void SetInfo();
    void EvaluateButtons();
    void EvaluateBuyButton();
    void OfferOwnedCar(int carLevel);
    void OfferLockedCar(const CarPreset& preset);
    Routine RevealBossCar();

    // Coins (GarageViewCoins.cpp)
    void HandleCoinChanged(int coins);
    bool Pay(int price);
    /// Writes the price, and shows a price beyond the wallet as such; the button still takes the press, to say no.
    struct Price {
        int amount = 0;
        /// The label's own, taken before it is first coloured.
        std::optional<Color> color;
    };
    static void ShowPrice(Button& button, Label& label, Price& price);
    void ShowAffordability();
    void OpenPadlock();
    void ResetPadlock();
    void MakeCoinAnimation(int amount);

    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Button> buyCarButton;
    Ref<Image> speedSlider;
    Ref<Image> accelerationSlider;
    Ref<Image> handleSlider;
    Ref<Label> speedText;
    Ref<Label> accelerationText;
    Ref<Label> handlingText;
    Ref<Label> carName;
    Ref<Label> beatBossForCarText;
    Ref<Label> carPriceText;
    Ref<Label> upgradePriceText;
    Ref<Object> lockImage;
    Ref<Object> unlockImage;
    /// Hints that an upgrade is affordable.
    Ref<Object> warningIcon;
    /// Marks an owned car.
    Ref<Object> garageIcon;
    Ref<Image> garageIconImage;
    Ref<Object> moneyIcon;
    Ref<Object> carStaticsParent;
    Ref<Object> carGarageButtonParent;
    Ref<Object> carNameparent;
    Ref<Object> carBuyToolTip;
    Ref<Object> maskMenu;
    std::vector<Ref<Object>> listOfStar;
    Ref<Object> garageObjectParent;
    Ref<Object> garageStartPoint;
    Ref<Object> garageEscapePoint;
    Ref<CustomaztionPanelView> customaztionPanelView;
    Ref<Object> quitButton;

    /// Runs once, when the garage has closed.
    Action backing;
    Tween padlockOpening;
    Price upgradePrice;
    Price buyPrice;
};
