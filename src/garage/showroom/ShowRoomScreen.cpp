/*
 * Shows one car with its stats, upgrade, skins and paints, and lets the player level it up. An
 * opener sets the car through SetPopupCar, the screen to return to and the list of ids, then opens
 * the screen; OnEnable builds the view from these fields and OnDisable clears most of them, so
 * they have to be set for each opening. After an upgrade or a card reward the record is saved,
 * read again from GameData and drawn anew by SetPopupCar, and UpdatedCarCard tells listeners.
 * Closing goes to the shop opener, the target screen or the play screen, depending on the flags
 * left by the opener.
 */
#include "garage/showroom/ShowRoomScreen.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/PerkScriptableObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/EnumNames.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Display.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "events/EventStartScreen.h"
#include "garage/FreeCards.h"
#include "garage/league/CarCardsScreen.h"
#include "garage/league/LeagueRarityColors.h"
#include "garage/setup/BetSelectTab.h"
#include "garage/setup/RaceSetupScreen.h"
#include "garage/setup/SelectedCarTab.h"
#include "garage/showroom/PaintObjectView.h"
#include "garage/showroom/ShowroomController.h"
#include "garage/showroom/SkinObjectView.h"
#include "garage/showroom/SureUnlockCarSkinPopup.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/frame/TopButton.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/popups/ShortagePopups.h"
#include "menu/widgets/RewardedAd.h"
#include "online/ads/AdvertisementController.h"
#include "online/ads/AdvertisementPopup.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/gifts/CollectionRewardsPopup.h"
#include "shop/AppPurchaseController.h"
#include "shop/ShopScreen.h"
#include "tutorial/hand/TutorialHand.h"
#include "vehicles/looks/CarSelectObjectView.h"
#include "vehicles/physics/CarController.h"

#include <algorithm>
#include <fmt/format.h>

REFLECT(ShowRoomScreen,
        FIELDS(carNameText, carDescText, topSpeedText, accelerationText, handlingText, collectedAmountAtThisLevelText,
               neeededToCollectAtThisLevelText, levelText, rarityText, typeText, upgradeCoinText, upgradeText,
               newNewlEvelupSpped, newAccelerationLevelUp, newHandlingLevelUp, insufficientCard, slash, perkInfoText,
               collectFirstText, selectedCarText, coinImage, levelUpImage, sliderImage, levelSlider, speedSlider,
               accelerationSlider, handlingSlider, perkIcon, perkMainIcon, buttonSeperator, currentCarSprite,
               changedCarSprite, carLevelUpButton, closeButton, goShopButton, installedPerkButton, paintWorkButton,
               paintButton, skinButton, leftButton, rightButton, useButton, greyButton, barLockImage, perkInfoBalon,
               buyFromShopThisCarButton, carPaintSliderGroup, carSkinSliderGroup, carSelectSliderGroup,
               paintWorksButtonsBG, topGroup, midGroup, insufficientTransformposition, sureChangePopup, carTypeSprites,
               SureUnlockCarSkinPopup, SkinObjectViewPrefab, paintObjectViewPrefab, CarSelectObjectViewPrefab,
               skinScrollSnap, paintScrollSnap, carSelectScrollSnap, upgradeSound, _tutorialHandPrefab, carTypesPair),
        OPTIONAL(diamondTopButton, coinButton, rightLeftButton, fitFrame, tabsGroup, levelGroup),
        HANDLERS(OnPressedLevelUpButton, OnPressedExitButton, OnPressedGoToShopButton,
                 OnPressedBuyFromShopButtonPressed, OnPressedPerkInfoButton, OnPressedPaintJobButton,
                 OnPressedCarSelectButton, CardClaimPopup, OnPressedSkinButton, OnPressedPaintButton,
                 OnSkinScrollChanged, OnPressedRightButton, OnPressedLeftButton, OnPressedUseCarButton,
                 OnPressedSureButton))

namespace {

constexpr Color Green{0, 1, 0, 1};
constexpr const char* Dotted = "i";
constexpr const char* DotlessI = "\u0131";

// Looks the car up again and returns a copy, so a caller can change it without touching the list.
// An unknown id gives an empty optional, which callers test.
std::optional<PlayerCarData> FreshRecord(const std::string& carId)
{
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.carId == carId)
            return car;
    return std::nullopt;
}

// Takes the radius of the last wheel found on the template car. A template without wheels gets
// 0.5, so the acceleration still has a radius to work with.
float WheelRadius(const CarPreset& preset)
{
    const auto wheels = preset.TemplateCar().GetComponentsInChildren<WheelCollider>();
    return wheels.empty() ? 0.5f : wheels.back()->radius;
}

/// What the performance bars say of a car that pulls `torque`.
struct ShownPerformance {
    int speed;
    int acceleration;
};

