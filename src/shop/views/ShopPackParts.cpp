/*
 * Draws the contents of a pack, one component per kind, and holds the number and text helpers they
 * share with the shop tiles. The parts turn a count into a size step, and the step selects the
 * picture, the number after the name or the popular mark. Names come through callbacks from the
 * localization table, so a label keeps its old text until its callback runs. The unlimited-use
 * timer is a routine that shows the time before the gift and then the time after it.
 */
#include "shop/views/ShopPackParts.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerCarData.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/assets/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/league/CarCardsScreen.h"
#include "services/clock/IndependentClock.h"
#include "shop/AppPurchaseController.h"

#include <fmt/format.h>

REFLECT(ShopPackCoin, FIELDS(coinAmountText), OPTIONAL(amountSprite, popularImage))
REFLECT(ShopPackCar, FIELDS(carNameText, carImage), OPTIONAL(carAmountText, carRarirtyImage))
REFLECT(ShopPackLoot, FIELDS(lootAmountText, chestTypImage, shopScreenPack), OPTIONAL(packName, popularImage))
REFLECT(ShopPerfectBooster, FIELDS(perfecetLaunchAmount, instantBoosterImage), OPTIONAL(perfecetNameText, popularImage))
REFLECT(ShopInstantBooster, FIELDS(instantBoosterAmountText, instantBoosterImage),
        OPTIONAL(packNameText, popularImage, timeText, timingParent))
REFLECT(ShopPackIconBgSetup, FIELDS(costText), OPTIONAL(coinBg, diamondBg, coinPriceTypeIcon, diamdondPriceTypeIcon))

namespace {

constexpr char Table[] = "GeneralTables";

// Optional parts go through this and SetSprite, so callers need no null test of their own.
void Show(const Ref<Object>& part, bool shown)
{
    if (part)
        part->SetActive(shown);
}

void SetSprite(const Ref<Image>& image, const std::string& path)
{
    if (image)
        image->SetSprite(Assets::Load<Sprite>(path));
}

/// The size 1 to 3 of a stock's picture and name: up to `small`, up to `middle`, above.
int StockStep(int count, int small, int middle)
{
    // Both bounds belong to the lower step: with 10 and 30, a count of 10 gives 1, 30 gives 2 and
    // 31 gives 3.
    return count <= small ? 1 : count <= middle ? 2 : 3;
}

} // namespace

namespace ShopTexts {

std::string Thousands(int amount)
{
    const std::string digits = std::to_string(amount);
    std::string spaced;
    // A minus sign is not a digit to group. Skipping it makes -123456 read "-123 456", where
    // counting it would put a blank right after the sign.
    const std::size_t start = digits.starts_with('-') ? 1 : 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        spaced += digits[i];
        // Counts the digits still to come. In 12500 three remain after the 2, so the result is "12
        // 500"; after the last digit none remain, and no blank trails.
        const std::size_t after = digits.size() - i - 1;
        if (i >= start && after > 0 && after % 3 == 0)
            spaced += ' ';
    }
    return spaced;
}

int CoinStep(int coins)
{
    // Upper bounds, each included in its step: 10000 coins give 1, 10001 give 2 and anything above
    // 400000 gives 6. Zero also gives 1. The result is part of a sprite path, so a new step needs
    // a picture with its number.
    constexpr int Steps[] = {10000, 30000, 70000, 150000, 400000};
    for (int step = 0; step < 5; ++step)
        if (coins <= Steps[step])
            return step + 1;
    return 6;
}

int DiamondStep(int diamonds)
{
    constexpr int Steps[] = {200, 600, 1400, 3000, 8000};
    for (int step = 0; step < 5; ++step)
        if (diamonds <= Steps[step])
            return step + 1;
    return 6;
}

void SetTranslated(const Ref<Label>& label, const std::string& key, const std::string& suffix)
{
    if (!label)
        return;
    // The callback keeps its own copies of label and suffix, as the caller's arguments may be gone
    // when it runs, and tests the label again before writing.
    LocalizationController::GetTranslateText(Table, key, [label, suffix](const std::string& text) {
        if (label)
            label->SetText(text + suffix);
    });
}

} // namespace ShopTexts

void ShopPackCoin::SetCoinPack(int amount)
{
    coinAmountText->SetText(ShopTexts::Thousands(amount));
}

void ShopPackCar::SetShopCarPack(const std::string& carId, int carAmount, const PlayerCarData& playerCarData)
{
    const std::shared_ptr<CarPreset> preset = GameData::FindCar(carId);
    if (!preset)
        return;
    // The picture takes the first skin of the preset, or an empty skin id when the preset has
    // none, while the material is built from the player's data.
    const std::string skin = preset->carSkins.empty() ? std::string() : preset->carSkins.front().skinId;
    carImage->SetSprite(GameData::GetCarSprite(carId, skin));
    carImage->SetMaterial(CarCard::PictureMaterial(preset, playerCarData));
    carNameText->SetText(preset->CarName());
    if (carRarirtyImage)
        carRarirtyImage->SetColor(GameData::GetCarRaretyColor(int(preset->carRarity)));
    if (carAmountText)
        carAmountText->SetText(std::to_string(carAmount));
}

