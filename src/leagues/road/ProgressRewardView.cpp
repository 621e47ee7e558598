/*
 * Builds the view of a trophy-road reward from templates. CreateFree and CreateVip bring their two
 * reward structures into one Contents, and Create picks the kind, instantiates its template under
 * the parent and fills in amount and picture. The children are looked up by name and used at once,
 * so each template must have the children that its branch names. Nothing is remembered between
 * calls: each call that finds a reward adds another object under the parent, and emptying the
 * parent is up to the caller.
 */
#include "leagues/road/ProgressRewardView.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

// Colour property read from a car's paint; a paint without it leaves the picture unpainted.
constexpr std::string_view PaintProperty = "_MainColor";

/// What a free and a VIP reward have in common.
struct Contents {
    // CreateFree and CreateVip fill this by position. The three counts share a type, so a new
    // order here must be made there too, or the amounts change places without a compile error.
    int coin = 0;
    int diamond = 0;
    int instantBooster = 0;
    // The lists are references into the reward that was passed in, so a Contents must not outlive
    // it; here it lives for the one call of Create.
    const PairList<ChestType, int>& chestTypes;
    const PairList<std::string, int>& carCardAmounts;
    const PairList<std::string, int>& boosterCardAmounts;
    const PairList<CarRarity, int>& randomCarCardPairs;
    const std::vector<int>& randomBoosterCardAmounts;
};

void SetText(const Ref<Object>& view, std::string_view child, const std::string& text)
{
    view->FindDescendant(child)->GetComponent<Label>()->SetText(text);
}

Ref<Image> ImageOf(const Ref<Object>& view, std::string_view child)
{
    return view->FindDescendant(child)->GetComponent<Image>();
}

Ref<Object> Make(std::string_view kind, bool vip, const Ref<Object>& parent)
{
    return Instantiate(ProgressRewardView::TemplatePath(kind, vip), parent);
}

// The order of the tests decides which kind wins: 100 coins together with a chest give the coin
// view alone. A count must be at least 1 and a list must not be empty; of a list, the first entry
// is shown.
Ref<Object> Create(const Contents& reward, bool vip, const Ref<Object>& parent)
{
    if (reward.coin >= 1) {
        const auto view = Make("CoinReward", vip, parent);
        SetText(view, "AmountText", std::to_string(reward.coin));
        return view;
    }
    if (reward.diamond >= 1) {
        const auto view = Make("DiamondReward", vip, parent);
        SetText(view, "AmountText", std::to_string(reward.diamond));
        return view;
    }
    if (!reward.chestTypes.empty()) {
        const auto& chest = reward.chestTypes.front();
        const auto view = Make("LootReward", vip, parent);
        ImageOf(view, "ChestRewardImage")->SetSprite(GameData::GetChestSprite(EnumName(chest.key)));
        SetText(view, "AmountText", std::to_string(chest.value));
        return view;
    }
    if (!reward.carCardAmounts.empty()) {
        const auto& cards = reward.carCardAmounts.front();
        const auto view = Make("CarReward", vip, parent);
        // An unknown car leaves the template's own picture in place, and the amount is still
        // written.
        if (const auto car = GameData::FindCar(cards.key)) {
            // The picture takes the paint of the player's car, as the garage shows it.
            std::shared_ptr<Sprite> picture = car->carSkins.at(0).skinSprite;
            // Without a record of this car, the paint is looked up with a default one.
            const PlayerCarData record = PlayerProfile::GetPlayerCarData(cards.key).value_or(PlayerCarData{});
            // Without a paint, without the property or without a painted result, the plain skin
            // stays. Just the local pointer is exchanged, so the car preset keeps its own sprite.
            if (const auto paint = GameData::GetSpriteColor(car, record); picture && paint && paint->Has(PaintProperty))
                if (auto painted = picture->Painted(paint->GetColor(PaintProperty)))
                    picture = std::move(painted);
            ImageOf(view, "CarImage")->SetSprite(std::move(picture));
        }
        SetText(view, "AmountText", std::to_string(cards.value));
        return view;
    }
    if (!reward.boosterCardAmounts.empty()) {
        const auto& cards = reward.boosterCardAmounts.front();
        const auto view = Make("BoosterCardReward", vip, parent);
        // The first ability with this id gives the picture; with no match the template's picture
        // stays.
        for (const auto& booster : GameData::AllAbilities())
            if (booster->AbilityId == cards.key) {
                ImageOf(view, "BoosterImage")->SetSprite(booster->abilitySprite);
                break;
            }
        SetText(view, "AmountText", std::to_string(cards.value));
        return view;
    }
    if (!reward.randomBoosterCardAmounts.empty()) {
        const auto view = Make("RandomBoosterCardReward", vip, parent);
        SetText(view, "AmountText", std::to_string(reward.randomBoosterCardAmounts.front()));
        return view;
    }
    if (!reward.randomCarCardPairs.empty()) {
        const auto& cards = reward.randomCarCardPairs.front();
        const auto view = Make("RandomCarCardReward", vip, parent);
        const Ref<Label> amount = view->FindDescendant("AmountText")->GetComponent<Label>();
        // Count and label go into the callback by value, so it still works if the text comes after
        // this function has returned.
        const int count = cards.value;
        LocalizationController::GetTranslateText("GeneralTables", EnumName(cards.key),
                                                 [amount, count](const std::string& text) {
                                                     // Covers a text that comes when the label is no
                                                     // longer there.
                                                     if (amount)
                                                         amount->SetText(text + " " + std::to_string(count));
                                                 });
        // Until the callback has run, the label shows what the template holds.
        return view;
    }
    // Tested last, although it stands third in Contents: instant boosters show when the reward
    // holds nothing else.
    if (reward.instantBooster >= 1) {
        const auto view = Make("InstantBooster", vip, parent);
        SetText(view, "AmountText", std::to_string(reward.instantBooster));
        return view;
    }
    return {};
}

} // namespace

std::string ProgressRewardView::TemplatePath(std::string_view kind, bool vip)
{
    // The prefix goes on the kind and not on the folder, so each kind needs two templates there,
    // such as "LootReward" and "vipLootReward".
    return std::string("ProgressSeperator/") + (vip ? "vip" : "") + std::string(kind);
}

Ref<Object> ProgressRewardView::CreateFree(const RTPair& reward, Ref<Object> parent)
{
    // The free reward names its last count instantBoosterAmount and the VIP reward instantBooster;
    // from here on the difference is gone.
    return Create({reward.coin, reward.diamond, reward.instantBoosterAmount, reward.chestTypes, reward.carCardAmounts,
                   reward.boosterCardAmounts, reward.randomCarCardPairs, reward.randomBoosterCardAmounts},
                  false, parent);
}

Ref<Object> ProgressRewardView::CreateVip(const RTPairVip& reward, Ref<Object> parent)
{
    return Create({reward.coin, reward.diamond, reward.instantBooster, reward.chestTypes, reward.carCardAmounts,
                   reward.boosterCardAmounts, reward.randomCarCardPairs, reward.randomBoosterCardAmounts},
                  true, parent);
}
