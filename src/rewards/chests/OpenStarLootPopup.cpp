/*
 * Shows one chest and the ways to open it: start its timer, pay diamonds or watch an ad. SetPopup
 * stores the chest and sets isActive, after which OnLateFrame picks the state from the chest's
 * clock. A chest without a time gets its layout once and stops the ticking; one with a time is
 * followed until it runs out. Timer starts and openings go through LootTab, found by Bar. Hide
 * leads to OnDisable, which ends the ticking but leaves currentStarLoot in place, and a finished
 * ad relies on that.
 */
#include "rewards/chests/OpenStarLootPopup.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/popups/ShortagePopups.h"
#include "online/ads/AdvertisementController.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/chests/ChestClock.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/chests/LootTab.h"
#include "services/clock/IndependentClock.h"
#include "shop/ShopScreen.h"

#include <fmt/format.h>

REFLECT(OpenStarLootPopup,
        FIELDS(unlockButton, openWithDiamondButton, goShopButton, watchAdButton, openNowBronzeChest, openButton,
               closeButton, lootTitle, lootCardCount, lootCoinAmount, skipHour, remainingTimeTextLabel,
               neededTimeTextLabel, reaminingTimeText, neededDiamondTextForOpenWitDiamondButtonText,
               neededDiamondToOpenShopButtonText, pairsChestImages),
        OPTIONAL(lootTab, tutorialMode, neededDiamondToOpen),
        HANDLERS(OnPressedUnlockButton, OnPressedOpenWithDiamond, OnPressedWathcAd, OpenNowWithBronzeChest,
                 OnPressedGoToShop, OnPressedClose))

namespace {

// One ad takes three hours off a chest's wait.
constexpr TimeSpan AdSkip{3 * TimeSpan::TicksPerHour};

void Show(const Ref<Button>& button, bool shown)
{
    button->GetObject()->SetActive(shown);
}

void Show(const Ref<Label>& label, bool shown)
{
    label->GetObject()->SetActive(shown);
}

std::optional<StarLoot> SlotAt(int index)
{
    for (auto& loot : LootProfile::GetAllStarLoot())
        if (loot.index == index)
            return loot;
    return std::nullopt;
}

// Adds up the booster and car entries: amounts of 3 and 5 give 8. The sum stops at the limit of
// int instead of wrapping to a negative count.
int CardCount(const LootData& chest)
{
    int count = 0;
    for (const auto& entry : chest.lootCollectableBooster.lootObjects)
        count = MathExtentions::SaturatingAdd(count, entry.collectAmount);
    for (const auto& entry : chest.lootCollectableCar.lootObjects)
        count = MathExtentions::SaturatingAdd(count, entry.collectAmount);
    return count;
}

} // namespace

// Needed before each showing, since OnDisable clears isActive: switching the object on alone would
// leave the figures standing still.
void OpenStarLootPopup::SetPopup(const StarLoot& starLoot)
{
    Show(openNowBronzeChest, false);
    // The texts come through callbacks, so the first two wait in shared strings that outlive this
    // call. The title is put together when the third arrives, from whatever the first two hold by
    // then.
    auto league = std::make_shared<std::string>();
    auto kind = std::make_shared<std::string>();
    LocalizationController::GetTranslateText("Leagues", starLoot.leagueName,
                                             [league](const std::string& text) { *league = text; });
    LocalizationController::GetTranslateText("GeneralTables", starLoot.lootData.chestType,
                                             [kind](const std::string& text) { *kind = text; });
    LocalizationController::GetTranslateText("GeneralTables", "Chest", [this, league, kind](const std::string& text) {
        lootTitle->SetText(fmt::format("<color=yellow>{}</color>\n{} {}", *league, *kind, text));
    });

    for (const auto& pair : pairsChestImages)
        if (pair.value)
            pair.value->SetActive(false);
    const bool bronze = starLoot.lootData.ChestType == ChestType::Bronze;
    LocalizationController::GetTranslateText("UIPrefabs",
                                             bronze ? "OpenStarLootPopup_OpenNow2" : "OpenStarLootPopup_SkipHour3",
                                             [this](const std::string& text) { skipHour->SetText(text); });
    for (const auto& pair : pairsChestImages)
        if (pair.key == starLoot.lootData.ChestType && pair.value)
            pair.value->SetActive(true);

    currentStarLoot = starLoot;
    // Both are cleared so that the pass below lays out the buttons anew, even if the last chest
    // was in the same state.
    stateFinished = false;
    stateNotFinished = false;
    lootCardCount->SetText(std::to_string(CardCount(starLoot.lootData)));
    lootCoinAmount->SetText(std::to_string(starLoot.lootData.giftCoin));
    isActive = true;
    // Fills in the state now, so the popup is already right when LootTab switches it on after this
    // call.
    OnLateFrame();
}

