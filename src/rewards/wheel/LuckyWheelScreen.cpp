/*
 * Runs the wheel's screen from payment to gift. Opening it builds twelve gifts, and
 * EvaluateButtons then decides from the saved record whether to wait, sell the next spin or arm
 * one already paid for. Diamonds or a rewarded ad set havePayment, and GrantPaidSpin passes the
 * spin to the turntable. GiveReward closes the loop: it spends the spin, pays the gift into the
 * player's profile, queues the message that shows it and lays the wheel out anew. The order and
 * the payment live in the saved record, while the gifts and the inSpin flag last only as long as
 * the screen object.
 */
#include "rewards/wheel/LuckyWheelScreen.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/remote/RemoteConfigs.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/frame/TopHeader.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/popups/ShortagePopups.h"
#include "online/ads/AdvertisementController.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/wheel/CarSpinner.h"
#include "rewards/wheel/LuckyWheelProfile.h"
#include "services/clock/IndependentClock.h"
#include "shop/ShopScreen.h"

#include <fmt/format.h>

REFLECT(LuckyWheelScreen, FIELDS(neededDiamond, luckWheelResetTimeText, buttonsParent, blocker, orderText),
        OPTIONAL(luckyWheelSteps), HANDLERS(OnPressedSpinWithDiamond, OnPressedSpin, OnPressedClose))

namespace {

// These two slices are left out of the fixed table in BuildGifts and filled from the player's own
// collection each time it runs.
constexpr int RandomCarSlice = 2;
constexpr int RandomBoosterSlice = 6;
constexpr int MostRandomCarCards = 5;

// Picks the started but unfinished car of this rarity with the fewest cards; on a tie the earlier
// one stays, as the comparison is strict. Cars with no card yet are passed over. The count never
// goes past the cap: with a cap of 10 and 8 collected it is min(5, 2) = 2, and it is at least 1
// because full cars are excluded. Without such a car the result is empty.
std::optional<SeriazablePair<std::string, int>> FewestCards(CarRarity rarity)
{
    const int cap = GameData::GetMaximumCollectableAmountOfCarCard(rarity);
    std::optional<PlayerCarData> best;
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.CarRarity == rarity && car.carCollectedAmount >= 1 && car.carCollectedAmount < cap &&
            (!best || car.carCollectedAmount < best->carCollectedAmount))
            best = car;
    if (!best)
        return std::nullopt;
    return SeriazablePair<std::string, int>{best->carId, std::min(MostRandomCarCards, cap - best->carCollectedAmount)};
}

// An id without saved booster data is skipped, and the message lists just the cards that were
// really added.
void GiveBoosterCards(const PairList<std::string, int>& cards, CollectableGiftMessageEvent& message)
{
    for (const auto& [id, count] : cards)
        if (auto booster = PlayerProfile::GetPlayerAbilityData(id)) {
            booster->abilityCollected += count;
            PlayerProfile::SavePlayerAbilityData(*booster, true);
            message.boostersPairs.push_back({id, count});
        }
}

// The message is moved away here, so it must be filled in completely before the call.
void Hand(std::shared_ptr<CollectableGiftMessageEvent> message)
{
    message->setCenter = true;
    NotifyController::PlayerProfileEventListenerAddFirst(std::move(message), true);
}

} // namespace

