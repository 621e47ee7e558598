#include "garage/league/GarageScreen.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "garage/league/AbilityCardsScreen.h"
#include "garage/league/CarCardsScreen.h"
#include "garage/league/GarageBadges.h"
#include "garage/league/GarageBoosterPopup.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "menu/frame/MenuController.h"

#include <algorithm>

REFLECT(GarageScreen,
        FIELDS(carsCardButton, abilityCardsButton, Headline, buttonSeperator, mainBG, carsWarningObject,
               boosterWarningObject, AbilityCardsScreen, CarCarsScreen),
        OPTIONAL(GarageCarPopup), HANDLERS(SetCarCardView, SetAbilityCarView))

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

void ShowBadge(const Ref<Object>& badge, const GarageBadgeCount& count)
{
    if (!count.Shown()) {
        badge->SetActive(false);
        return;
    }
    badge->SetActive(true);
    if (const auto image = badge->GetComponent<Image>())
        image->SetColor(count.Red() ? Red : Green);
    if (const auto label = badge->GetComponentInChildren<Label>(Hidden::Include))
        label->SetText(std::to_string(count.Total()));
}

void Tint(const Ref<Button>& button, Color color)
{
    if (const auto image = button->GetComponent<Image>())
        image->SetColor(color);
}

} // namespace

bool GarageScreen::IsReady() const
{
    return CarCarsScreen->isInit && AbilityCardsScreen->isInit;
}

void GarageScreen::OnWake()
{
    Create();
}

void GarageScreen::Create()
{
    if (std::exchange(created, true))
        return;
    CarCarsScreen->InitilizeCarCardsScreen();
    AbilityCardsScreen->InitiliazeAbilityCardsScreen();
    carsCardButton->SetInteractable(false);
    abilityCardsButton->SetInteractable(false);
    const Ref<MenuController> menu = MenuController::Existing();
    if (menu && menu->garageBoosterPopup)
        menu->garageBoosterPopup->UpdatedCard.Add(AbilityCardsScreen, &AbilityCardsScreen::UpdateCard);
    if (GarageCarPopup)
        GarageCarPopup->UpdatedCarCard.Add(CarCarsScreen, &CarCardsScreen::UpdateCard);
    SetCarCardView();
    if (Display::HeightOverWidth() < ShortRatio) {
        RectOf(mainBG)->SetSizeDelta({1760, 1350});
        GetObject()->SetLocalPosition({0, 0, 0});
    }
}

void GarageScreen::OnStart()
{
    CarCarsScreen->OnPresedCard.Add(this, &GarageScreen::OpenCarPopup);
    AbilityCardsScreen->OnPressedAbilityCardView.Add(this, &GarageScreen::OpenAbilityPopup);
}

void GarageScreen::FitGrids()
{
    for (const Ref<Object> grid : {CarCarsScreen->GetObject(), AbilityCardsScreen->GetObject()}) {
        const Ref<RectLayout> rect = RectOf(grid);
        const Vec2 room = RectOf(grid->Parent())->Size();
        const float scale = std::min(1.f, room.x / GridWidth);
        // Held by its top edge, it is made as much larger as it is shown smaller, so that it still fills the tab.
        const Vec2 top = rect->OffsetMax();
        rect->SetPivot({0.5f, 1});
        const Vec2 size{room.x, room.y + top.y};
        rect->SetOffsets({-(size.x / scale - size.x) / 2, -(size.y / scale - size.y)},
                         {(size.x / scale - size.x) / 2, top.y});
        grid->SetLocalScale(Vec3{scale, scale, 1});
    }
}

void GarageScreen::OnEnable()
{
    FitGrids();
    UpdateCarWarningButton();
    UpdateBoosterWarningButton();
    PlayerProfile::OnPlayerCarDataChanged.Add(this, &GarageScreen::CarChanged);
    PlayerProfile::OnPlayerBoosterDataChanged.Add(this, &GarageScreen::BoosterChanged);
    PlayerProfile::OnInstantBoosterCountChanged.Add(this, &GarageScreen::UpdateInstant);
    PlayerProfile::OnPerfectLaunchBoosterCountChanged.Add(this, &GarageScreen::UpdatePerfect);
    AbilityCardsScreen->CheckHeader();
    CarCarsScreen->CheckHeader();
    isOnEnabled = true;
}

