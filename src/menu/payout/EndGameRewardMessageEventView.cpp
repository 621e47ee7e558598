/*
 * Pays out what the player is still owed from races, with a flying animation for each reward.
 * OnEnable loads the stored record into a working copy and starts GiveReward, which goes through
 * coins, diamonds, boosters, cards and stars in turn. After each payment the paid part is taken
 * off the copy and the copy is stored, so that an interrupted pay-out resumes with the rest.
 * Animations run one at a time, and a payment does not depend on its animation being played. At
 * the end the record is removed and the view passes on to the next notification.
 */
#include "menu/payout/EndGameRewardMessageEventView.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/remote/RemoteConfigs.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ProfileMessages.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "race_ui/league/result/GemRewardsPop.h"

#include <algorithm>

REFLECT(EndGameRewardMessageEventView, OPTIONAL(busyWait))

namespace {

constexpr float FastScale = 2;
constexpr float Pause = 1;
/// Diamonds fly as one icon each, up to this many.
constexpr int MostDiamondIcons = 10;

Ref<NotifyPopupController> NotifyPopup(const Component& view)
{
    return view.GetComponentInParent<NotifyPopupController>();
}

int DiamondIcons(int amount)
{
    // 7 diamonds fly as 7 icons, 250 as 10; the amount paid is not affected.
    return amount < MostDiamondIcons ? amount : MostDiamondIcons;
}

} // namespace

void EndGameRewardMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto view = Instantiate<EndGameRewardMessageEventView>(EndGameRewardMessageEventView::Path,
                                                                 Placement(notifyPopup.GetObject()));
    // Handed over before activation, but OnEnable then works from the stored record.
    view->SetEndGameRewardData(endGameRewardData);
    view->SetActive(true);
}

void EndGameRewardMessageEventView::OnEnable()
{
    if (const auto popup = NotifyPopup(*this))
        popup->SetBackgroundEnabled(false);
    // The stored record is what is still owed: a second notice of the same run, or one queued before part of it was
    // paid, finds only the rest.
    currentEndGameRewardData = PlayerProfile::GetEndGameRewardData();
    // A claim on the bank is kept outside the record, so an empty record alone does not mean that
    // there is nothing to pay.
    if (!PlayerProfile::HaveReward(currentEndGameRewardData) && !PiggyBankDue()) {
        PassOtherMessage();
        return;
    }
    giveRewardCoroutine = StartRoutine(GiveReward());
}

bool EndGameRewardMessageEventView::PiggyBankDue()
{
    return GemRewardsPop::Play2GemsAnimationOnMainMenu || GemRewardsPop::Play5GemsAnimationOnMainMenu;
}

// Queues a pay-out only when something is owed and no such notice is waiting, so repeated calls do
// not pile up.
void EndGameRewardMessageEventView::QueuePayout()
{
    const EndGameRewardData stored = PlayerProfile::GetEndGameRewardData();
    if (!PlayerProfile::HaveReward(stored) && !PiggyBankDue())
        return;
    const bool queued = std::ranges::any_of(NotifyController::messages, [](const NotifyController::Message& m) {
        return dynamic_cast<const EndGameRewardMessageEvent*>(m.get()) != nullptr;
    });
    if (!queued)
        NotifyController::Append<EndGameRewardMessageEvent>(stored);
}

void EndGameRewardMessageEventView::OnFrame()
{
    // The first press doubles the time scale. The flag stays set, so further presses change
    // nothing and the speed-up lasts until the scale is reset.
    if (!fastAnim && Input::PointerPressed()) {
        fastAnim = true;
        Time::SetScale(FastScale);
    }
}

void EndGameRewardMessageEventView::OnDisable()
{
    // The time scale is global: a view that is hidden or destroyed halfway must not leave the rest
    // of the game at double speed.
    Time::SetScale(1);
}

void EndGameRewardMessageEventView::PassOtherMessage()
{
    // Lets the view pass on once only; a second call would skip a notification that has just
    // opened.
    if (passed)
        return;
    passed = true;
    Time::SetScale(1);
    if (const auto popup = NotifyPopup(*this)) {
        // Restored before passing on, since the next view may open within that call and switch the
        // background off for itself. The other way round, this line would undo its choice.
        popup->SetBackgroundEnabled(true);
        popup->SkipNewNonCollectableMessage(GetObject(), true);
    } else {
        Destroy(GetObject());
    }
}

void EndGameRewardMessageEventView::Store() const
{
    // Writes the whole working copy over the stored record, so each caller changes the copy first.
    PlayerProfile::SaveEndGameRewardDataWithNoEvent(currentEndGameRewardData);
}

