/*
 * Fills one entry of the skin list and passes its presses on to the ShowRoomScreen above it in the
 * hierarchy. The buy button's active flag is the shared state: SetBuyState writes it, and
 * DiamondState makes the price text and diamond icon follow it.
 */
#include "garage/showroom/SkinObjectView.h"

#include "core/localization/LocalizationController.h"
#include "data/cars/CarLooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/showroom/ShowRoomScreen.h"

REFLECT(SkinObjectView, FIELDS(carImage, checkImage, diamondImage, skinNameText, diamondAmountText, buyButton),
        OPTIONAL(carImageBackGround, notCollected, currentView), HANDLERS(OnPressedBuy, OnPressedItem))

void SkinObjectView::SetSkinObjectView(const CarSkin& skin, const std::shared_ptr<Material>& material)
{
    carImage->SetSprite(skin.skinSprite);
    LocalizationController::GetTranslateText("StreetCarBalances", skin.skinName,
                                             [this](const std::string& text) { skinNameText->SetText(text); });
    // Tested on the raw skin name, not on the translated text, so the language in use does not
    // affect it.
    if (skin.skinName == "Current") {
        carImage->SetMaterial(material);
        checkImage->SetActive(true);
    }
}

void SkinObjectView::SetDiamondAmount(int amount)
{
    if (amount == 0) {
        diamondAmountText->SetActive(false);
        diamondImage->SetActive(false);
    } else {
        diamondAmountText->SetText(std::to_string(amount));
        diamondAmountText->SetActive(true);
    }
    DiamondState();
}

void SkinObjectView::DiamondState()
{
    // Reads the button's own flag, so the result is the same while the surrounding list is hidden.
    // It overrides whatever visibility the callers set just before.
    const bool shown = buyButton->GetObject()->IsActiveSelf();
    diamondAmountText->SetActive(shown);
    diamondImage->SetActive(shown);
}

void SkinObjectView::SetBuyState(bool state)
{
    buyButton->SetActive(state);
    // The picture moves only if the notCollected mark is absent or not visible. While that mark
    // shows, the picture keeps its place and DiamondState alone hides the price.
    if (!state && !(notCollected && notCollected->IsActiveInHierarchy())) {
        carImage->GetObject()->SetLocalPosition(OwnedPicturePosition);
        diamondImage->SetActive(false);
        diamondAmountText->SetActive(false);
    }
    DiamondState();
}

void SkinObjectView::OnPressedBuy()
{
    if (const Ref<ShowRoomScreen> showroom = GetObject()->GetComponentInParent<ShowRoomScreen>())
        showroom->OnPressedCarSkinBuyButton(Ref<SkinObjectView>(this));
}

void SkinObjectView::OnPressedItem()
{
    if (const Ref<ShowRoomScreen> showroom = GetObject()->GetComponentInParent<ShowRoomScreen>())
        showroom->OnPressedCarSkinObjectView(Ref<SkinObjectView>(this));
}