// The position in the list is the slice number: GetIndex returns it, GiveReward looks the gift up
// by it and EvaluateButtons puts it on the card with the same number. Give each entry one kind of
// gift, because EvaluateReward pays the first kind it finds and ignores the rest.
std::vector<LuckyWheelGiftData> LuckyWheelScreen::BuildGifts()
{
    std::vector<LuckyWheelGiftData> gifts(12);
    gifts[0].instantBoosterAmount = 3;
    gifts[1].coin = 500;
    gifts[3].chestTypes = {{ChestType::Silver, 1}};
    gifts[4].coin = 2000;
    gifts[5].diamond = 10;
    gifts[7].chestTypes = {{ChestType::Platinum, 1}};
    gifts[8].diamond = 50;
    gifts[9].diamond = 5;
    gifts[10].perfectLaunchBoosterAmount = 3;
    gifts[11].coin = 1000;

    // Rare cars come first, then common ones. When neither rarity has a started car below its cap,
    // the slice falls back to coins, so it is not left to depend on the collection.
    if (const auto rare = FewestCards(CarRarity::Rare))
        gifts[RandomCarSlice].randomCarCardPairs = {*rare};
    else if (const auto common = FewestCards(CarRarity::Common))
        gifts[RandomCarSlice].randomCarCardPairs = {*common};
    else
        gifts[RandomCarSlice].coin = GameData::GetLootJustWithCoin().giftCoin;

    // Only boosters the player already owns a card of, and whose preset is counted, can be drawn.
    // The empty list is handled before the draw, since there would be no index to pick.
    std::vector<std::string> countables;
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        if (const auto preset = GameData::FindBooster(booster.boosterID);
            booster.abilityCollected >= 1 && preset && preset->countedBooster)
            countables.push_back(booster.boosterID);
    if (countables.empty())
        gifts[RandomBoosterSlice].diamond = 5;
    else
        gifts[RandomBoosterSlice].randomCountableBooster = {
            {countables[size_t(Random::Range(0, int(countables.size())))], 5}};
    return gifts;
}

void LuckyWheelScreen::OnEnable()
{
    blocker->SetActive(false);
    // The gifts must exist before EvaluateButtons, which copies them onto the cards and would skip
    // an empty list.
    rTPairs = BuildGifts();
    EvaluateButtons();
    if (const auto spinner = CarSpinner::Instance())
        spinner->ShowCarSpinner();
}

void LuckyWheelScreen::OnDisable()
{
    if (const auto spinner = CarSpinner::Instance()) {
        spinner->HideCarSpinner();
        spinner->SetDefaultCarSpinner();
    }
    if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->topHeader) {
        if (menu->profileBar)
            menu->profileBar->SetActive(true);
        if (menu->settingsButton)
            menu->settingsButton->GetObject()->SetActive(true);
    }
    blocker->SetActive(false);
    pressedExit = false;
    // The routine would otherwise go on resetting a wheel that is no longer shown; EvaluateButtons
    // starts it again on the next opening.
    countdown.Stop();
}

// Three cases follow from the saved record. With no readable end time, or with a paid spin
// waiting, the wheel is usable at once. While the day runs, the countdown shows and further spins
// are for sale. Once the day is over, the cycle goes back to its free first spin.
void LuckyWheelScreen::EvaluateButtons()
{
    LuckyWheel wheel = LuckyWheelProfile::GetLuckyWheelData();
    orderText->SetText(std::to_string(wheel.currentOrder));
    // The cards are optional in the reflection list, so they are filled only when there is one for
    // each gift, and empty entries are passed over.
    if (luckyWheelSteps.size() == rTPairs.size() && !rTPairs.empty())
        for (size_t step = 0; step < luckyWheelSteps.size(); ++step)
            if (luckyWheelSteps[step])
                luckyWheelSteps[step]->SetLuckyWheelStep(rTPairs[step]);
    // Called repeatedly, this must drop the earlier countdown before a new one starts, or two
    // would write the same text.
    countdown.Stop();
    luckWheelResetTimeText->GetObject()->SetActive(false);
    const auto end = DateTime::TryParse(wheel.nextOpenTime);
    if (!end || wheel.havePayment) {
        MakeUsable();
    } else if (*end > IndependentClock::Now()) {
        luckWheelResetTimeText->GetObject()->SetActive(true);
        countdown = StartRoutine(Countdown(*end));
        // Order 1 with the day still running means the twelfth spin has wrapped the cycle round,
        // so nothing can be bought until the time is up.
        if (wheel.currentOrder == 1)
            buttonsParent->SetActive(false);
        else
            MakeUsable();
    } else {
        LuckyWheelProfile::ResetLuckWheel();
        MakeUsable();
    }
    if (const auto play = Scenes::Find<PlayScreen>())
        play->EvaluateLuckyWheel();
}