// The layouts for a running and a finished chest are set once, on entering the state, and
// stateNotFinished and stateFinished mark that this is done. While time is left, the time text and
// the price go on changing each frame.
void OpenStarLootPopup::OnLateFrame()
{
    if (!isActive)
        return;
    if (!currentStarLoot) {
        Hide();
        return;
    }
    const auto remaining = ChestClock::Remaining(*currentStarLoot);
    if (!remaining) {
        // This chest gives no remaining time, so a busy clock is taken to be another chest's, and
        // the unlock button is withheld.
        if (ChestClock::IsBusy(LootProfile::GetAllStarLoot()))
            SetAsNotOpenable();
        else
            SetAsNotOpened();
        return;
    }
    if (*remaining > TimeSpan{}) {
        reaminingTimeText->SetText(ChestClock::RemainingText(*remaining));
        const int price = ChestClock::RunningPrice(*remaining);
        if (tutorialMode) {
            Show(openWithDiamondButton, true);
            neededDiamondTextForOpenWitDiamondButtonText->SetText("0");
        } else if (stateNotFinished) {
            // Chosen again each frame after the first, because the price goes by the time left and
            // the diamond balance can change while the popup is open.
            ShowPriceButtons(price);
        } else {
            neededDiamondTextForOpenWitDiamondButtonText->SetText(std::to_string(price));
            neededDiamondToOpenShopButtonText->SetText(std::to_string(price));
        }
        if (!stateNotFinished)
            SetAsNotFinished();
        return;
    }
    if (!stateFinished)
        SetAsFinished();
}

// Shows one of the two buttons and hides the other: for a price of 10, a balance of 10 gives the
// diamond button and 9 the shop button. Both labels get the price.
void OpenStarLootPopup::ShowPriceButtons(int price)
{
    const bool affordable = PlayerProfile::Diamond() >= price;
    Show(goShopButton, !affordable);
    Show(openWithDiamondButton, affordable);
    neededDiamondTextForOpenWitDiamondButtonText->SetText(std::to_string(price));
    neededDiamondToOpenShopButtonText->SetText(std::to_string(price));
}

void OpenStarLootPopup::SetAsNotFinished()
{
    Show(remainingTimeTextLabel, true);
    Show(neededTimeTextLabel, false);
    Show(unlockButton, false);
    Show(openButton, false);
    Show(openNowBronzeChest, false);
    Show(watchAdButton, !tutorialMode);
    const bool affordable = neededDiamondToOpen < PlayerProfile::Diamond();
    Show(openWithDiamondButton, affordable || tutorialMode);
    Show(goShopButton, !affordable && !tutorialMode);
    stateFinished = false;
    stateNotFinished = true;
}

void OpenStarLootPopup::SetAsFinished()
{
    Show(remainingTimeTextLabel, true);
    Show(neededTimeTextLabel, false);
    Show(unlockButton, false);
    reaminingTimeText->SetText("00M:00S");
    Show(openWithDiamondButton, false);
    Show(goShopButton, false);
    Show(watchAdButton, false);
    Show(openNowBronzeChest, false);
    Show(openButton, true);
    stateFinished = true;
    stateNotFinished = false;
}