// Acceleration is cut to a whole number, so 5.9 shows as 5. An upgrade from 5.9 to 6.1 therefore
// reads as 5 and 6, a gain of 1.
ShownPerformance PerformanceAt(const CarConfig& config, float torque, float wheelRadius)
{
    return {GameData::GetCarSpeed(torque, config.MaxRPM), int(GameData::GetCarAcceleration(torque, wheelRadius))};
}

// The search goes on behind the inserted text. That matters when `to` contains `from`: replacing
// "card" with "cards" would otherwise find its own result again and not end. `from` must not be
// empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Changes only the alpha and keeps the colour. The button itself stays active, so this fades the
// picture and does not hide the object.
void SetAlpha(const Ref<Button>& button, float alpha)
{
    if (const Ref<Image> image = button->GetComponent<Image>()) {
        Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

// The first child of the button is taken as its highlight, so the order of the children in the
// scene matters. A button without children is left alone.
void ShowHighlight(const Ref<Button>& button, bool shown)
{
    const auto& children = button->GetObject()->Children();
    if (!children.empty())
        children.front()->SetActive(shown);
}

} // namespace

// Replaces each small "i" in the text, so markup must not contain that letter in its tags when it
// passes through here; "color" does not.
std::string ShowRoomScreen::Dotless(std::string text)
{
    ReplaceAll(text, Dotted, DotlessI);
    return text;
}

// Fits the noun to the count and then fills in the number. The placeholder spells "Card" with a
// capital and so is not touched by the replacement of "card".
std::string ShowRoomScreen::NeededCardText(std::string text, int count)
{
    if (text.find("card") != std::string::npos) {
        const std::string word = count > 1 ? "cards" : "card";
        ReplaceAll(text, "card", word);
        // A text that already said "cards" becomes "cardss" in the step before when the count is
        // above one. This brings it back to "cards".
        ReplaceAll(text, "cardss", word);
    }
    ReplaceAll(text, "key_NeededCardCount", fmt::format("<color=#20E5E5>{}</color>", count));
    return text;
}

// The two flags overlap: a height over width of 1.5 sets both, 1.7 sets only midScreen, and 1.8 or
// more sets neither.
ShowRoomScreen::Layout ShowRoomScreen::LayoutFor(float aspect)
{
    return {.shortScreen = aspect <= 1.6f, .midScreen = aspect < 1.8f};
}

void ShowRoomScreen::FitFrame()
{
    if (!fitFrame)
        return;
    const Vec2 room = RectOf(GetObject())->Size();
    // A rectangle without a size yet would give a scale of zero, and the height below is divided
    // by that scale.
    if (room.x <= 0 || room.y <= 0)
        return;
    // The frame is shrunk to fit but not enlarged. With a room at 0.8 of the design width and the
    // full design height the scale is 0.8, and the frame's height becomes 1.25 design heights,
    // which covers the room's height again once scaled.
    const float scale = std::min({1.0f, room.x / DesignSize.x, room.y / DesignSize.y});
    fitFrame->SetLocalScale(Vec3{scale, scale, 1});
    // A taller screen gives the stage between the rows the height left over.
    RectOf(fitFrame)->SetSizeDelta({DesignSize.x, std::max(DesignSize.y, room.y / scale)});
}

void ShowRoomScreen::OnSkinPanelSelected(const int&)
{
    // While skinPanelSent is set, the scroll's selection event is ignored, so only other
    // selections count as a skin change.
    if (skinPanelSent)
        return;
    OnSkinScrollChanged();
}

void ShowRoomScreen::OnWake()
{
    skinScrollSnap->OnPanelSelected.Add(this, &ShowRoomScreen::OnSkinPanelSelected);
    // Short screens get both sets of changes, since each of them is a mid screen as well. The
    // positions are absolute, but the lifts add to the present position and would pile up if this
    // ran at each opening.
    const Layout layout = LayoutFor(Display::HeightOverWidth());
    if (layout.shortScreen) {
        GetObject()->SetLocalPosition({0, 35, 0});
        topGroup->SetLocalPosition({0, 445, 0});
        midGroup->SetLocalPosition({0, 300, 0});
    }
    if (layout.midScreen) {
        carPaintSliderGroup->SetLocalPosition({75, -550, 0});
        carSkinSliderGroup->SetLocalPosition({-2.5f, -580, 0});
        // The two groups are optional, so an unbound one is passed over.
        const auto lift = [](const Ref<Object>& group, float by) {
            if (group)
                RectOf(group)->SetAnchoredPosition(RectOf(group)->AnchoredPosition() + Vec2{0, by});
        };
        lift(tabsGroup, MidTabsLift);
        lift(levelGroup, MidLevelLift);
    }
}

// Showing and hiding.

void ShowRoomScreen::OnEnable()
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (menu && menu->settingsButton)
        menu->settingsButton->SetActive(false);
    FitFrame();
    // Clears and refills the skin and paint lists and sets the 3D car. It has to come before the
    // car tab and the list for choosing cars are shown further down.
    SetShowRoomScreen(true);

    // The arrows follow the place of idOfCar in the list: the first car has no left arrow, the
    // last no right one, and a list of one car has neither.
    if (rightLeftButton) {
        if (selectableCarsIds.empty()) {
            leftButton->SetActive(false);
            rightButton->SetActive(false);
        } else {
            leftButton->SetActive(true);
            rightButton->SetActive(true);
            if (selectableCarsIds.front() == idOfCar)
                leftButton->SetActive(false);
            if (selectableCarsIds.back() == idOfCar)
                rightButton->SetActive(false);
        }
    } else {
        leftButton->SetActive(false);
        rightButton->SetActive(false);
        // An opener's wish for no arrows holds for one opening only, so the default is put back as
        // soon as it has been used.
        rightLeftButton = true;
    }

    if (const auto preset = GameData::FindCar(currentPlayerCarData.carId)) {
        currentCarSprite->SetSprite(
            GameData::GetCarSprite(currentPlayerCarData.carId, currentPlayerCarData.currentSkinId));
        currentCarSprite->SetMaterial(CarCard::PictureMaterial(preset, currentPlayerCarData));
    }

    installedPerkButton->SetActive(selectedCarTabEnter);
    // OnDisable leaves the paint tab selected, so the car tab has to be chosen here when the
    // opener asked for it.
    if (selectedCarTabEnter)
        OnPressedCarSelectButton();
    SetSelectCarPopup(currentPlayerCarData);
}