void LuckyWheelScreen::MakeUsable()
{
    blocker->SetActive(false);
    const LuckyWheel wheel = LuckyWheelProfile::GetLuckyWheelData();
    // Order 1 is the free spin and havePayment a spin already bought; both go to the turntable
    // without showing a price.
    if (wheel.currentOrder == 1 || wheel.havePayment) {
        buttonsParent->SetActive(false);
        neededDiamond->GetObject()->SetActive(false);
        // The wheel opened again while a spin lands: that spin is the one paid for, and its gift lays the wheel out.
        if (const auto spinner = CarSpinner::Instance(); spinner && spinner->IsLanding())
            return;
        GrantPaidSpin();
        return;
    }
    buttonsParent->SetActive(true);
    neededDiamond->GetObject()->SetActive(true);
    neededDiamond->SetText(std::to_string(LuckyWheelProfile::GetDiamondAmount()));
}

/// Nothing may be tapped from the spin's start until its gift is shown. The payment stays saved until then: the spin
/// is spent in the frame that pays its gift, so that a game closed mid-spin has the spin still to be had.
void LuckyWheelScreen::GrantPaidSpin()
{
    const auto spinner = CarSpinner::Instance();
    if (!spinner)
        return;
    spinner->GrantSpin();
    // Clearing first leaves one handler however often a spin is granted, as happens when the
    // screen is opened again before the pedal is pressed.
    spinner->OnSpinStarted.Clear();
    spinner->OnSpinStarted.Add(this, [this] {
        blocker->SetActive(true);
        // While this is set, a countdown that runs out leaves the record alone, so the order
        // cannot change under a turning wheel.
        inSpin = true;
        if (const auto turntable = CarSpinner::Instance())
            turntable->OnSpinStarted.Clear();
    });
}

void LuckyWheelScreen::SpendSpin()
{
    IncreaseIndex();
    // The record is read again after IncreaseIndex has saved it; writing back a copy taken earlier
    // would undo the new order and end time.
    LuckyWheel wheel = LuckyWheelProfile::GetLuckyWheelData();
    wheel.havePayment = false;
    LuckyWheelProfile::SaveLuckyWheel(wheel);
}

void LuckyWheelScreen::OnPressedSpinWithDiamond()
{
    inSpin = true;
    // The fourth spin costs 5 * 4 - 5 = 15, and a balance of exactly 15 is enough.
    const int price = LuckyWheelProfile::GetDiamondAmount();
    if (PlayerProfile::Diamond() >= price) {
        buttonsParent->SetActive(false);
        // The payment and the paid spin are saved together, so that a restart grants the spin and charges nothing.
        PlayerProfile::SetDiamond(PlayerProfile::Diamond() - price);
        LuckyWheel wheel = LuckyWheelProfile::GetLuckyWheelData();
        wheel.havePayment = true;
        LuckyWheelProfile::SaveLuckyWheel(wheel);
        GrantPaidSpin();
        luckWheelResetTimeText->GetObject()->SetActive(false);
        return;
    }
    inSpin = false;
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu)
        return;
    const Ref<NeedDiamondPopup> popup = Instantiate(menu->GetNeedDiamondPopupResourceFile(), Placement(GetObject()));
    if (const auto backdrop = popup->GetComponent<Image>())
        backdrop->SetColor(Color{0, 0, 0, 0.7058824f});
    popup->GetObject()->SetActive(true);
    // The handlers hold the popup's object by value, because they run after this method has
    // returned.
    const Ref<Object> shown = popup->GetObject();
    popup->OnPressedGotoShop = [this, shown] {
        Destroy(shown);
        GetObject()->SetActive(false);
        ShopScreen::Open(ShopScreen::Section::DiamondSection);
    };
    popup->OnPressedExit = [shown] { Destroy(shown); };
}

