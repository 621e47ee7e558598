#pragma once

#include "core/profile/PlayerCarData.h"
#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct CarPreset;
class Image;
class Label;
class Material;
class ScrollView;
class Slider;

/// One car of the garage: its picture on its rarity's frame, name, level, card bar and stats; greyed and locked with
/// what opens it until it can be collected.
class CarCard : public Component, public PointerClickHandler {
    COMPONENT(CarCard, Component)

public:
    static constexpr float FullSpeed = 500;
    static constexpr float FullAcceleration = 700;
    /// The gains that a card shows come from this much more torque.
    static constexpr float GainTorque = 20;

    /// The car's paint on an interface material of the picture's own, or null for a picture shown as it is.
    static std::shared_ptr<Material> PictureMaterial(const std::shared_ptr<CarPreset>& preset,
                                                     const PlayerCarData& playerCarData);

    void SetCarPreset(const PlayerCarData& playerCarData, const std::shared_ptr<CarPreset>& preset);
    void SetUnlockedText(const std::string& collectableLevelName);
    void SetBossCarUnlockedLevel(const std::string& bossNameBeat);
    void RemoveUnLockedText();
    void SetLevelUp();
    void RemoveLevelUp();
    void SetNextLevelState(int speed, int acceleration, float handling);
    void CloseNextLevelState();
    void SetAsNew();
    void SetAsNotNew();
    void SetStateOnlyShopAvailable(bool state);
    /// Greys the picture through its own material, and gives the card the grey frame.
    void MakeCardGray(const std::shared_ptr<Material>& material, bool isBoss);
    void SetAccelerationTab(const std::string& carAcceleration);
    void SetSpeedTab(const std::string& speed);
    void SetHandlingTab(float sliderValue);

    void OnPointerClick(const PointerEvent& event) override;

    Ref<Label> carNameText, levelText, neededTopUpgradeCollectedText, collectedAmountAtThisLevelText, slash,
        onlyShopAvailable, speedText, accText, handlingText, unlockedText, speedExtraText, accExtraText,
        handlingExtraText;
    Ref<Image> lockImage, sliderImage, levelUpImage, speedTab, accelerationTab, handlingTab, speedBarLevelUpImage,
        acceleraationLevelUpImage, handlingLevelUpImage, bossBg, normalBg, carbackgroundImage, carImage;
    Ref<Object> newCarText, levelIcon;
    Ref<Slider> levelSlider;

    PlayerCarData cardData;
    Event<Ref<CarCard>> OnPressedCarCard;
    /// Set on a card that the garage lesson keeps shut: it ignores taps.
    bool closeClick = false;

private:
    void ShowLockText(const char* key, const std::string& name, bool isBoss);
    void SetLevelShown(bool shown);

    PlayerCarData _playerCarData;
    Color rarityColor;
};

/// The garage's car grid: one card per street car, the collected ones first and those still to collect under their
/// header. The cards are made at the menu's start, one a frame, and filled when the garage first opens.
class CarCardsScreen : public Component {
    COMPONENT(CarCardsScreen, Component)

public:
    Routine InitCarGarageScreen(std::function<void()> completed);
    void InitilizeCarCardsScreen();
    void UpdateCard(const std::string& carId);
    void UpdateCards();
    void CheckHeader();
    void OnPressedCarCard(Ref<CarCard> card);
    void HandleChangeCarData(const PlayerCarData& playerCarData);

    /// The street regime's cars in the garage order.
    static std::vector<PlayerCarData> ShownCars();

    const std::map<std::string, Ref<CarCard>>& Cards() const { return carCardDictionary; }

    Prefab<CarCard> carCadPrefab;
    Ref<Object> collectedScrollParent, collectableScrollParent;
    Ref<ScrollView> scrollParent;
    Ref<Object> collectableHeader;
    Event<std::string> OnPresedCard;
    bool isInit = false;

private:
    void OnDestroy() override;
    void Fill(const Ref<CarCard>& card, const PlayerCarData& record);

    std::deque<Ref<CarCard>> carCardsPrefabPoll;
    std::map<std::string, Ref<CarCard>> carCardDictionary;
    bool filled = false;
};