// Plays one reward's animation and returns when it is done. Without a manager, or when the manager
// stays busy too long, it returns without playing anything, and the caller carries on. The
// parameters are taken by value because a coroutine keeps its own copies of them while it is
// suspended.
Routine EndGameRewardMessageEventView::Animate(Kind kind, int amount, std::shared_ptr<Sprite> sprite, int iconCount,
                                               std::shared_ptr<Material> material)
{
    const Ref<VisualRewardsManager> manager = VisualRewardsManager::Instance();
    if (!manager)
        co_return;
    if (manager->inAnimation) {
        // Another animation gets busyWait to finish. If it is still running then, this one is
        // dropped, so that the pay-out does not hang.
        const float until = Time::Now() + busyWait;
        co_await Until([manager, until] { return !manager || !manager->inAnimation || Time::Now() >= until; });
        if (!manager || manager->inAnimation)
            co_return;
    }
    // Each kind has its own completion event; the switch picks the one that this call will wait
    // for.
    VisualRewardsManager::Raised* done = nullptr;
    switch (kind) {
    case Kind::Coin: done = &manager->onCoinIncrementDone; break;
    case Kind::Diamond: done = &manager->onDiamondIncrementDone; break;
    case Kind::Star: done = &manager->onStarIncrementDone; break;
    case Kind::Car: done = &manager->onCarCardIncrementDone; break;
    case Kind::Booster: done = &manager->onBoosterCardIncrementDone; break;
    case Kind::InstantBooster: done = &manager->onInstantCardIncrementDone; break;
    case Kind::PerfectLaunch: done = &manager->onPerfectCardIncrementDone; break;
    case Kind::Key: done = &manager->onKeyIncrementDone; break;
    }
    // Cleared and subscribed before the reward is shown, so that an event raised at once is not
    // missed.
    contiune = false;
    // Each handler goes as it fires, so that none is left to answer a later pay-out.
    done->Add(this, [this, done] {
        contiune = true;
        done->RemoveAll(this);
    });
    manager->ShowReward(kind, amount, std::move(sprite), iconCount, std::move(material));
    // Also ends when the manager disappears, since its event would then never come.
    co_await Until([this, manager] { return contiune || !manager; });
    done->RemoveAll(this);
}

Routine EndGameRewardMessageEventView::GiveReward()
{
    co_await Seconds(Pause);
    co_await GiveCoinsAndDiamonds();
    co_await GiveBoosters(&EndGameRewardData::countableBoosterGained, &PlayerBoosterData::remainingAmount);

    // A reference, so the changes below reach the member that Store writes.
    EndGameRewardData& record = currentEndGameRewardData;
    if (record.instantBoosterAmount > 0) {
        PlayerProfile::SetInstantBoosterCount(
            MathExtentions::SaturatingAdd(PlayerProfile::InstantBoosterCount(), record.instantBoosterAmount));
        // The amount is kept aside because the record is zeroed and stored before the animation
        // needs it. Here the payment comes before the flight, so leaving the view halfway costs
        // only the animation.
        const int amount = record.instantBoosterAmount;
        record.instantBoosterAmount = 0;
        Store();
        co_await Animate(Kind::InstantBooster, amount, nullptr, 0, nullptr);
    }

    if (record.perfectLaunch > 0) {
        PlayerProfile::SetPerfectLaunchBoosterCount(
            MathExtentions::SaturatingAdd(PlayerProfile::PerfectLaunchBoosterCount(), record.perfectLaunch));
        const int amount = record.perfectLaunch;
        record.perfectLaunch = 0;
        Store();
        co_await Animate(Kind::PerfectLaunch, amount, nullptr, 0, nullptr);
    }

    // The same routine as above with another list and another counter: these amounts go to
    // abilityCollected, the earlier ones to remainingAmount.
    co_await GiveBoosters(&EndGameRewardData::boosterGainedAmountsPairs, &PlayerBoosterData::abilityCollected);
    co_await GiveCarCards();

    // Stars fly and are booked singly: with a starCount of 3, the stored record goes to 2, 1 and
    // 0, and an interruption leaves the stars that have not landed.
    while (record.starCount >= 1) {
        co_await Animate(Kind::Star, 1, nullptr, 1, nullptr);
        PlayerProfile::SetStar(1);
        --record.starCount;
        Store();
    }

    PlayerProfile::RemoveEndGameRewards();
    // Ends a speed-up before the closing pause.
    Time::SetScale(1);
    co_await Seconds(Pause);
    PassOtherMessage();
}