void GarageScreen::OnDisable()
{
    isOnEnabled = false;
    PlayerProfile::OnPlayerCarDataChanged.Remove(Ref<const Trackable>(this), &GarageScreen::CarChanged);
    PlayerProfile::OnPlayerBoosterDataChanged.Remove(Ref<const Trackable>(this), &GarageScreen::BoosterChanged);
    PlayerProfile::OnInstantBoosterCountChanged.Remove(Ref<const Trackable>(this), &GarageScreen::UpdateInstant);
    PlayerProfile::OnPerfectLaunchBoosterCountChanged.Remove(Ref<const Trackable>(this), &GarageScreen::UpdatePerfect);
}

void GarageScreen::CarChanged(const PlayerCarData&)
{
    UpdateCarWarningButton();
}

void GarageScreen::BoosterChanged(const PlayerBoosterData&)
{
    UpdateBoosterWarningButton();
}

void GarageScreen::UpdateInstant(const int& amount)
{
    AbilityCardsScreen->UpdatedInstantBoosterAmount(amount);
}

void GarageScreen::UpdatePerfect(const int& amount)
{
    AbilityCardsScreen->OnUpdatePerfectLaunchAmount(amount);
}

void GarageScreen::SetCarCardView()
{
    Headline->SetText("cars collection");
    carsCardButton->SetInteractable(false);
    abilityCardsButton->SetInteractable(true);
    Tint(carsCardButton, Colors::White);
    Tint(abilityCardsButton, Colors::White);
    AbilityCardsScreen->GetObject()->SetActive(false);
    CarCarsScreen->GetObject()->SetActive(true);
    buttonSeperator->SetLocalEulerAngles({0, 0, 0});
}

void GarageScreen::SetAbilityCarView()
{
    Headline->SetText("boosters collection");
    abilityCardsButton->SetInteractable(false);
    carsCardButton->SetInteractable(true);
    Tint(carsCardButton, Colors::White);
    Tint(abilityCardsButton, Colors::White);
    CarCarsScreen->GetObject()->SetActive(false);
    AbilityCardsScreen->GetObject()->SetActive(true);
    buttonSeperator->SetLocalEulerAngles({-180, 0, -180});
}

void GarageScreen::UpdateCarWarningButton()
{
    ShowBadge(carsWarningObject, GarageBadgeCount::OfCars(GameData::AllPlayerCarData()));
}

void GarageScreen::UpdateBoosterWarningButton()
{
    ShowBadge(boosterWarningObject, GarageBadgeCount::OfBoosters(GameData::AllPlayerAbilityDatas()));
}

void GarageScreen::OpenCarPopup(const std::string& carId)
{
    const Ref<MenuController> menu = MenuController::Existing();
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.carId == carId && car.IsNewCar() && car.carCollectedAmount > 0) {
            PlayerProfile::RemoveNewCar(carId);
            PlayerProfile::SavePlayerCarData(car, true);
            if (menu)
                menu->UpdateGarageButtonMessage();
        }
    CarCarsScreen->UpdateCard(carId);
    if (!GarageCarPopup || !menu)
        return;
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.carId == carId)
            GarageCarPopup->SetPopupCar(car);
    GarageCarPopup->changedCar = false;
    GarageCarPopup->selectedCarTabEnter = false;
    GarageCarPopup->targetScreen = Ref<BaseScreen>(this);
    GarageCarPopup->selectableCarsIds.clear();
    for (const PlayerCarData& car : GarageOrder(GameData::AllPlayerCarData()))
        GarageCarPopup->selectableCarsIds.push_back(car.carId);
    menu->OpenScreen(GarageCarPopup);
}

void GarageScreen::OpenAbilityPopup(const std::string& abilityId)
{
    const Ref<MenuController> menu = MenuController::Existing();
    for (PlayerBoosterData booster : GameData::AllPlayerAbilityDatas())
        if (booster.boosterID == abilityId && booster.usedCount == 0 && booster.abilityCollected > 0) {
            booster.usedCount = 1;
            PlayerProfile::SavePlayerAbilityData(booster, true);
            if (menu)
                menu->UpdateGarageButtonMessage();
        }
    AbilityCardsScreen->UpdateCard(abilityId);
    if (!menu || !menu->garageBoosterPopup)
        return;
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        if (booster.boosterID == abilityId) {
            menu->garageBoosterPopup->UpdateCardView(abilityId);
            menu->garageBoosterPopup->SetBoosterPopup(booster);
            menu->garageBoosterPopup->GetObject()->SetActive(true);
        }
}