void LuckyWheelScreen::OnPressedSpin()
{
    inSpin = true;
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    // A price of 0 means the free first spin, which needs no ad.
    if (LuckyWheelProfile::GetDiamondAmount() <= 0 || !ads->IsRewardedVideoAvailable()) {
        inSpin = false;
        return;
    }
    // Earlier presses may have left a handler behind; clearing it keeps one finished ad from
    // granting the spin twice.
    ads->OnSuccesfullCompletedRewardedCardAd.Clear();
    ads->OnSuccesfullCompletedRewardedCardAd.Add(this, [this] {
        buttonsParent->SetActive(false);
        LuckyWheel wheel = LuckyWheelProfile::GetLuckyWheelData();
        wheel.havePayment = true;
        LuckyWheelProfile::SaveLuckyWheel(wheel);
        GrantPaidSpin();
        luckWheelResetTimeText->GetObject()->SetActive(false);
    });
    ads->ShowRewardedCardAd("LuckySpinAd", "LuckySpinScreen", "spin");
}

// Draws a slice by running total. With odds of 10, 20 and 70, a roll of 30 passes over slice 0
// (10) and stops at slice 1 (10 + 20 = 30). Slice 0 is also the answer when the order has no odds
// or they add up to less than the roll. The order is read from the record, so the draw has to come
// before GiveReward moves it on.
int LuckyWheelScreen::GetIndex()
{
    const int roll = Random::Range(1, 101);
    const int order = LuckyWheelProfile::GetLuckyWheelData().currentOrder;
    for (const auto& [spin, odds] : RemoteConfigs::spinWheelRatio) {
        if (spin != order)
            continue;
        int sum = 0;
        for (size_t slice = 0; slice < odds.size(); ++slice)
            if ((sum += odds[slice]) >= roll)
                return int(slice);
    }
    return 0;
}

void LuckyWheelScreen::IncreaseIndex()
{
    LuckyWheelProfile::IncreaseLuckyWheelOrder();
}

void LuckyWheelScreen::GiveReward(int index)
{
    SpendSpin();
    blocker->SetActive(false);
    bool closes = false;
    // An index outside the list or a gift with nothing in it counts as not granted; the spin is
    // spent all the same, and the wheel is laid out again after a delay of 1.
    const bool granted = index >= 0 && index < int(rTPairs.size()) && EvaluateReward(rTPairs[size_t(index)], closes);
    if (!granted) {
        CallAfter(1, [this] {
            inSpin = false;
            ResetLuckyWheel();
        });
        return;
    }
    inSpin = false;
    // A chest gift leaves the screen, so the layout is not redone here; OnEnable builds new gifts
    // at the next opening.
    if (closes) {
        OnPressedClose();
        return;
    }
    ResetLuckyWheel();
}