// Rebuilds everything that depends on the current car; `right` is passed through to the showroom
// stage.
void ShowRoomScreen::SetShowRoomScreen(bool right)
{
    // Panels are removed from the last to the first, because removing one from the front would
    // shift the indices of those still to go.
    for (int i = skinScrollSnap->NumberOfPanels() - 1; i >= 0; --i)
        skinScrollSnap->Remove(i);
    for (int i = paintScrollSnap->NumberOfPanels() - 1; i >= 0; --i)
        paintScrollSnap->Remove(i);
    // These lists go with the panels just removed and are emptied before the popups below fill
    // them again.
    pairs.clear();
    paintItems.clear();
    SetPopupCar(currentPlayerCarData);
    SetCarSkinPopup(currentPlayerCarData);
    SetPaintPopup(currentPlayerCarData);
    if (const Ref<ShowroomController> showroom = ShowroomController::Instance())
        showroom->SetShowroomCar(GameData::FindCar(currentPlayerCarData.carId), right);
}

// Puts the screen back to its neutral state, so that nothing chosen by one opener reaches the
// next. The order matters at the end: listeners of OnClosed run last and find the target, the id
// list and the flags already cleared.
void ShowRoomScreen::OnDisable()
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (menu && menu->settingsButton)
        menu->settingsButton->SetActive(true);
    // The exit button may have been hidden by the question about a changed car, so it is shown
    // again for the next opening.
    closeButton->SetActive(true);
    useButton->SetActive(false);
    ShowHighlight(skinButton, true);
    ShowHighlight(paintButton, false);
    selectedCarText->SetActive(false);

    selectedCarTabEnter = false;
    singleCarEnter = false;
    selectableCarsIds = {};
    if (const Ref<ShowroomController> showroom = ShowroomController::Instance())
        showroom->ResetShowroomCar();
    targetScreen = nullptr;
    openCoin = false;
    // Left set, it would send a later close from another opener to the shop.
    shopScreenEnter = false;
    StopAllRoutines();
    if (useHint)
        Destroy(useHint->GetObject());
    goShopButton->SetActive(false);
    for (const Ref<Image>& bar : {speedSlider, accelerationSlider, handlingSlider}) {
        // The tween is stopped first, as a running one would write over the zero. The bars then
        // grow from empty at the next opening.
        Tween::KillOn(bar);
        bar->SetFillAmount(0);
    }
    changedCar = false;

    // Makes the skin list of the paint tab the starting view again, whichever tab was open last.
    OnPressedPaintJobButton();
    ClearFastCarSelectionScroll();
    pairs.clear();
    littleCarsPairs.clear();
    OnClosed.SafeInvoke();
}

// The two main tabs.

void ShowRoomScreen::OnPressedPaintJobButton()
{
    carPaintSliderGroup->SetActive(false);
    carSkinSliderGroup->SetActive(true);
    paintWorksButtonsBG->SetActive(true);
    carSelectSliderGroup->SetActive(false);
    SetAlpha(installedPerkButton, 0);
    SetAlpha(paintWorkButton, 1);
    buttonSeperator->SetLocalEulerAngles({0, 0, 0});
}

