/*
 * Gives a bundle's view its picture, texts and perk according to the text of its shopPack's name
 * label. The special bundle is handled in OnWake, which also moves its parts to marked places,
 * while the Starter, Master and Legendary bundles take a row of a table in Dress, a short delay
 * after OnStart. Both paths leave a perk id in perkID, which OnPressedPerkInfo later looks up to
 * fill the balloon.
 */
#include "shop/views/BundlePack.h"

#include "core/localization/LocalizationController.h"
#include "data/GameData.h"
#include "data/content/PerkScriptableObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "online/remote/DiscountRemote.h"
#include "shop/views/ShopPack.h"
#include "shop/views/ShopPackParts.h"

REFLECT(BundlePack,
        FIELDS(shopPack, perkInfoBalon, discountRemote, masterImage, starterSprite, masterSprite, legendSprite,
               specialSprite, perkImage, cardAmountText, bundlePackText, carNameText, perkInfo),
        OPTIONAL(carNameChip, contents, specialTitlePlace, specialCarNamePlace, specialContentsPlace),
        HANDLERS(OnPressedPerkInfo))

namespace {

constexpr float DressDelay = 0.05f;

// One row per bundle. The picture is a pointer to a member, so a shared constant table can name a
// sprite that each BundlePack instance holds for itself.
struct Dressing {
    const char* name;
    std::shared_ptr<Sprite> BundlePack::*picture;
    const char* cards;
    const char* titleKey;
    const char* carName;
    const char* perk;
};

// The bundles' own texts, as their artwork has them.
const Dressing Dressings[] = {
    {"Starter", &BundlePack::starterSprite, "206", "StarterPack", "Ace-R", "p41"},
    {"Master", &BundlePack::masterSprite, "64", "MasterPack", "MRX", "p12"},
    {"Legendary", &BundlePack::legendSprite, "224", "LegendPack", "Tank", "p29"},
};

/// Puts the part where the mark stands, a sibling of it: the same anchors, pivot, size and position.
void TakePlace(const Ref<RectLayout>& part, const Ref<RectLayout>& mark)
{
    // Without a mark the part stays where the layout put it, which lets the places be optional.
    if (!part || !mark)
        return;
    part->SetAnchors(mark->AnchorMin(), mark->AnchorMax());
    part->SetPivot(mark->Pivot());
    part->SetSizeDelta(mark->SizeDelta());
    part->SetAnchoredPosition(mark->AnchoredPosition());
}

} // namespace

std::string BundlePack::Name() const
{
    // A missing pack or label gives an empty name, which matches no bundle.
    return shopPack && shopPack->packName ? shopPack->packName->Text() : std::string();
}

void BundlePack::OnWake()
{
    if (Name() != "Special")
        return;
    masterImage->SetSprite(specialSprite);
    GetObject()->SetAsFirstSibling();
    // The special bundle's title stands over its picture, as a banner.
    ShopTexts::SetTranslated(bundlePackText, "SpecialOffer");
    TakePlace(RectOf(bundlePackText), specialTitlePlace);
    bundlePackText->align = Alignment{};
    TakePlace(carNameChip, specialCarNamePlace);
    TakePlace(contents, specialContentsPlace);
    carNameText->SetText("Thoma Turbo");
    cardAmountText->SetText("224");
}

void BundlePack::OnStart()
{
    GetObject()->SetLocalScale(1);
    // The special bundle has no row in the table, so its perk is set here and Dress leaves it
    // alone.
    if (Name() == "Special")
        perkID = "p34";
    StartRoutine(Dress());
}

Routine BundlePack::Dress()
{
    // The name is read before the wait, so a change of the label's text during the delay does not
    // affect which row matches.
    const std::string name = Name();
    co_await Seconds(DressDelay);
    for (const Dressing& dressing : Dressings) {
        if (name != dressing.name)
            continue;
        masterImage->SetSprite(this->*dressing.picture);
        cardAmountText->SetText(dressing.cards);
        ShopTexts::SetTranslated(bundlePackText, dressing.titleKey);
        carNameText->SetText(dressing.carName);
        perkID = dressing.perk;
    }
    // Runs for whatever name the bundle has, including those without a row, such as "Special".
    discountRemote->CheckDiscount(name);
    discountRemote->GetDiscountValue(name);
}

void BundlePack::OnPressedPerkInfo()
{
    for (const auto& perk : GameData::GetAllPerks())
        if (perk->perkId == perkID) {
            // The perk's own description goes in first and stands until the translation replaces
            // it. The picture has no other source, so an id that matches no perk leaves the
            // previous one.
            perkImage->SetSprite(perk->perkSprite);
            perkInfo->SetText(perk->perkDescription);
            break;
        }
    LocalizationController::GetTranslateText("Perks", perkID,
                                             [this](const std::string& text) { perkInfo->SetText(text); });
    perkInfoBalon->SetActive(true);
    CallAfter(PerkInfoSeconds, [this] { perkInfoBalon->SetActive(false); });
}