void ShopPackLoot::SetLootPack(const PairList<ChestType, int>& chests)
{
    if (chests.empty())
        return;
    // Further entries of the list are not shown, so the order of the chests decides which one the
    // tile presents.
    const auto& [kind, count] = chests.front();
    lootAmountText->SetText("x" + std::to_string(count));
    chestTypImage->SetSprite(GameData::GetChestSprite(EnumName(kind)));
    if (!packName)
        return;
    // The two words are asked for one after the other, and the name is written once both have
    // come. The kind and the first word are captured by value, so the inner callback does not rely
    // on the list or on the outer argument. Other chest kinds leave the name untouched.
    LocalizationController::GetTranslateText(Table, "Chest", [this, kind](const std::string& chestWord) {
        using enum ChestType;
        if (!shopScreenPack || (kind != Gold && kind != Silver && kind != Bronze && kind != Platinum))
            return;
        LocalizationController::GetTranslateText(Table, EnumName(kind), [this, chestWord](const std::string& kindWord) {
            packName->SetText(kindWord + " " + chestWord);
        });
    });
}

void ShopPerfectBooster::SetIntantShopPack(const Pack& pack)
{
    const int count = pack.perfectLaunchCount;
    // Gives the same steps as StockStep with 5 and 15, which numbers the name below: 5 is 1, 6 to
    // 15 is 2, and 16 is 3. Change the bounds in both places, or picture and name will disagree.
    const int step = count < 6 ? 1 : count > 15 ? 3 : 2;
    perfecetLaunchAmount->SetText(std::to_string(count));
    SetSprite(instantBoosterImage, fmt::format("Sprites/perfectbooster{}", step));
    Show(popularImage, step == 2);
    ShopTexts::SetTranslated(perfecetNameText, "PerfectPack", fmt::format("  {}", StockStep(count, 5, 15)));
}

void ShopPerfectBooster::SetAsNonPack(int count)
{
    // Outside a pack just the count and the picture change; the name and the popular mark stay as
    // they were.
    perfecetLaunchAmount->SetText(std::to_string(count));
    SetSprite(instantBoosterImage, fmt::format("Sprites/perfectbooster{}", StockStep(count, 5, 15)));
}

void ShopInstantBooster::SetIntantShopPack(const Pack& pack)
{
    const int count = pack.instantBoosterCount;
    instantBoosterAmountText->SetText(std::to_string(count));
    SetSprite(instantBoosterImage, GetSpriteInstantBooster(count));
    FormatNameText(count);
}

void ShopInstantBooster::SetAsNonPack(int instantBooster)
{
    instantBoosterAmountText->SetText(std::to_string(instantBooster));
    SetSprite(instantBoosterImage, GetSpriteInstantBooster(instantBooster));
}

std::string ShopInstantBooster::GetSpriteInstantBooster(int count)
{
    const int step = StockStep(count, 10, 30);
    // The getter also sets the popular mark, on for counts up to 10. Both SetIntantShopPack and
    // SetAsNonPack call it, so both change the mark.
    Show(popularImage, step == 1);
    return fmt::format("Sprites/instantbooster{}", step);
}

void ShopInstantBooster::FormatNameText(int count)
{
    ShopTexts::SetTranslated(packNameText, "InstantPack", fmt::format("  {}", StockStep(count, 10, 30)));
}

void ShopInstantBooster::SetTiming(const std::string& time, int givingMinute)
{
    instantBoosterAmountText->SetText("∞");
    Show(timingParent, true);
    StartRoutine(ShowTiming(time, givingMinute));
}

// The time is taken by value because the routine goes on after a wait, when the caller's string
// may no longer exist.
Routine ShopInstantBooster::ShowTiming(std::string time, int givingMinute)
{
    const auto end = DateTime::TryParse(time);
    if (!end || !timeText)
        co_return;
    // The clock is read once, so both texts measure from the same moment. At 12:00, with an end of
    // 13:30 and a gift of 60 minutes, the label shows "0H 30M" and two seconds later "1H 30M".
    const DateTime now = IndependentClock::Now();
    TimeSpan before = (*end - TimeSpan::FromMinutes(givingMinute)) - now;
    // When no unlimited time was left before the gift, the difference is negative, and the first
    // text starts from zero as "0M 0S".
    if (before.Ticks() < 0)
        before = {};
    timeText->SetText(SetTimeSpanToText(before));
    co_await Seconds(2);
    timeText->SetText(SetTimeSpanToText(*end - now));
    Tween::PunchScale(timeText, {1.2f, 1.2f, 1.2f}, 1.5f, 4, 1);
}

std::string ShopInstantBooster::SetTimeSpanToText(TimeSpan span)
{
    // Two units are shown and smaller ones dropped: 27 hours and 40 minutes read "1D 3H". Exactly
    // one minute still falls to the last form, "1M 0S".
    if (span.Days() >= 1)
        return fmt::format("{}D {}H", span.Days(), span.Hours());
    if (span.TotalMinutes() > 1)
        return fmt::format("{}H {}M", span.Hours(), span.Minutes());
    return fmt::format("{}M {}S", span.Minutes(), span.Seconds());
}

void ShopPackIconBgSetup::SetState(bool isDiamond)
{
    Show(diamondBg, isDiamond);
    Show(diamdondPriceTypeIcon, isDiamond);
    Show(coinPriceTypeIcon, !isDiamond);
    Show(coinBg, !isDiamond);
}

void ShopPackIconBgSetup::OnEnable()
{
    // Groups the digits of a price already on the label, "12500" becoming "12 500", so the text
    // must be set before enabling. A text that does not parse as a whole number stays as it is.
    if (const auto amount = Text::ParseInt(costText->Text()))
        costText->SetText(ShopTexts::Thousands(*amount));
}