void ShowRoomScreen::OnPressedCarSelectButton()
{
    carPaintSliderGroup->SetActive(false);
    carSkinSliderGroup->SetActive(false);
    paintWorksButtonsBG->SetActive(false);
    carSelectSliderGroup->SetActive(true);
    SetAlpha(installedPerkButton, 1);
    SetAlpha(paintWorkButton, 0);
    // Half turns about x and z together equal one half turn about y, so the separator appears
    // mirrored left to right.
    buttonSeperator->SetLocalEulerAngles({-180, 0, -180});
}

// The car's details.

void ShowRoomScreen::Type(const Ref<Label>& label, const std::string& text)
{
    // Text still being typed from the previous car is stopped, or two tweens would write to the
    // same label.
    Tween::KillOn(label);
    Tween::TypeText(label, text, TypeTime);
}

void ShowRoomScreen::FillBar(const Ref<Image>& bar, float value)
{
    // The value is capped at 1, so a car beyond the full mark shows a full bar. The earlier tween
    // is stopped so that the two do not pull the bar to different ends.
    Tween::KillOn(bar);
    Tween::Fill(bar, std::min(value, 1.0f), BarTime);
}

// Takes the number as text, types it and reads it back for the bar: "300" fills 300 / FullSpeed.
// The cast to float keeps the fraction.
void ShowRoomScreen::SetSpeedTab(const std::string& speed)
{
    Type(topSpeedText, speed);
    FillBar(speedSlider, float(std::atoi(speed.c_str())) / FullSpeed);
}

void ShowRoomScreen::SetAccelerationTab(const std::string& acceleration)
{
    Type(accelerationText, acceleration);
    FillBar(accelerationSlider, float(std::atoi(acceleration.c_str())) / FullAcceleration);
}

// Moves only the bar. The handling label has its own text, which SetPopupCar types separately.
void ShowRoomScreen::SetHandlingTab(float sliderValue)
{
    FillBar(handlingSlider, sliderValue);
}

// Makes the record the current car and redraws its details, but not the skin and paint lists,
// which SetShowRoomScreen fills. It can be called while the screen is closed, as openers do. For
// an unknown car id it returns before changing anything, so the previous car stays.
void ShowRoomScreen::SetPopupCar(const PlayerCarData& record)
{
    const std::shared_ptr<CarPreset> preset = GameData::FindCar(record.carId);
    if (!preset)
        return;
    // All icons are turned off first, because a car may have fewer types than the one shown
    // before.
    for (const CarTypeIcon& icon : carTypesPair)
        icon.value->SetActive(false);
    for (const CarType type : preset->carTypes)
        for (const CarTypeIcon& icon : carTypesPair)
            if (icon.key == type)
                icon.value->SetActive(true);
    // The row of icons is placed by how many are on: three start at x 130, any other count at 210.
    // The count must follow the loops that switch them.
    int shownIcons = 0;
    for (const Ref<Object>& child : carTypeSprites->Children())
        shownIcons += child->IsActiveSelf() ? 1 : 0;
    carTypeSprites->SetLocalPosition({shownIcons == 3 ? 130.0f : 210.0f, -110, 0});

    // The id and the record are stored together, as the handlers below look cars up by currentId
    // while a rebuild uses currentPlayerCarData.
    currentId = record.carId;
    currentPlayerCarData = record;

    carNameText->SetText(Dotless(preset->m_carName));
    LocalizationController::GetTranslateText("StreetCarBalances", preset->AssetName(),
                                             [this](const std::string& text) { carDescText->SetText(text); });

    const CarConfig& config = GameData::GetCarConfigWithId(record.carId);
    // The present figures come from the torque at the car's level, and ShowUpgrade computes the
    // same base for its gains.
    const int torque = GameData::GetLevelTorque(config.MaxMotorTorque, record.carLevel);
    const ShownPerformance now = PerformanceAt(config, float(torque), WheelRadius(*preset));
    SetSpeedTab(std::to_string(now.speed));
    SetAccelerationTab(std::to_string(now.acceleration));
    Type(handlingText, preset->GetUIHandlingLabelValue(record.carLevel));
    SetHandlingTab(preset->GetUIHandlingSliderValue(record.carLevel));

    // The level is captured by value, so the callback does not need the record to be alive when
    // the text comes.
    LocalizationController::GetTranslateText(
        "MainMenuScene", "GarageCarPopup_LevelText", [this, level = record.CarLevelView()](const std::string& text) {
            Type(levelText, fmt::format("{} <color=orange>{}</color>", text, level));
        });

    ShowPerkAndLabels(*preset);
    carNameText->SetColor(LeagueRarityColor(int(record.CarRarity)));
    // The offer appears only for a car without any cards that is also part of some car pack.
    buyFromShopThisCarButton->SetActive(record.carCollectedAmount == 0 &&
                                        AppPurchaseController::AnyCarPackThisId(record.carId));
    // Comes last, since it decides which of the upgrade widgets are on for this record.
    ShowUpgrade(record, *preset);
}