Routine EndGameRewardMessageEventView::GiveCoinsAndDiamonds()
{
    EndGameRewardData& record = currentEndGameRewardData;
    if (record.coinAmount >= 1) {
        // Coins are paid after their flight: if the view goes away meanwhile, the stored record
        // still owes them in full.
        co_await Animate(Kind::Coin, record.coinAmount, nullptr, 0, nullptr);
        PlayerProfile::SetCoin(MathExtentions::SaturatingAdd(PlayerProfile::Coin(), record.coinAmount));
        record.coinAmount = 0;
        Store();
        // The last race's gain is kept apart from the coins paid. It feeds the earned total and
        // the leaderboard, and is then set to 0 so that it counts once.
        const int gain = PlayerProfile::RealGainAmountLastRace();
        PlayerProfile::SetEarnedCoin(PlayerProfile::EarnedCoin() + gain);
        if (const auto leaderboards = LeaderBoardController::Existing())
            leaderboards->SendDataToCoinLeaderboard(gain);
        PlayerProfile::SetRealGainAmountLastRace(0);
    }

    if (record.diamondAmount > 0) {
        co_await Animate(Kind::Diamond, record.diamondAmount, nullptr, DiamondIcons(record.diamondAmount), nullptr);
        PlayerProfile::SetDiamond(MathExtentions::SaturatingAdd(PlayerProfile::Diamond(), record.diamondAmount));
        record.diamondAmount = 0;
        Store();
    }

    // The bank's diamonds, claimed on the race's gem popup: paid and the gems taken out before they fly.
    const PiggyBankRemoteConfig& bank = RemoteConfigs::piggyBankRemoteConfig;
    if (GemRewardsPop::Play2GemsAnimationOnMainMenu) {
        PlayerProfile::SetDiamond(MathExtentions::SaturatingAdd(PlayerProfile::Diamond(), bank.diamondAmount));
        // Takes the first level's price and keeps the rest: 30 gems at a price of 20 leave 10, and
        // 15 leave 0, not -5.
        PlayerProfile::SetGem(std::max(PlayerProfile::Gem() - GemRewardsPop::GemLevel1(), 0));
        GemRewardsPop::Play2GemsAnimationOnMainMenu = false;
        co_await Animate(Kind::Diamond, bank.diamondAmount, nullptr, bank.diamondAmount, nullptr);
    } else if (GemRewardsPop::Play5GemsAnimationOnMainMenu) {
        // Cleared before the flight, so that an interrupted animation does not lead to a second
        // payment. One run of this routine pays at most one bank claim.
        GemRewardsPop::Play5GemsAnimationOnMainMenu = false;
        PlayerProfile::SetDiamond(MathExtentions::SaturatingAdd(PlayerProfile::Diamond(), bank.diamondAmount2));
        PlayerProfile::SetGem(0);
        co_await Animate(Kind::Diamond, bank.diamondAmount2, nullptr, bank.diamondAmount2, nullptr);
    }
}

// The member pointers choose which list of the record is paid and which counter of the booster
// receives it.
Routine EndGameRewardMessageEventView::GiveBoosters(EndGameRewardData::Amounts EndGameRewardData::*gains,
                                                    int PlayerBoosterData::*count)
{
    EndGameRewardData::Amounts& owed = currentEndGameRewardData.*gains;
    const auto boosters = GameData::AllPlayerAbilityDatas();
    while (!owed.empty()) {
        // A copy, because the entry is erased on the next line while its id and amount are still
        // needed.
        const auto [id, amount] = owed.front();
        owed.erase(owed.begin());
        // An id the game no longer has is dropped from the record and pays nothing.
        if (std::ranges::none_of(boosters, [&id](const PlayerBoosterData& each) { return each.boosterID == id; })) {
            Store();
            continue;
        }
        auto booster = *PlayerProfile::GetPlayerAbilityData(id);
        booster.*count += amount;
        PlayerProfile::SavePlayerAbilityData(booster, true);
        // Stored after the booster is saved: the entry leaves the stored record only once it has
        // been paid.
        Store();
        // A booster without a preset is still paid, and its card flies without a sprite.
        const auto preset = GameData::FindBooster(id);
        co_await Animate(Kind::Booster, amount, preset ? preset->abilitySprite : nullptr, 0, nullptr);
    }
}

Routine EndGameRewardMessageEventView::GiveCarCards()
{
    EndGameRewardData::Amounts& owed = currentEndGameRewardData.carGainedAmountsPairs;
    while (!owed.empty()) {
        const auto [id, amount] = owed.front();
        owed.erase(owed.begin());
        const auto preset = GameData::FindCar(id);
        // The player's car is looked up only for an id that has a preset. If either is missing,
        // the entry is dropped from the record and pays nothing.
        const auto car = preset ? PlayerProfile::GetPlayerCarData(id) : std::nullopt;
        if (!car) {
            Store();
            continue;
        }
        // Works on a copy, which counts only once it is saved; the same copy then gives the card
        // its colour.
        PlayerCarData owned = *car;
        owned.carCollectedAmount += amount;
        PlayerProfile::SavePlayerCarData(owned, true);
        Store();
        co_await Animate(Kind::Car, amount, preset->carSkins.at(0).skinSprite, 1,
                         GameData::GetSpriteColor(preset, owned));
    }
}
