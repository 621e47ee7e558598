#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class Button;
class Image;
class Label;
struct Racer;

/// One row of the qualifying grid: a racer's name, car and shown level, the roll's highlight and whether the car is
/// faster or slower than the player's.
class SortRibbon : public Component {
    COMPONENT(SortRibbon, Component)

public:
    void SetSortRibbon(std::shared_ptr<Racer> shown);
    /// The empty look of a row.
    void StartReadyFill();
    void SetLevelOfRacerCar(int Level);
    void CloseStackEarning();
    /// Lights the row and ticks, each tick a little higher.
    void SetAsSlotSelected();
    void SetAsSlotNotSelected();
    void SetAsSpeedUp();
    void SetAsSpeedDown();
    void CloseDownAndUp();
    void OnPressed();

    Ref<Label> stackEarning;
    Ref<Label> playerNameText;
    Ref<Image> flagImage;
    Ref<Image> carImage;
    Ref<Object> playerBackgroundImage;
    Ref<Object> slotImage;
    Ref<Object> speedUp;
    Ref<Object> speedDown;
    Event<std::shared_ptr<Racer>> OnPressedSortRibbon;
    std::shared_ptr<Racer> racer;
    bool unTouchable = false;
};

/// The racer card over the grid: the racer, the car with its stats and perk, and the boosters.
class SortCarInfo : public Component {
    COMPONENT(SortCarInfo, Component)

public:
    void SetSortCarInfo(const std::shared_ptr<Racer>& racer);
    void OnPressedPerKInfo();
    void SetAccelerationTab(const std::string& text);
    void SetSpeedTab(const std::string& text);
    void SetHandlingTab(float sliderValue);
    void CheckBoosterName(const std::string& boosterName, int index);
    void OnPressed();

    Ref<Label> carTopSpeedText;
    Ref<Label> carAccelerationText;
    Ref<Label> carHandlingText;
    Ref<Label> carName;
    Ref<Label> carLevel;
    Ref<Label> playerName;
    Ref<Label> racerLevelText;
    Ref<Label> racerTrophyText;
    Ref<Label> perkInfo;
    std::vector<Ref<Label>> boostersNames;
    Ref<Image> carImage;
    Ref<Image> racerFlag;
    Ref<Image> rarityHeader;
    Ref<Image> speedSlider;
    Ref<Image> accelerationSlider;
    Ref<Image> handlingSlider;
    Ref<Image> perkImage;
    Ref<Image> perkInfoImage;
    std::vector<Ref<Image>> boosterImages;
    Ref<Object> perkInfoBalon;
    Ref<Object> perkButton;

private:
    void OnDisable() override;
};

/// A stake button with its coins; the qualifying tab keeps a list of them that stays empty.
class StackView : public Component {
    COMPONENT(StackView, Component)

public:
    void OnPressed();
    void SetAsSelected();
    void SetAsDeselected();
    void SetStack(int v);

    Event<Ref<StackView>> OnStackPressed;
    Ref<Label> stackCoinText;
    Ref<Image> backgroundImage;
};

/// The shown strings of a booster's title key.
std::string BoosterTitleKey(const std::string& boosterName);