void ShowRoomScreen::ShowPerkAndLabels(const CarPreset& car)
{
    if (!car.defaultPerkIds.empty())
        for (const auto& perk : GameData::GetAllPerks())
            if (perk->perkId == car.defaultPerkIds.front()) {
                perkIcon->SetSprite(perk->perkSprite);
                perkMainIcon->SetSprite(perk->perkSprite);
                LocalizationController::GetTranslateText(
                    "Perks", perk->perkId, [this](const std::string& text) { perkInfoText->SetText(text); });
            }

    // The title comes first, then one translated word for each type is added to it.
    LocalizationController::GetTranslateText(
        "NotifyPopups", "BoosterMessageBox_TypeTitle", [this, types = car.carTypes](const std::string& title) {
            // The line is shared by the callbacks, so each adds its word to what is there and
            // writes the whole again. With a title "Type" and two types, the label goes from "Type
            // A" to "Type A B".
            auto line = std::make_shared<std::string>(title);
            for (const CarType type : types)
                LocalizationController::GetTranslateText("GeneralTables", EnumName(type),
                                                         [this, line](const std::string& text) {
                                                             *line += " " + Dotless(text);
                                                             typeText->SetText(*line);
                                                         });
        });

    LocalizationController::GetTranslateText(
        "ShopBundlePopup", "rarityLabel", [this, rarity = car.carRarity](const std::string& label) {
            // The second lookup sits inside the first because the line needs both the label and
            // the translated rarity. The colour is written as hex digits, so Dotless leaves the
            // tags whole.
            LocalizationController::GetTranslateText(
                "GeneralTables", EnumName(rarity), [this, label, rarity](const std::string& text) {
                    const std::string color = LeagueRarityColor(int(rarity)).ToHtml(true);
                    rarityText->SetText(Dotless(fmt::format("{} : <color=#{}> {}</color>", label, color, text)));
                });
        });
}

// Picks one of three views: top level reached, too few cards, or ready to upgrade. A last step
// then overrides parts of it for a car the player has no cards of.
void ShowRoomScreen::ShowUpgrade(const PlayerCarData& record, const CarPreset& car)
{
    const Ref<Object> gains[]{newNewlEvelupSpped->GetObject(), newAccelerationLevelUp->GetObject(),
                              newHandlingLevelUp->GetObject()};
    const auto buttonImage = carLevelUpButton->GetComponent<Image>();
    // Switches everything that marks an upgrade as possible in one go, so the gains, the grey
    // button, the arrow and the bar's colour agree.
    const auto showUpgradeable = [&](bool upgradeable) {
        for (const Ref<Object>& gain : gains)
            gain->SetActive(upgradeable);
        greyButton->SetActive(!upgradeable);
        if (buttonImage)
            buttonImage->SetEnabled(upgradeable);
        levelUpImage->SetActive(upgradeable);
        sliderImage->SetColor(upgradeable ? Green : Colors::White);
    };
    if (record.isMaximumLevelReached()) {
        carLevelUpButton->SetActive(false);
        // The English text stands until the translation replaces it.
        slash->SetText("MAX LEVEL");
        LocalizationController::GetTranslateText("MainMenuScene", "ProgressContainer_maxLevelText",
                                                 [this](const std::string& text) { slash->SetText(text); });
        slash->SetActive(true);
        neeededToCollectAtThisLevelText->SetText("");
        collectedAmountAtThisLevelText->SetText("");
        showUpgradeable(false);
        levelSlider->SetValueWithoutNotify(1);
    } else {
        const int needed = record.NeededCurrentLevelPassAmountOfCard();
        const int have = record.CollectedAmountAtThisLevel();
        // Three of ten cards give 0.3, and twelve of ten are held at 1. A need of zero counts as
        // full, which also avoids dividing by zero. The value is set without raising the slider's
        // change event.
        levelSlider->SetValueWithoutNotify(needed > 0 ? std::clamp(float(have) / float(needed), 0.f, 1.f) : 1.f);
        neeededToCollectAtThisLevelText->SetText(std::to_string(needed));
        collectedAmountAtThisLevelText->SetText(std::to_string(have));
        carLevelUpButton->SetActive(true);
        slash->SetText("/");
        slash->SetActive(true);
        upgradeCoinText->SetText(std::to_string(GameData::GetCarUpgradCoin(record.CarLevelView())));
        // Exactly the needed count is enough: ten of ten takes the upgrade branch.
        if (have < needed) {
            showUpgradeable(false);
        } else {
            upgradeCoinText->SetActive(true);
            upgradeCoinText->SetColor(Colors::White);
            upgradeText->SetColor(Colors::White);
            coinImage->SetColor(Colors::White);
            const CarConfig& config = GameData::GetCarConfigWithId(record.carId);
            const float radius = WheelRadius(car);
            const float torque = float(GameData::GetLevelTorque(config.MaxMotorTorque, record.carLevel));
            const ShownPerformance now = PerformanceAt(config, torque, radius);
            // The preview adds GainTorque to the present torque and shows the difference of the
            // two rounded results, so a speed going from 210 to 214 reads "+4".
            const ShownPerformance next = PerformanceAt(config, torque + GainTorque, radius);
            newNewlEvelupSpped->SetText(fmt::format("+{}", next.speed - now.speed));
            newAccelerationLevelUp->SetText(fmt::format("+{}", next.acceleration - now.acceleration));
            newHandlingLevelUp->SetText("+" + car.GetHandlingValueNextLevelWillAdd(record.carLevel));
            carLevelUpButton->SetInteractable(true);
            showUpgradeable(true);
        }
    }

    // This must follow the branches above: one of them turns the upgrade button on, and a car
    // without cards has to turn it off again and show the lock instead.
    if (record.carCollectedAmount != 0) {
        barLockImage->SetActive(false);
        collectFirstText->SetActive(false);
        upgradeCoinText->SetActive(true);
        coinImage->SetActive(true);
    } else {
        carLevelUpButton->SetActive(false);
        barLockImage->SetActive(true);
        collectFirstText->SetActive(true);
        upgradeCoinText->SetActive(false);
        coinImage->SetActive(false);
        goShopButton->SetActive(record.isBosCar);
        // Names the shop section ahead of time, because OnPressedGoToShopButton itself passes
        // Section::None.
        if (record.isBosCar)
            ShopScreen::ShopTargetSection = ShopScreen::Section::BundleSection;
    }
}

