#pragma once

#include "core/profile/PlayerCarData.h"
#include "data/cars/CarEnums.h"
#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "menu/frame/BaseScreen.h"

#include <functional>
#include <string>
#include <vector>

class AudioSource;
class Button;
class CarSelectObjectView;
class Label;
class PaintObjectView;
class ScrollSnap;
class SkinObjectView;
class Slider;
class SureUnlockCarSkinPopup;
class TopButton;
class TutorialHand;
struct CarPreset;
struct CarSkin;

/// One car's icon among the showroom's type icons.
struct CarTypeIcon {
    CarType key{};
    Ref<Image> value;
    RECORD(CarTypeIcon, key, value)
};

/// The car popup: one car of the roster on the 3D stand, with its details, performance bars, perk, level and cards.
/// From it the car is upgraded, given free cards for an ad, re-skinned and repainted, browsed past to the others and,
/// opened from a race's set-up, chosen to race with. Closing returns to the screen that opened it.
class ShowRoomScreen : public BaseScreen {
    COMPONENT(ShowRoomScreen, BaseScreen)

public:
    static constexpr const char* CarCollectionRewardsPath = "Popups/MenuScenePopups/CarCollectionRewards";
    /// The bars are full at these.
    static constexpr float FullSpeed = 500;
    static constexpr float FullAcceleration = 700;
    /// The gains shown for the next level come from this much more torque.
    static constexpr float GainTorque = 20;
    /// Coins that the coin ad gives.
    static constexpr int CoinAdReward = 1000;
    static constexpr float TypeTime = 0.5f;
    static constexpr float BarTime = 1;
    static constexpr float PerkBalloonTime = 3;
    static constexpr float UseHintTime = 3;
    /// The size the screen is laid out at.
    static constexpr Vec2 DesignSize{720, 1280};

    /// Free cards: 2 when both fit under the cap, 1 when one does, else none.
    /// "i" becomes the dotless "ı" in the car's name, types and rarity.
    static std::string Dotless(std::string text);
    /// The need-card description with its count: "card" or "cards", and the count coloured.
    static std::string NeededCardText(std::string text, int neededCardCount);
    /// The popup's own position, then `topGroup`'s and `midGroup`'s, on a screen of that height over width; none
    /// where the authored layout holds.
    struct Layout {
        bool shortScreen = false;
        bool midScreen = false;
    };
    static Layout LayoutFor(float aspect);

    void OpenScreen() override {}
    void CloseScreen() override {}

    // The car details, the upgrade and the way back (ShowRoomScreen.cpp).
    void SetPopupCar(const PlayerCarData& playerCarData);
    void SetShowRoomScreen(bool right);
    void SetWarningText(const std::string& message);
    void OnPressedLevelUpButton();
    void OnPressedExitButton();
    void OnPressedGoToShopButton();
    void OnPressedBuyFromShopButtonPressed();
    void OnPressedPerkInfoButton();
    void OnPressedPaintJobButton();
    void OnPressedCarSelectButton();
    void CardClaimPopup();
    void HandlePressedClaimCardButton();
    bool IsWatchCardAd(const PlayerCarData& playerCarData) const;
    void InSufficentWarning(const std::string& countValue);
    void SetSpeedTab(const std::string& speed);
    void SetAccelerationTab(const std::string& carAcceleration);
    void SetHandlingTab(float sliderValue);

    // Skins and paint (ShowRoomScreenPaint.cpp).
    void SetCarSkinPopup(const PlayerCarData& playerCarData);
    void SetPaintPopup(const PlayerCarData& playerCarData);
    void OnPressedSkinButton();
    void OnPressedPaintButton();
    void OnSkinScrollChanged();
    void OnPressedCarSkinObjectView(Ref<SkinObjectView> skinObjectView);
    void OnPressedCarSkinBuyButton(Ref<SkinObjectView> skinObjectView);
    void OnPressedSetColor(Ref<PaintObjectView> paintObjectView);
    void GetCarSkin(const PlayerCarData& playerCarData, const CarSkin& carSkin);

    // Browsing and choosing a car (ShowRoomScreenBrowse.cpp).
    void OnPressedRightButton();
    void OnPressedLeftButton();
    void OnPressedCarSelectObject(Ref<CarSelectObjectView> carSelectObjectView);
    void OnPressedUseCarButton();
    void OnPressedSureButton(bool yes);
    void SetSelectCarPopup(const PlayerCarData& playerCarData);
    void CheckUseButtonTutorial();

