// The welcome car's card, claimed from its notice.

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/WelcomeMessages.h"
#include "rewards/chests/ChestPopups.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/visual/VisualRewardsManager.h"

REFLECT(WelcomCarClaimPopup, OPTIONAL(carImage), HANDLERS(Claim))

namespace {

/// The welcome car's second skin: the one the welcome gifts give it.
std::string SecondSkin()
{
    // Needs the welcome car to be in the catalogue with two skins or more. Otherwise the result is
    // empty, and Claim then leaves the car's skins as they are.
    for (const auto& car : GameData::AllAvailableCars())
        if (car->CarID() == LootProfile::WelcomeChestCarId && car->carSkins.size() > 1)
            return car->carSkins[1].skinId;
    return "";
}

} // namespace

void WelcomCarClaimPopup::OnEnable()
{
    if (carImage)
        if (const auto sprite = GameData::GetCarSprite(LootProfile::WelcomeChestCarId, SecondSkin()))
            carImage->SetSprite(sprite);
}

void WelcomCarClaimPopup::Claim()
{
    auto car = PlayerProfile::GetPlayerCarData(LootProfile::WelcomeChestCarId);
    // With no data for the car nothing is given, the gift is not marked as given and the popup
    // stays open.
    if (!car)
        return;
    car->carCollectedAmount += 1;
    const std::string skin = SecondSkin();
    if (!skin.empty()) {
        // Keeps the opened list free of duplicates. The skin is put on in either case, even if it
        // was already opened.
        if (std::ranges::find(car->openedSkinIds, skin) == car->openedSkinIds.end())
            car->openedSkinIds.push_back(skin);
        car->currentSkinId = skin;
    }
    PlayerProfile::SavePlayerCarData(*car, true);
    // Set after the car has been saved, so the early return above cannot use up the gift.
    PlayerProfile::SetWelcomeChestGived(true);
    if (const auto manager = VisualRewardsManager::Instance())
        manager->ShowReward(VisualRewardsManager::Kind::Car, 1, GameData::GetCarSprite(car->carId, skin));
    // Comes last, once the card is saved and the reward shown, because it hands this popup back to
    // the notice queue.
    NotifyPopupController::PassOn(*this, true);
}

void WelcomeCarClaimMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto popup = Instantiate<WelcomCarClaimPopup>(WelcomCarClaimPopup::Path, Placement(notifyPopup.GetObject()));
    if (!popup) {
        // Moves the queue on when the popup cannot be made; otherwise it would wait for a notice
        // that never shows.
        notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
        return;
    }
    popup->GetObject()->SetActive(true);
}