// The common part of the two states without a timer. Clearing isActive stops OnLateFrame, as
// nothing counts down; after an unlock, PressedUnLock sets it going again through SetPopup.
// currentStarLoot must be set, since it is read without a test.
void OpenStarLootPopup::SetUnstarted()
{
    isActive = false;
    stateFinished = false;
    stateNotFinished = false;
    Show(remainingTimeTextLabel, false);
    Show(neededTimeTextLabel, true);
    Show(watchAdButton, false);
    Show(openButton, false);
    ShowPriceButtons(currentStarLoot->GetNeededDiamondForOpen());
}

void OpenStarLootPopup::SetAsNotOpened()
{
    SetUnstarted();
    Show(openNowBronzeChest, false);
    // A negative hour count is shown as 0H.
    reaminingTimeText->SetText(fmt::format("{}H", std::max(currentStarLoot->GetNeededHourForOPen(), 0)));
    Show(unlockButton, true);
}

void OpenStarLootPopup::SetAsNotOpenable()
{
    SetUnstarted();
    LocalizationController::GetTranslateText("UIPrefabs", "OpenStarLootPopup_AnotherLoot",
                                             [this](const std::string& text) { reaminingTimeText->SetText(text); });
    Show(unlockButton, false);
    // Matches SuccesfullAdCompleted, which opens a chest without a time just for bronze; on
    // another kind this button would lead to an ad without a reward.
    Show(openNowBronzeChest, currentStarLoot->lootData.ChestType == ChestType::Bronze);
}

void OpenStarLootPopup::OnPressedUnlockButton()
{
    if (currentStarLoot)
        if (const auto bar = Bar())
            bar->PressedUnLock(*currentStarLoot);
}

// The price is worked out again at the press rather than taken from the label, because the time
// has moved on. A running chest costs the running price, or 0 in tutorial mode; one whose time is
// up costs nothing; one not yet started costs its full price.
void OpenStarLootPopup::OnPressedOpenWithDiamond()
{
    const Ref<::LootTab> bar = Bar();
    if (!currentStarLoot || !bar)
        return;
    // A copy, so the chest handed over after Hide is the one that was paid for.
    const StarLoot loot = *currentStarLoot;
    if (const auto remaining = ChestClock::Remaining(loot)) {
        if (*remaining > TimeSpan{}) {
            const int price = tutorialMode ? 0 : ChestClock::RunningPrice(*remaining);
            // A balance equal to the price is enough: 12 diamonds for a price of 12 leave 0.
            if (PlayerProfile::Diamond() < price)
                return;
            if (const auto analytics = AnalyticController::Instance())
                analytics->OpenChestWithDiamond(price, loot.lootData.ChestType);
            PlayerProfile::SetDiamond(PlayerProfile::Diamond() - price);
        }
    } else {
        const int price = loot.GetNeededDiamondForOpen();
        if (PlayerProfile::Diamond() < price)
            return;
        PlayerProfile::SetDiamond(PlayerProfile::Diamond() - price);
    }
    Hide();
    bar->OpenWithDiaomond(loot);
}

void OpenStarLootPopup::OnPressedWathcAd()
{
    ShowAd("OpenStartLootPopup");
}

void OpenStarLootPopup::OpenNowWithBronzeChest()
{
    ShowAd("OpentStarLootPopup");
}

// Both ad buttons end here and earn the same reward; the place is just passed on to the ad call.
void OpenStarLootPopup::ShowAd(const char* place)
{
    if (const auto analytics = AnalyticController::Instance())
        analytics->AdClick("SkipOneHour");
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    if (!ads || !ads->IsRewardedVideoAvailable()) {
        auto notice = std::make_shared<NoAdMessage>();
        notice->dontPassNextMessage = true;
        NotifyController::PlayerProfileEventListener(notice, true);
        // The popup stands on the layer above the notices: it makes way, or the player would never see why.
        GetObject()->SetActive(false);
        return;
    }
    ads->rewardCoinAmount = 0;
    // Handlers left from an earlier ad are dropped first, and the new one removes itself before it
    // grants the reward, so one finished ad gives one skip.
    ads->OnSuccesfullCompletedRewardedCardAd.Clear();
    ads->OnSuccesfullCompletedRewardedCardAd.Add(this, [this] {
        if (const Ref<AdvertisementController> controller = AdvertisementController::Instance())
            controller->OnSuccesfullCompletedRewardedCardAd.RemoveAll(this);
        SuccesfullAdCompleted();
    });
    ads->ShowRewardedCardAd("SkipOneHour", place, "time");
}