    Ref<Label> carNameText, carDescText, topSpeedText, accelerationText, handlingText, collectedAmountAtThisLevelText,
        neeededToCollectAtThisLevelText, levelText, rarityText, typeText, upgradeCoinText, upgradeText,
        newNewlEvelupSpped, newAccelerationLevelUp, newHandlingLevelUp, insufficientCard, slash, perkInfoText,
        collectFirstText;
    Ref<Object> selectedCarText;
    Ref<Image> coinImage, levelUpImage, sliderImage;
    Ref<Slider> levelSlider;
    Ref<Image> speedSlider, accelerationSlider, handlingSlider, perkIcon, perkMainIcon;
    Ref<Object> buttonSeperator;
    Ref<Image> currentCarSprite, changedCarSprite;
    Ref<Button> carLevelUpButton, closeButton, goShopButton, installedPerkButton, paintWorkButton, paintButton,
        skinButton, leftButton, rightButton, useButton;
    Ref<Object> greyButton, barLockImage, perkInfoBalon;
    Ref<TopButton> diamondTopButton, coinButton;
    Ref<Button> buyFromShopThisCarButton;
    Ref<Object> carPaintSliderGroup, carSkinSliderGroup, carSelectSliderGroup, paintWorksButtonsBG;
    std::string currentId;
    std::string selectedFirstCar;
    std::string idOfCar;
    bool notClosable = false;
    bool openCoin = false;
    bool selectedCarTabEnter = false;
    bool singleCarEnter = false;
    /// Whether the next opening offers the arrows; an opener that clears it hides them for that one opening.
    bool rightLeftButton = true;
    bool changedCar = false;
    bool shopScreenEnter = false;
    Ref<Object> topGroup, midGroup, insufficientTransformposition, sureChangePopup, carTypeSprites;
    Ref<SureUnlockCarSkinPopup> SureUnlockCarSkinPopup;
    /// Raised with a car's id after an upgrade, a free-card grant, or a skin chosen or bought.
    Event<std::string> UpdatedCarCard;
    Prefab<SkinObjectView> SkinObjectViewPrefab;
    Prefab<PaintObjectView> paintObjectViewPrefab;
    Prefab<CarSelectObjectView> CarSelectObjectViewPrefab;
    /// The shown car's skin items, in list order.
    std::vector<std::pair<const CarSkin*, Ref<SkinObjectView>>> pairs;
    Ref<ScrollSnap> skinScrollSnap, paintScrollSnap, carSelectScrollSnap;
    Ref<AudioSource> upgradeSound;
    Ref<BaseScreen> targetScreen;
    PlayerCarData currentPlayerCarData;
    std::vector<std::string> selectableCarsIds;
    std::vector<PlayerCarData> selectablePlayerCarDatas;
    Event<PlayerCarData> OnCarSelected;
    Event<> OnClosed;
    Event<PlayerCarData> OnPressedUse;
    Prefab<TutorialHand> _tutorialHandPrefab;
    PlayerCarData singlePlayerCarData;
    std::vector<std::pair<PlayerCarData, Ref<CarSelectObjectView>>> littleCarsPairs;
    std::string fromBetSelectFirstCar;
    std::vector<CarTypeIcon> carTypesPair;
    /// Laid out at 720 x 1280; on a canvas smaller either way it is shown smaller to fit.
    Ref<Object> fitFrame;
    /// The paint job's tabs and the level's row: lifted where the skin list stands higher, so that the tab keeps a
    /// finger's height clear of the list.
    Ref<Object> tabsGroup, levelGroup;
    static constexpr float MidTabsLift = 22;
    static constexpr float MidLevelLift = 18;

    /// The paint items of the shown car, in list order.
    const std::vector<Ref<PaintObjectView>>& PaintItems() const { return paintItems; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OpenNeededCardPopUp(int neededCardCount);
    void OpenCoinAdPopup();
    void GrantFreeCards();
    /// Hands the player back to the screen that opened the showroom, an event's start with `eventCarId` on it.
    void ReturnToTarget(const std::string& eventCarId);
    void RefreshListItem(const PlayerCarData& record);
    void ClearFastCarSelectionScroll();
    void BeforeMove();
    void AfterMove();
    Routine SetCurrentCarPanel(int index);
    Routine ScrollSkinsTo(int index);
    void Type(const Ref<Label>& label, const std::string& text);
    void FillBar(const Ref<Image>& bar, float value);
    void FitFrame();
    /// The perk, the type line and the rarity line of the shown car.
    void ShowPerkAndLabels(const CarPreset& car);
    /// The card bar, the upgrade button and what the next level adds, for the car at `record`'s level.
    void ShowUpgrade(const PlayerCarData& record, const CarPreset& car);
    void OnSkinPanelSelected(const int& index);

    std::vector<Ref<PaintObjectView>> paintItems;
    Ref<TutorialHand> useHint;
    /// The skin list is being sent to a panel by the code, which is not a choice of the player's.
    bool skinPanelSent = false;
};