// The upgrade.

void ShowRoomScreen::OnPressedLevelUpButton()
{
    // Works on a record read at the time of the press and not on currentPlayerCarData, which is a
    // copy from the last drawing.
    const std::optional<PlayerCarData> found = FreshRecord(currentId);
    if (!found)
        return;
    PlayerCarData record = *found;
    PlayerProfile::SetCarAsUpdated(record.carId);
    const int have = record.CollectedAmountAtThisLevel();
    const int needed = record.NeededCurrentLevelPassAmountOfCard();
    // A car counts as open if it has cards at this level or has gained a level already, so zero
    // cards right after an upgrade do not lock it.
    const bool open = have != 0 || record.collectableLevel != 0;
    carLevelUpButton->SetActive(open);
    barLockImage->SetActive(!open);
    collectFirstText->SetActive(!open);
    upgradeCoinText->SetActive(open);
    coinImage->SetActive(open);

    if (have < needed) {
        if (!record.isMaximumLevelReached())
            OpenNeededCardPopUp(needed - have);
        return;
    }
    if (record.isMaximumLevelReached())
        return;
    // The price is read before the level is raised, since it depends on the level. Having exactly
    // the price is enough.
    const int cost = GameData::GetCarUpgradCoin(record.CarLevelView());
    if (PlayerProfile::Coin() < cost) {
        OpenCoinAdPopup();
        return;
    }
    if (const Ref<ShowroomController> showroom = ShowroomController::Instance())
        showroom->SetUpgradeParticleColor();
    upgradeSound->Play();
    // The new level and its price are written in one frame, and so reach the disk together.
    record.carLevel += 1;
    record.GrowMultiplier();
    PlayerProfile::SavePlayerCarData(record, true);
    PlayerProfile::SetCoin(PlayerProfile::Coin() - cost);
    if (const Ref<AnalyticController> analytics = AnalyticController::Instance())
        analytics->SpentCoinForUpgradeCarCard(cost, record.carLevel, record.carName);
    // Reads the saved record back, so the details and the car's item in the list show what was
    // stored.
    if (const std::optional<PlayerCarData> fresh = FreshRecord(currentId)) {
        SetPopupCar(*fresh);
        RefreshListItem(*fresh);
    }
    UpdatedCarCard.SafeInvoke(currentId);
    if (const Ref<MenuController> menu = MenuController::Existing())
        menu->UpdateGarageButtonMessage();
}