// A chest with a time has its wait shortened, and a bronze chest without one is opened at once.
// Other kinds without a time are left as they are.
void OpenStarLootPopup::SuccesfullAdCompleted()
{
    if (!currentStarLoot) {
        Hide();
        return;
    }
    // The slot as it is now: the ad took a while.
    const auto fresh = SlotAt(currentStarLoot->index);
    // Meanwhile the slot may have been emptied or given another chest. The slot number alone would
    // not show the second case, so lootId is compared too.
    if (!fresh || fresh->lootData.lootId != currentStarLoot->lootData.lootId) {
        Hide();
        return;
    }
    const StarLoot loot = *fresh;
    if (const auto time = DateTime::TryParse(loot.giveTime)) {
        // giveTime is treated as the moment the wait ends. At 13:00, an end of 18:00 becomes 15:00
        // and the popup goes on counting, while an end of 15:00 becomes 12:00 and the chest is
        // opened.
        const DateTime shortened = *time - AdSkip;
        LootProfile::ChangeStarLootDate(loot.index, shortened);
        isActive = false;
        if (shortened > IndependentClock::Now()) {
            // Read back after the change, because loot still carries the old time.
            if (const auto again = SlotAt(loot.index))
                SetPopup(*again);
            return;
        }
        Hide();
        if (const auto bar = Bar(); bar && SlotAt(loot.index))
            bar->OpenWithDiaomond(*SlotAt(loot.index));
        return;
    }
    if (loot.lootData.ChestType != ChestType::Bronze)
        return;
    // Gives the chest a time three hours in the past, so it counts as run out when it is read back
    // and opened.
    LootProfile::ChangeStarLootDate(loot.index, IndependentClock::Now() - AdSkip);
    isActive = false;
    Hide();
    if (const auto opened = SlotAt(loot.index); opened && Bar())
        Bar()->OpenWithDiaomond(*opened);
}

void OpenStarLootPopup::OnPressedGoToShop()
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu)
        return;
    // The shortage popup is placed under this one, so it goes out of sight with it when Hide is
    // called.
    const Ref<NeedDiamondPopup> shortage = Instantiate(menu->GetNeedDiamondPopupResourceFile(), Placement(GetObject()));
    if (!shortage)
        return;
    shortage->GetObject()->SetLocalPosition(Vec3{0});
    shortage->GetObject()->SetLocalScale(1);
    shortage->GetObject()->SetActive(true);
    const Ref<Object> shortageObject = shortage->GetObject();
    shortage->OnPressedGotoShop = [this, shortageObject] {
        Hide();
        ShopScreen::Open(ShopScreen::Section::DiamondSection);
        // Comes last, because the callback now running is stored in the object being destroyed.
        Destroy(shortageObject);
    };
    shortage->OnPressedExit = [shortageObject] { Destroy(shortageObject); };
}

void OpenStarLootPopup::OnPressedClose()
{
    Hide();
}

// Looks the bar up on first need and keeps it. The result can be null when the scene has no bar,
// so callers test it.
Ref<LootTab> OpenStarLootPopup::Bar()
{
    if (!lootTab)
        lootTab = Scenes::Find<LootTab>();
    return lootTab;
}

void OpenStarLootPopup::Hide()
{
    GetObject()->SetActive(false);
}

// Covers closings that do not go through Hide as well, such as ShowAd switching the popup off
// itself when no ad is available.
void OpenStarLootPopup::OnDisable()
{
    isActive = false;
}
