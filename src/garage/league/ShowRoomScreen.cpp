#include "garage/league/ShowRoomScreen.h"

#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/league/CarCardsScreen.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"

#include <fmt/format.h>

REFLECT(ShowRoomScreen, FIELDS(carImage, carNameText, levelText, cardsText), HANDLERS(OnPressedClose))

void ShowRoomScreen::SetPopupCar(const PlayerCarData& record)
{
    shown = record;
    const auto preset = GameData::FindCar(record.carId);
    if (!preset)
        return;
    carImage->SetSprite(GameData::GetCarSprite(record.carId, record.currentSkinId));
    carImage->SetMaterial(CarCard::PictureMaterial(preset, record));
    carNameText->SetText(preset->m_carName);
    carNameText->SetColor(GameData::GetCarRarityColor(int(record.playerCarRaretiyValue())));
    levelText->SetText(fmt::format("LEVEL {}", record.CarLevelView()));
    cardsText->SetText(record.isMaximumLevelReached() ? std::string("MAX LEVEL")
                                                      : fmt::format("{}/{}", record.CollectedAmountAtThisLevel(),
                                                                    record.NeededCurrentLevelPassAmountOfCard()));
}

void ShowRoomScreen::OnPressedClose()
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu)
        return;
    if (targetScreen) {
        menu->OpenScreen(targetScreen);
        return;
    }
    if (const Ref<PlayScreen> play = menu->FindScreen<PlayScreen>())
        menu->OpenScreen(play);
}

void ShowRoomScreen::OnDisable()
{
    targetScreen = nullptr;
}