bool LuckyWheelScreen::EvaluateReward(LuckyWheelGiftData gift, bool& closesScreen)
{
    closesScreen = false;
    auto message = std::make_shared<CollectableGiftMessageEvent>();
    message->setScale12 = true;
    if (!gift.randomCountableBooster.empty()) {
        for (const auto& [id, amount] : gift.randomCountableBooster)
            if (auto booster = PlayerProfile::GetPlayerAbilityData(id)) {
                booster->remainingAmount += amount;
                PlayerProfile::SavePlayerAbilityData(*booster, true);
            }
        message->countableBoosterPair = gift.randomCountableBooster;
    } else if (gift.coin > 0) {
        PlayerProfile::SetCoin(PlayerProfile::Coin() + gift.coin);
        message->coinAmount = gift.coin;
    } else if (gift.diamond > 0) {
        PlayerProfile::SetDiamond(PlayerProfile::Diamond() + gift.diamond);
        message->diamondAmount = gift.diamond;
    } else if (!gift.carCardAmounts.empty()) {
        for (const auto& [id, count] : gift.carCardAmounts)
            if (auto car = PlayerProfile::GetPlayerCarData(id)) {
                car->carCollectedAmount += count;
                PlayerProfile::SavePlayerCarData(*car, true);
                message->carCardsPairs.push_back({id, count});
            }
    } else if (!gift.boosterCardAmounts.empty()) {
        GiveBoosterCards(gift.boosterCardAmounts, *message);
    } else if (!gift.randomCarCardPairs.empty()) {
        for (const auto& [id, count] : gift.randomCarCardPairs) {
            auto car = PlayerProfile::GetPlayerCarData(id);
            // The welcome chest's car is refused, and so is a boss car the player has no card of
            // yet.
            const bool candidate = car && id != LootProfile::WelcomeChestCarId &&
                                   !((car->isBosCar || car->isPlayerBossCar) && car->carCollectedAmount <= 0);
            if (!candidate) {
                // A car that cannot take the cards gives their worth in coins, shown as such.
                PlayerProfile::SetCoin(PlayerProfile::Coin() + 100);
                message->coinAmount += 100;
                continue;
            }
            car->carCollectedAmount += count;
            PlayerProfile::SavePlayerCarData(*car, true);
            message->carCardsPairs.push_back({id, count});
        }
    } else if (!gift.randomBoosterCardAmounts.empty()) {
        GiveBoosterCards(gift.randomBoosterCardAmounts, *message);
    } else if (!gift.chestTypes.empty()) {
        // Chests are not opened or stored here: their contents, made for the player's current
        // level, travel in the message alone.
        const int level = RegimeProfile::PlayerLevel();
        for (const auto& [type, count] : gift.chestTypes)
            for (int chest = 0; chest < count; ++chest)
                message->loots.push_back(GameData::GetCertainChestData(level, type));
        closesScreen = true;
    } else if (gift.instantBoosterAmount > 0) {
        // The saturating sum keeps a count near the integer limit from wrapping to a negative one.
        PlayerProfile::SetInstantBoosterCount(
            MathExtentions::SaturatingAdd(PlayerProfile::InstantBoosterCount(), gift.instantBoosterAmount));
        message->instantBooster = gift.instantBoosterAmount;
    } else if (gift.perfectLaunchBoosterAmount > 0) {
        PlayerProfile::SetPerfectLaunchBoosterCount(
            MathExtentions::SaturatingAdd(PlayerProfile::PerfectLaunchBoosterCount(), gift.perfectLaunchBoosterAmount));
        message->perfectLaunchBooster = gift.perfectLaunchBoosterAmount;
    } else {
        return false;
    }
    Hand(std::move(message));
    return true;
}

void LuckyWheelScreen::ResetLuckyWheel()
{
    rTPairs = BuildGifts();
    // The buttons are switched on first because EvaluateButtons hides them again where the state
    // calls for it.
    buttonsParent->SetActive(true);
    EvaluateButtons();
}

Routine LuckyWheelScreen::Countdown(DateTime end)
{
    luckWheelResetTimeText->GetObject()->SetActive(true);
    // The time left is taken from the clock each frame and not counted down, so a pause cannot
    // make it drift. With 5025 seconds left the text reads 1H:23M:45S.
    for (TimeSpan left = end - IndependentClock::Now(); left > TimeSpan{}; left = end - IndependentClock::Now()) {
        luckWheelResetTimeText->SetText(fmt::format("{}H:{}M:{}S", left.Hours(), left.Minutes(), left.Seconds()));
        co_await NextFrame();
    }
    // During a spin the reset is left to GiveReward, whose new layout finds the end time passed
    // and starts the cycle over.
    if (!inSpin) {
        LuckyWheelProfile::ResetLuckWheel();
        ResetLuckyWheel();
    }
}

void LuckyWheelScreen::OnPressedClose()
{
    pressedExit = true;
    // OnDisable makes the same two calls, so both must bear being run twice in a row.
    if (const auto spinner = CarSpinner::Instance()) {
        spinner->HideCarSpinner();
        spinner->SetDefaultCarSpinner();
    }
    if (const Ref<MenuController> menu = MenuController::Existing())
        if (const auto play = menu->FindScreen<PlayScreen>())
            menu->OpenScreen(play);
    blocker->SetActive(false);
    GetObject()->SetActive(false);
}