// Borrows the menu's popup and places it under this screen. Without a menu or popup nothing is
// shown.
void ShowRoomScreen::OpenNeededCardPopUp(int neededCardCount)
{
    const Ref<MenuController> menu = MenuController::Existing();
    const Ref<NeedCardPopup> popup = menu ? menu->GetNeedCardPopup() : nullptr;
    if (!popup)
        return;
    const Ref<Object> shown = popup->GetObject();
    shown->SetParent(GetObject(), false);
    shown->SetActive(true);
    LocalizationController::GetTranslateText(
        "MenuScenePopups", "NeededCardPopUp_DescriptionText", [popup, neededCardCount](const std::string& text) {
            // The popup can be closed before the text arrives, so it is tested again inside the
            // callback.
            if (popup)
                popup->_descriptionText->SetText(NeededCardText(text, neededCardCount));
        });
    // Going to the shop only hides the popup, while the exit button also destroys it.
    popup->OnPressedGotoShop = [shown] {
        shown->SetActive(false);
        ShopScreen::Open(ShopScreen::Section::LootsSection);
    };
    popup->OnPressedExit = [shown] {
        shown->SetActive(false);
        Destroy(shown);
    };
}

// Offers coins for an ad when the price of an upgrade is too high. The coins are added when the
// reward event comes, and the upgrade itself has to be pressed again.
void ShowRoomScreen::OpenCoinAdPopup()
{
    const Ref<MenuController> menu = MenuController::Existing();
    const Ref<AdvertisementPopup> popup = menu ? menu->GetAdvertisementPopup() : nullptr;
    if (!popup)
        return;
    const Ref<Object> shown = popup->GetObject();
    shown->SetParent(GetObject(), false);
    shown->SetActive(true);
    popup->OnPressedWatchAd.Set([shown] {
        const Ref<AdvertisementController> ads = AdvertisementController::Instance();
        // With no ad ready the popup just closes and no reward is set up.
        if (!ads->IsRewardedVideoAvailable()) {
            Destroy(shown);
            return;
        }
        // Emptied before adding, so one handler is left. Otherwise two presses on the button would
        // leave two handlers, and one ad would pay CoinAdReward twice.
        ads->CoinRewardSuccesfullEvent.Clear();
        ads->CoinRewardSuccesfullEvent.Add([shown] {
            if (shown)
                Destroy(shown);
            // The balance is read when the reward arrives, so coins gained or spent in the
            // meantime are kept.
            PlayerProfile::SetCoin(PlayerProfile::Coin() + CoinAdReward);
        });
        ads->ShowRewardedCoinAd("Upgrade", "ShowRoomScreen", "Coin");
    });
    popup->OnPressedGotoShop.Set(this, [shown] {
        ShopScreen::Open(ShopScreen::Section::CoinSection);
        Destroy(shown);
    });
}

// Free cards for an ad.

bool ShowRoomScreen::IsWatchCardAd(const PlayerCarData& record) const
{
    return record.carCollectedAmount > 0 &&
           record.carCollectedAmount < GameData::GetMaximumCollectableAmountOfCarCard(record.playerCarRaretiyValue()) &&
           record.CollectedAmountAtThisLevel() < record.NeededCurrentLevelPassAmountOfCard() &&
           !record.isMaximumLevelReached();
}

void ShowRoomScreen::CardClaimPopup()
{
    const Ref<CollectionRewardsPopup> popup =
        Instantiate<CollectionRewardsPopup>(CarCollectionRewardsPath, GetObject());
    const std::optional<PlayerCarData> record = PlayerProfile::GetPlayerCarData(currentId);
    if (!popup || !record)
        return;
    // The offer depends on the cards owned and the cap for the rarity, and zero means there is
    // nothing to give.
    const int offer = FreeCardsForAd(record->carCollectedAmount,
                                     GameData::GetMaximumCollectableAmountOfCarCard(record->playerCarRaretiyValue()));
    if (offer == 0) {
        // Made before it knew, the offer goes unseen.
        Destroy(popup->GetObject());
        return;
    }
    popup->SetLootCardView(*record, offer);
    popup->OnPressesClaim = [this] { HandlePressedClaimCardButton(); };
    popup->GetObject()->SetActive(true);
}

// The cards are given only in the callback handed to the ad. If no ad can be shown, the player
// gets a message instead.
void ShowRoomScreen::HandlePressedClaimCardButton()
{
    if (!RewardedAd::TryShow(this, [this] { GrantFreeCards(); }, {"Free Car Card"}))
        NotifyController::PutInFront<NoAdMessage>();
}

void ShowRoomScreen::GrantFreeCards()
{
    // The grant is worked out anew from the record at this moment, not from the number the popup
    // showed, so the cap is applied to the cards owned now.
    std::optional<PlayerCarData> record = PlayerProfile::GetPlayerCarData(currentId);
    if (!record)
        return;
    record->carCollectedAmount += FreeCardsForAd(
        record->carCollectedAmount, GameData::GetMaximumCollectableAmountOfCarCard(record->playerCarRaretiyValue()));
    PlayerProfile::SavePlayerCarData(*record, true);
    AdvertisementController::Instance()->OnSuccesfullCompletedRewardedCardAd.Clear();
    // In place: a hide and show would drop the opener's target, select mode and arrows.
    if (const std::optional<PlayerCarData> fresh = FreshRecord(currentId)) {
        SetPopupCar(*fresh);
        RefreshListItem(*fresh);
    }
    UpdatedCarCard.SafeInvoke(currentId);
}

// The shop, the perk and the warning.

void ShowRoomScreen::OnPressedGoToShopButton()
{
    const Ref<MenuController> menu = MenuController::Existing();
    // Tested before the screen hides itself, so the player is not left with neither screen.
    if (!menu || !menu->FindScreen<ShopScreen>())
        return;
    GetObject()->SetActive(false);
    ShopScreen::Open(ShopScreen::Section::None);
}

void ShowRoomScreen::OnPressedBuyFromShopButtonPressed()
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu || !menu->FindScreen<ShopScreen>())
        return;
    // The targets are static fields of the shop and must be set before it opens, so that it can go
    // to this car.
    ShopScreen::targetCarIdFromShopScreen = currentId;
    ShopScreen::targetScrollCarId = currentId;
    ShopScreen::Open(ShopScreen::Section::CarPackSection);
}

void ShowRoomScreen::OnPressedPerkInfoButton()
{
    perkInfoBalon->SetActive(true);
    CallAfter(PerkBalloonTime, [this] { perkInfoBalon->SetActive(false); });
}

// Shows a message that rises by one unit in half a second.
void ShowRoomScreen::SetWarningText(const std::string& message)
{
    const Ref<Object> warning = insufficientCard->GetObject();
    Tween::KillOn(warning);
    // Back to the starting point each time. A message that comes while the last one is still up
    // would otherwise begin at the raised height and climb further.
    warning->SetPosition(insufficientTransformposition->Position());
    insufficientCard->SetText(message);
    warning->SetActive(true);
    Tween::MoveY(warning, warning->Position().y + 1, 0.5f).SetEase(Ease::InOutSine);
    // The label lingers three seconds, then leaves.
    Tween::DelayedCall(warning, 3, [warning] { warning->SetActive(false); });
}

// Joins the translated sentence and the count, as in "text : 7", and shows the result as a
// warning.
void ShowRoomScreen::InSufficentWarning(const std::string& countValue)
{
    LocalizationController::GetTranslateText(
        "MainMenuScene", "GarageBoosterPopup_NeedCardsUpgrade",
        [this, countValue](const std::string& text) { SetWarningText(text + " : " + countValue); });
}

// Closing.

void ShowRoomScreen::ReturnToTarget(const std::string& eventCarId)
{
    if (targetScreen.As<RaceSetupScreen>()) {
        SelectedCarTab::warningSignClose = true;
        // Set only if the car is still the one the player came with from the bet selection.
        if (fromBetSelectFirstCar == currentId)
            BetSelectTab::fastSorting = true;
    } else if (const Ref<EventStartScreen> event = targetScreen.As<EventStartScreen>()) {
        // The event screen is given the car directly, which the race set-up is not.
        event->SetNewCarOnEvent(eventCarId);
        SelectedCarTab::warningSignClose = true;
        if (fromBetSelectFirstCar == currentId)
            BetSelectTab::fastSorting = true;
    }
    // The set-up, reopened while the flag still stands, goes straight on to its qualifying.
    if (const Ref<MenuController> menu = MenuController::Existing())
        menu->OpenScreen(targetScreen);
    EventStartScreen::goShowRoom = false;
    RaceSetupScreen::goShowRom = false;
}

// Tries three ways out in order: back to an opener that came from the shop, back to the target
// screen, and otherwise to the play screen. Without a menu the press does nothing.
void ShowRoomScreen::OnPressedExitButton()
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu)
        return;
    if (shopScreenEnter && targetScreen) {
        // The shop is told to open at the car packs and scroll to this car, which has to be set
        // before the target opens.
        ShopScreen::ShopTargetSection = ShopScreen::Section::CarPackSection;
        ShopScreen::targetScrollCarId = currentId;
        shopScreenEnter = false;
        menu->OpenScreen(targetScreen);
        return;
    }
    shopScreenEnter = false;
    if (targetScreen) {
        // If the car was changed, the player is asked first when the target is the event or the
        // race set-up. The screen stays open and the exit button is hidden while the question
        // stands.
        if (changedCar && (targetScreen.As<EventStartScreen>() || targetScreen.As<RaceSetupScreen>())) {
            sureChangePopup->SetActive(true);
            closeButton->SetActive(false);
            return;
        }
        ReturnToTarget(currentId);
        return;
    }
    // No target is left to read these marks, so they are lowered before going to the play screen.
    EventStartScreen::goShowRoom = false;
    RaceSetupScreen::goShowRom = false;
    if (const Ref<PlayScreen> play = menu->FindScreen<PlayScreen>())
        menu->OpenScreen(play);
}
