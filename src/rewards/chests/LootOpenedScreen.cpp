/*
 * Plays a chest's opening, from its drop onto the screen to the grid of its cards.
 * SetLootOpenedScreen has to run before the object is activated, because OnEnable builds its
 * labels and start state from the stored chest. A press on the open button starts LootCoroutine,
 * which has the cards built and passes on to SortFastLootElements; from there OpenDelay turns the
 * pile card by card, or a skip goes straight to the grid of SortOnView. These routines share the
 * card list, the current index and a few flags, and OnDisable stops them all. Nothing is paid
 * until OnPressedCollect, reached from the grid's next button.
 */
#include "rewards/chests/LootOpenedScreen.h"

#include "core/util/Numbers.h"
#include "menu/frame/MenuController.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "menu/frame/PlayScreen.h"
#include "menu/home/RegimeSelect.h"
#include "rewards/cards/LootBoosterView.h"
#include "rewards/cards/LootCarView.h"
#include "rewards/cards/LootCoinView.h"
#include "rewards/cards/LootCountableBoosterView.h"
#include "rewards/chests/GiftViews.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/chests/LootSoundManager.h"
#include "tutorial/hand/TutorialHand.h"
#include "vehicles/sound/HapticsManager.h"

#include <fmt/format.h>

// References listed as OPTIONAL are tested for null before they are used here, while many under
// FIELDS are used untested. Moving a name to the optional list therefore means adding tests at its
// uses.
REFLECT(GlowBox, FIELDS(materials))
REFLECT(LootOpenedScreen,
        FIELDS(lootObject, ChestTypeObjectPairs, coinCount, cardCount, rewardTypeText, rewardsHeader, spotLight,
               lootComePosition, lootCenterPosition, rarityBG, cardsParent, frame, cardCountTransform, cardCountText,
               openLootButton, revealLootButton, SkipClaimButton, SkipRevealClaimButton, collectButton,
               doubleCollectButton, nextButton, noAdAvailablePopup, lootCoinView, lootDiamondView, lootCarView,
               lootBoosterView, lootCountableBoosterView),
        OPTIONAL(lootSunShine, cameraAnimator, lootSoundManager, tutorialHand, tutorialHand2, tutorialHandPrefab,
                 coinImagePrefab, starGiftView, XpGiftView, glowBox1, glowBox2),
        HANDLERS(OnPressedOpenLootButton, RevealLoot, OnPressedSkipClaimAfterChestOpened, SortItemsOnPressedCollect,
                 OnPressedCollect, OnPressedDoubleCollect, OnPressedMainAction, OnPressedGiftCardAd))

namespace {

// These numbers are handed to LootSoundManager::PlayClip as indices, so they have to keep to the
// order of its clips.
constexpr int FlipClip = 0;
constexpr int NewCarClip = 1;
constexpr int ShakeClip = 2;
constexpr int LandClip = 3;
constexpr int OpenClip = 4;

constexpr int FlyingCoins = 3;
/// Where the tutorial's hand taps the claim button: right of its caption and key badge.
constexpr Vec3 ClaimHandOffset{100, 80, 0};

// The glow boxes' two colours while the chest waits, and the one they settle on as it opens.
constexpr Color GlowGold{0.52f, 0.48f, 0.08f, 1};
constexpr Color GlowViolet{0.33f, 0.30f, 0.45f, 1};
constexpr Color GlowOlive{0.33f, 0.30f, 0.045f, 1};
// Seconds for one change of colour. A loop has two such legs and then runs back, so a full round
// takes 4 x 0.25 = 1 second.
constexpr float GlowLeg = 0.25f;

void Show(const Ref<Button>& button, bool shown)
{
    button->GetObject()->SetActive(shown);
}

// Looks at the button's own active flag, not at its size: a button scaled to 0 that is still
// waiting to grow counts as shown.
bool Shown(const Ref<Button>& button)
{
    return button->GetObject()->IsActiveSelf();
}

/// A range label stands on its pill, which goes with it.
void ShowRange(const Ref<Label>& label, bool shown)
{
    label->GetObject()->SetActive(shown);
    if (const Ref<Object> pill = label->GetObject()->Parent())
        pill->SetActive(shown);
}

// Adds up the amounts on car and booster cards, so two cards with 3 and 2 count as 5. Uses of
// countable boosters are left out of the label's number.
int CardAmount(const LootData& chest)
{
    int count = 0;
    for (const auto& card : chest.lootCollectableCar.lootObjects)
        count = MathExtentions::SaturatingAdd(count, card.collectAmount);
    for (const auto& card : chest.lootCollectableBooster.lootObjects)
        count = MathExtentions::SaturatingAdd(count, card.collectAmount);
    return count;
}

// Builds a wait that ends when the time is used up or the predicate holds. Time is taken off once
// per frame however often the wait is polled, and nothing in the frame it was made: 0.4 seconds at
// 0.25 a frame leaves 0.15, then -0.1, and ends on the second new frame. Once the time is up the
// predicate is no longer asked.
Wait CountedDown(float timeout, std::function<bool()> predicate, float (*delta)())
{
    return Until(
        [remaining = timeout, counted = Time::FrameCount(), predicate = std::move(predicate), delta]() mutable {
            if (Time::FrameCount() != counted) {
                counted = Time::FrameCount();
                remaining -= delta();
            }
            return remaining <= 0 || predicate();
        });
}

} // namespace

Wait LootOpenedScreen::WaitForDone(float timeout, std::function<bool()> predicate)
{
    // A lambda without captures turns into the plain function pointer that CountedDown takes.
    return CountedDown(timeout, std::move(predicate), [] { return Time::Delta(); });
}

Wait LootOpenedScreen::WaitForRealTimeDone(float timeout, std::function<bool()> predicate)
{
    return CountedDown(timeout, std::move(predicate), [] { return Time::RealDelta(); });
}

// A missing box or an index past its layers gives an empty reference, which callers take as a
// layer to leave out.
Ref<Graphic> LootOpenedScreen::GlowMaterial(const Ref<GlowBox>& box, size_t index)
{
    return box && index < box->materials.size() ? box->materials[index] : Ref<Graphic>{};
}

// Each loop runs to gold and on to its own second colour, then back the same way, over and over.
void LootOpenedScreen::StartGlowLoops()
{
    // Loops still running are ended first; otherwise their handles would be overwritten and
    // nothing could stop them.
    StopGlowLoops();
    const auto loop = [this](const Ref<GlowBox>& box, size_t index, Color second) {
        const Ref<Graphic> layer = GlowMaterial(box, index);
        if (!layer)
            return Tween{};
        return Tween::Sequence(this)
            .Append(Tween::Tint(layer, GlowGold, GlowLeg).SetEase(Ease::Linear))
            .Append(Tween::Tint(layer, second, GlowLeg).SetEase(Ease::Linear))
            .SetLoops(Tween::Forever, LoopType::Yoyo);
    };
    sequence2 = loop(glowBox1, 1, GlowViolet);
    // The second box's first layer is meant to end nearly without blue.
    sequence3 = loop(glowBox2, 1, GlowOlive);
    sequence4 = loop(glowBox2, 2, GlowViolet);
}

void LootOpenedScreen::StopGlowLoops()
{
    // The list holds pointers so that the members themselves are emptied, not copies of them. It
    // also runs over handles that were never started, as on the first call.
    for (Tween* sequence : {&sequence2, &sequence3, &sequence4}) {
        sequence->Kill();
        *sequence = {};
    }
}

void LootOpenedScreen::ShowGlowBoxes(bool shown)
{
    for (const Ref<GlowBox>& box : {glowBox1, glowBox2})
        if (box)
            box->GetObject()->SetActive(shown);
}

// Stores the chest and picks its picture, but leaves the picture hidden until OnEnable. An empty
// rewardType, as on the free chest, blanks the caption instead of asking for a translation.
void LootOpenedScreen::SetLootOpenedScreen(const LootData& chest)
{
    if (chest.rewardType.empty())
        rewardTypeText->SetText("");
    else
        LocalizationController::GetTranslateText("GeneralTables", chest.rewardType,
                                                 [this](const std::string& text) { rewardTypeText->SetText(text); });
    for (const auto& pair : ChestTypeObjectPairs)
        if (pair.value)
            pair.value->SetActive(false);
    lootData = chest;
    if (lootSunShine)
        lootSunShine->SetActive(chest.ChestType == ChestType::Gold || chest.ChestType == ChestType::Platinum);
    // Cleared first, so a chest type without a picture leaves it empty rather than pointing at the
    // last chest's. Later uses allow for that.
    lootObjectMain = nullptr;
    for (const auto& pair : ChestTypeObjectPairs)
        if (pair.key == chest.ChestType)
            lootObjectMain = pair.value;
    lootParticle = lootObjectMain ? lootObjectMain->FindDescendant("LightWall") : Ref<Object>{};
    Show(SkipClaimButton, true);
    if (chest.ChestType == ChestType::TutorialChest)
        if (const Ref<MenuController> menu = MenuController::Existing())
            menu->StartLootTutorial();
}

void LootOpenedScreen::OnWake()
{
    lootObject->SetActive(false);
    lootObject->SetPosition(lootComePosition->Position());
}

// Puts back everything an earlier opening left changed, then fills the range labels and drops the
// chest in. It relies on lootData and lootObjectMain being set already.
void LootOpenedScreen::OnEnable()
{
    // The carousel's banner would stand over the chest.
    kesitState = false;
    if (const Ref<MenuController> menu = MenuController::Existing())
        if (const auto play = menu->FindScreen<PlayScreen>(); play && play->regimeSelect && play->regimeSelect->kesit) {
            // Remembers whether the banner was on, so that OnDisable does not turn on one that was
            // hidden before.
            kesitState = play->regimeSelect->kesit->IsActiveSelf();
            play->regimeSelect->kesit->SetActive(false);
        }
    IsLootGainedWithAdCompleted = false;
    AllCompleted = false;
    claimPressed = false;
    cardIsDone = false;
    isSkipClaim = false;
    cardCurrentIndex = 0;
    rewardsHeader->SetActive(false);
    spotLight->GetObject()->SetActive(true);
    spotLight->SetAlpha(0);
    Tween::Fade(spotLight, 0.5f, 0.25f).SetDelay(0.5f);
    Show(doubleCollectButton, false);
    // Scaled to nothing here so that ShowCollectControls can let it grow in.
    collectButton->GetObject()->SetLocalScale(0);
    Show(collectButton, false);
    Show(nextButton, false);
    Show(revealLootButton, false);
    Show(SkipRevealClaimButton, false);
    cardCountTransform->SetActive(false);
    if (lootParticle)
        lootParticle->SetActive(false);

    lootObject->SetPosition(lootComePosition->Position());
    lootObject->SetActive(true);
    if (lootObjectMain) {
        lootObjectMain->SetActive(true);
        lootObjectMain->SetLocalScale(1);
    }
    ShowGlowBoxes(true);
    StartGlowLoops();
    // Off and then on, so that the button is enabled afresh even if it was still active.
    Show(openLootButton, false);
    Show(openLootButton, true);

    // The welcome car's second skin, index 1, is opened and put on as the chest appears, not when
    // it is paid. That needs the car in the chest, in the profile and among the available cars,
    // with at least two skins; failing any of these, an error is logged and the profile stays as
    // it was.
    if (lootData.ChestType == ChestType::WelcomeChest) {
        const auto& cars = lootData.lootCollectableCar.lootObjects;
        const auto welcome =
            std::ranges::find(cars, std::string(LootProfile::WelcomeChestCarId), &LootObject::collectableId);
        std::optional<PlayerCarData> car;
        if (welcome != cars.end())
            car = PlayerProfile::GetPlayerCarData(welcome->collectableId);
        const CarPreset* preset = nullptr;
        for (const auto& candidate : GameData::AllAvailableCars())
            if (car && candidate->CarID() == car->carId)
                preset = candidate.get();
        if (car && preset && preset->carSkins.size() > 1) {
            const std::string& skin = preset->carSkins[1].skinId;
            // Opening the chest again must not list the skin twice.
            if (std::ranges::find(car->openedSkinIds, skin) == car->openedSkinIds.end())
                car->openedSkinIds.push_back(skin);
            car->currentSkinId = skin;
            PlayerProfile::SavePlayerCarData(*car, true);
        } else {
            Log::Error("Not Found Welcome Car");
        }
    }
    if (lootData.ChestType == ChestType::TutorialChest) {
        if (tutorialHand2)
            CallAfter(1.2f, [this] {
                // The chest may have been opened within the 1.2 seconds, and the hand would then
                // point at nothing.
                if (!claimPressed)
                    tutorialHand2->SetActive(true);
            });
        if (const Ref<MenuController> menu = MenuController::Existing())
            menu->StartLootTutorial();
    }

    const int coins = lootData.giftCoin;
    ShowRange(coinCount, coins >= 1);
    // The label shows a range whose upper end is the real amount: 50 coins read "45 - 50", 11 read
    // "6 - 11", 10 read "1 - 10" and 1 reads "1". With none, the label and its pill are hidden.
    if (coins >= 1)
        coinCount->SetText(coins >= 11  ? fmt::format("{} - {}", coins - 5, coins)
                           : coins >= 2 ? fmt::format("1 - {}", coins)
                                        : "1");
    const int cards = CardAmount(lootData);
    ShowRange(cardCount, cards >= 1);
    if (cards >= 1) {
        // The promised least stays at or below the real count and never falls under 1: 5 cards
        // give 3, 4 give 2, 3 give 2, 2 give 1 and 1 gives 1.
        const int least = cards >= 4 ? cards - 2 : cards >= 2 ? cards - 1 : cards;
        std::string word;
        LocalizationController::GetTranslateText("MainMenuScene", "ShopPackLotPopup_Cards",
                                                 [&word](const std::string& text) { word = text; });
        LocalizationController::GetTranslateText("MainMenuScene", "LootOpened_LeastCardText",
                                                 [this, least, word](const std::string& text) {
                                                     cardCount->SetText(fmt::format("{} {} {}", text, least, word));
                                                 });
    }

    // The chest drops in and settles.
    Tween::Move(lootObject, lootCenterPosition->Position(), 0.45f).SetEase(Ease::OutBounce).OnComplete(this, [this] {
        if (lootObjectMain)
            if (const auto idle = lootObjectMain->GetComponent<TweenAnimation>())
                idle->Play();
        PlayClip(ShakeClip);
    });
}

void LootOpenedScreen::OnDisable()
{
    cardCountTransform->SetActive(false);
    if (kesitState)
        if (const Ref<MenuController> menu = MenuController::Existing())
            if (const auto play = menu->FindScreen<PlayScreen>();
                play && play->regimeSelect && play->regimeSelect->kesit)
                play->regimeSelect->kesit->SetActive(true);
    kesitState = false;
    StopGlowLoops();
    noAdAvailablePopup->SetActive(false);
    // When the free chest follows, OnAdCompleted turns the object off and on again with
    // keepHandBack set, and the flag has to last until that chest is collected.
    if (!keepHandBack)
        dontSkipNewMessage = false;
    // A routine left waiting would go on to turn cards that AfterPayment has destroyed.
    StopAllRoutines();
}

void LootOpenedScreen::PlayClip(int index)
{
    if (lootSoundManager)
        lootSoundManager->PlayClip(index);
}

Ref<Object> LootOpenedScreen::Part(const Ref<Object>& card, std::string_view path) const
{
    return card ? card->Find(path) : Ref<Object>{};
}

// Tells the extra card by its active ad button, not by withAdObject, so a card whose button is off
// is treated as an ordinary one.
bool LootOpenedScreen::IsGiftCard(const Ref<Object>& card) const
{
    const Ref<Object> button = Part(card, "Back/AdButton");
    return button && button->IsActiveSelf();
}

void LootOpenedScreen::Trigger(const Ref<Object>& card, const std::string& trigger) const
{
    if (!card)
        return;
    if (const auto animator = card->GetComponent<Animator>())
        animator->SetTrigger(trigger);
}

void LootOpenedScreen::OnPressedOpenLootButton(bool skip)
{
    if (claimPressed)
        return;
    // Stays set until the next OnEnable, so a second press cannot start a second opening. It also
    // holds back the delayed tutorial hand.
    claimPressed = true;
    isSkipClaim = skip;
    // Undoes what a skip did to the last chest: OnPressedSkipClaimAfterChestOpened shrinks this
    // button, mutes the sound and stops the camera animator.
    revealLootButton->GetObject()->SetLocalScale(1);
    if (lootSoundManager)
        lootSoundManager->SetVolume(1);
    if (cameraAnimator)
        cameraAnimator->SetEnabled(true);
    // Shown but dead at first; OpenDelay enables it after the first card has turned.
    SkipRevealClaimButton->SetInteractable(false);
    if (tutorialHand2)
        tutorialHand2->SetActive(false);
    if (skip) {
        if (tutorialHand)
            tutorialHand->SetActive(false);
    } else {
        Show(SkipClaimButton, false);
        Show(SkipRevealClaimButton, true);
    }
    // Started ahead of time: it sleeps until the collect button appears and then lays out the grid
    // without a press.
    if (lootData.ChestType == ChestType::TutorialChest)
        StartRoutine(CollectButtonCoroutine());
    ShowRange(coinCount, false);
    ShowRange(cardCount, false);
    Show(openLootButton, false);
    cardCountTransform->SetActive(false);
    StartRoutine(LootCoroutine());
    PlayClip(OpenClip);
    HapticsManager::TriggerHaptics(HapticsManager::RevealEffect);
}

Routine LootOpenedScreen::LootCoroutine()
{
    inAnimation = true;
    // Cleared before BuildCards starts, because SortFastLootElements waits for it to become true.
    cardsBuilt = false;
    StartRoutine(BuildCards());
    // The loops must be gone before the next tweens, or two tweens would drive the same layer's
    // colour.
    StopGlowLoops();
    for (const auto& [box, layer] : {std::pair{glowBox1, size_t(1)}, {glowBox2, size_t(1)}, {glowBox2, size_t(2)}})
        if (const Ref<Graphic> glow = GlowMaterial(box, layer))
            Tween::Tint(glow, GlowGold, GlowLeg);
    listed.clear();
    if (lootObjectMain)
        Tween::ShakePosition(lootObjectMain, Vec3{14, 6, 0}, 0.5f, 18);
    co_await Seconds(0.5f);
    if (lootObjectMain) {
        Trigger(lootObjectMain, "Open");
        // A punch of its place, not its size: the chest's pictures are photographed anew at every size drawn.
        Tween::PunchPosition(lootObjectMain, Vec3{0, 24, 0}, 0.4f, 6, 0.5f);
    }
    if (lootParticle)
        lootParticle->SetActive(true);
    // Waits half a second at most, and less if inAnimation is cleared sooner.
    co_await WaitForDone(0.5f, [this] { return !inAnimation; });
    co_await SortFastLootElements();
}

Routine LootOpenedScreen::SortFastLootElements()
{
    // This wait has no time limit: no card is shown before the whole pile is built.
    co_await Until([this] { return cardsBuilt; });
    if (lootParticle)
        lootParticle->SetActive(true);
    rewardsHeader->SetActive(true);
    Tween::Fade(spotLight, 0, 0.1f).OnComplete(this, [this] { spotLight->GetObject()->SetActive(false); });
    // Wakes SetLootDataAdGift, which waits for this flag before it adds the gift.
    AllCompleted = true;
    co_await WaitForDone(0.4f, [this] { return !inAnimation; });
    // Read after the waits, so a skip pressed during them still leads straight to the grid.
    if (isSkipClaim)
        SortItemsOnPressedCollect();
    else
        RevealCards();
    for (const Ref<Object>& card : lootObjects)
        if (card)
            card->SetActive(true);
}

// Fixes the number of cards for the whole reveal in cardStartIndex, which the counter and the test
// for the last card use. With 5 cards the counter starts at 5 and drops to 4 as the first one
// turns.
void LootOpenedScreen::RevealCards()
{
    claimPressed = true;
    cardCurrentIndex = 0;
    cardStartIndex = int(lootObjects.size());
    cardIsDone = false;
    cardCountText->SetText(std::to_string(cardStartIndex));
    cardCountTransform->SetActive(true);
    StartRoutine(OpenDelay(0, true));
    // The pile is laid from its last card up, so that the first to be turned lies on top. The extra card keeps its
    // place above the chest, and bobs about it afresh.
    for (auto card = lootObjects.rbegin(); card != lootObjects.rend(); ++card) {
        if (!*card)
            continue;
        const bool gift = *card == withAdObject;
        const auto bob = gift ? (*card)->GetComponent<TweenAnimation>() : Ref<TweenAnimation>{};
        if (bob)
            bob->Stop();
        (*card)->SetParent(cardsParent, gift);
        if (bob)
            bob->Play();
    }
}

void LootOpenedScreen::RevealLoot()
{
    if (tutorialHand && (tutorialHand->IsActiveSelf() || isSkipClaim))
        tutorialHand->SetActive(false);
    if (!cardIsDone && cardCurrentIndex < int(lootObjects.size()))
        StartRoutine(OpenDelay(cardCurrentIndex, false));
    // Hidden at once, because cardCurrentIndex moves on only at the end of a turn and a second
    // press would start the same card again.
    Show(revealLootButton, false);
}

void LootOpenedScreen::UpdateCounter()
{
    Trigger(cardCountTransform, "Pop");
    Tween::PunchScale(cardCountTransform, 0.25f, 0.2f, 4, 1);
    // Counts the cards left after the current one: with 5 cards, index 0 shows 4 and index 4 shows
    // 0. The lower bound keeps it from going negative.
    cardCountText->SetText(std::to_string(std::max(cardStartIndex - cardCurrentIndex - 1, 0)));
}

void LootOpenedScreen::ShowCollectControls()
{
    Show(revealLootButton, false);
    Show(collectButton, true);
    Tween::Scale(collectButton->GetObject(), 1.0f, 0.2f).SetDelay(1);
    // The free chest is offered once: not for the tutorial chest, not on a chest marked
    // noDoubleWithAd, and not after the offer was taken.
    const bool offer =
        lootData.ChestType != ChestType::TutorialChest && !lootData.noDoubleWithAd && !doubleCollectClosed;
    Show(doubleCollectButton, offer);
}

// Turns one card. Cards before the last end by showing the reveal button again, while the last one
// brings up the collect controls and sets cardIsDone. The card comes from cardCurrentIndex; the
// currentIndex argument serves only the test that hides the skip button.
Routine LootOpenedScreen::OpenDelay(int currentIndex, bool isFirst)
{
    // Both are copied before the first wait, so the whole turn works with the same card and the
    // same count.
    const int i = cardCurrentIndex;
    const int n = cardStartIndex;
    if (lootData.ChestType == ChestType::TutorialChest) {
        passFirstEvent = true;
        if (tutorialHand)
            tutorialHand->SetActive(true);
    }
    // Skipping makes little sense near the end: with 5 cards it goes at index 3, as 5 < 6, with
    // one card still to come.
    if (int(lootObjects.size()) < currentIndex + 3)
        Show(SkipRevealClaimButton, false);
    if (cardIsDone || i >= int(lootObjects.size()))
        co_return;
    const Ref<Object> card = lootObjects[size_t(i)];
    const Ref<Object> previous = i > 0 ? lootObjects[size_t(i - 1)] : Ref<Object>{};
    // Whatever was laid over it since, the card being turned comes to the front of the pile.
    if (card)
        card->SetAsLastSibling();
    // The routine reads its captures from this lambda object, so it has to be a named local that
    // lives through the co_await; a temporary gone before the routine resumed would leave them
    // dangling. A new car takes 3.6 + 0.4 + 0.2 = 4.2 seconds, any other card 0.2.
    const auto present = [this, card]() -> Routine {
        if (IsNewCar(card)) {
            Log::Debug("This is a new car");
            Part(card, "Front")->SetActive(true);
            Part(card, "Back")->SetActive(false);
            Trigger(card, "OpenNew");
            PlayClip(NewCarClip);
            rarityBG->GetObject()->SetActive(true);
            // The tint takes the rarity's hue and keeps its own strength.
            if (const auto car = card->GetComponent<LootCarView>(); car && car->rarityText) {
                Color tint = car->rarityText->GetColor();
                tint.a = rarityBG->GetColor().a;
                rarityBG->SetColor(tint);
            }
            co_await Seconds(3.6f);
            if (cameraAnimator)
                cameraAnimator->SetTrigger("Shake");
            Tween::ShakePosition(GetObject(), Vec3{12, 12, 0}, 0.4f, 20);
            PlayClip(ShakeClip);
            HapticsManager::TriggerHaptics(HapticsManager::Success);
            co_await Seconds(0.4f);
            co_await Seconds(0.2f);
        } else {
            Trigger(card, "Open");
            co_await Seconds(0.2f);
        }
    };
    if (i != n - 1) {
        if (!isFirst) {
            Trigger(previous, "Close");
            // The old card shrinks before it is turned off; SortOnView sets its scale back to 1
            // for the grid.
            if (previous)
                Tween::Scale(previous, 0.0f, 0.2f).OnComplete(this, [previous] { previous->SetActive(false); });
            Trigger(lootObjectMain, "Reveal");
        }
        rarityBG->GetObject()->SetActive(false);
        UpdateCounter();
        co_await Seconds(0.15f);
        co_await present();
        Part(card, "Front")->SetActive(true);
        Part(card, "Back")->SetActive(false);
        Tween::PunchScale(card, 0.15f, 0.25f, 5, 1);
        PlayClip(FlipClip);
        HapticsManager::TriggerHaptics(HapticsManager::LightFeedback);
        // Skipping the rest is offered once the first card has turned.
        SkipRevealClaimButton->SetInteractable(true);
        co_await Seconds(0.25f);
        // The button returns only now that the turn is over, and the index moves on in the same
        // step, so the next press finds the next card.
        Show(revealLootButton, true);
        ++cardCurrentIndex;
        co_return;
    }
    rarityBG->GetObject()->SetActive(false);
    // A lone card and the extra card share this path, which skips the new-car show.
    if (isFirst || IsGiftCard(card)) {
        if (!isFirst) {
            Trigger(previous, "Close");
            if (previous)
                previous->SetActive(false);
            Trigger(lootObjectMain, "Reveal");
        }
        UpdateCounter();
        co_await Seconds(0.15f);
        Trigger(card, "Open");
        co_await Seconds(0.2f);
        // A lone card, as the extra card, stays face down until the grid turns it.
        Part(card, "Back")->SetActive(true);
        co_await Seconds(0.25f);
        ShowCollectControls();
    } else {
        Trigger(previous, "Close");
        if (previous)
            previous->SetActive(false);
        card->SetActive(lootData.ChestType != ChestType::TutorialChest);
        // The last card is turned face up by the grid, unless it is a new car, which is shown at once.
        co_await present();
        ShowCollectControls();
        UpdateCounter();
        co_await Seconds(0.15f);
        Trigger(card, "Open");
        co_await Seconds(0.45f);
    }
    // The index now equals the pile's size, and with cardIsDone set RevealLoot turns nothing more.
    ++cardCurrentIndex;
    if (lootParticle)
        lootParticle->SetActive(false);
    cardIsDone = true;
}

void LootOpenedScreen::OnPressedSkipClaimAfterChestOpened()
{
    if (cameraAnimator)
        cameraAnimator->SetEnabled(false);
    revealLootButton->GetObject()->SetLocalScale(0);
    if (lootSoundManager)
        lootSoundManager->SetVolume(0);
    // Set before the sort, which then hides the reveal button and decides on the free-chest offer
    // itself.
    isSkipClaim = true;
    rarityBG->GetObject()->SetActive(false);
    SortItemsOnPressedCollect();
}

void LootOpenedScreen::SortItemsOnPressedCollect()
{
    // After a skip ShowCollectControls may not have run, so the offer button is set here by the
    // same rule.
    if (isSkipClaim) {
        if (tutorialHand)
            tutorialHand->SetActive(false);
        if (tutorialHand2)
            tutorialHand2->SetActive(false);
        Show(revealLootButton, false);
        Show(SkipClaimButton, false);
        const bool offer =
            lootData.ChestType != ChestType::TutorialChest && !lootData.noDoubleWithAd && !doubleCollectClosed;
        Show(doubleCollectButton, offer);
    }
    Show(collectButton, false);
    Show(SkipRevealClaimButton, false);
    cardCountTransform->SetActive(false);
    if (lootObjectMain)
        lootObjectMain->SetActive(false);
    ShowGlowBoxes(false);
    StartRoutine(SortOnView());
    // The button is active at once and grows only after 1.5 seconds, so OnPressedMainAction can
    // already collect in between.
    nextButton->GetObject()->SetLocalScale(0);
    Show(nextButton, true);
    Tween::Scale(nextButton->GetObject(), 1.0f, 0.2f).SetDelay(1.5f);
    // The claimHand test keeps a second sort from adding another hand; OnPressedCollect destroys
    // it.
    if (lootData.ChestType == ChestType::TutorialChest && tutorialHandPrefab && !claimHand) {
        claimHand = Instantiate(tutorialHandPrefab, nextButton->GetObject());
        claimHand->GetObject()->SetLocalPosition(ClaimHandOffset);
        claimHand->GetObject()->SetActive(true);
    }
}

Routine LootOpenedScreen::SortOnView()
{
    const size_t count = lootObjects.size();
    // More cards mean smaller ones: 6 are drawn at 0.6, 7 to 9 at 0.5, and 10 or more at 0.4.
    const float scale = count < 7 ? 0.6f : count < 10 ? 0.5f : 0.4f;
    frame->SetLocalScale(Vec3{scale, scale, 1});
    for (const Ref<Object>& card : lootObjects)
        if (card)
            card->SetActive(false);
    // The loop waits between cards, and lootObjects can be cleared or lose the extra card
    // meanwhile, which would break its iterators. The copy keeps them valid.
    const std::vector<Ref<Object>> cards = lootObjects;
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        const Ref<Object> card = *it;
        if (!card)
            continue;
        card->SetActive(true);
        card->SetLocalScale(1);
        // Running tweens, such as the extra card's bobbing, would pull the card out of its place
        // in the grid.
        for (const auto& tween : card->GetComponentsInChildren<TweenAnimation>())
            tween->Stop();
        card->SetParent(frame, false);
        card->SetAsLastSibling();
        Trigger(card, "Sort");
        // Ordinary cards end face up. The extra card is turned face down after a skip, and
        // otherwise keeps the side it already shows.
        if (!IsGiftCard(card)) {
            Part(card, "Front")->SetActive(true);
            Part(card, "Back")->SetActive(false);
        } else if (isSkipClaim) {
            Part(card, "Front")->SetActive(false);
            Part(card, "Back")->SetActive(true);
        }
        // Runs from 0.4 up to the scale of 1 set above, so that assignment has to come first. With
        // the wait, 8 cards take 8 x 0.15 = 1.2 seconds to land.
        Tween::Scale(card, 0.4f, 0.15f).From().SetEase(Ease::OutBack);
        co_await Seconds(0.15f);
        PlayClip(LandClip);
        HapticsManager::TriggerHaptics(HapticsManager::LightFeedback);
    }
}

Routine LootOpenedScreen::CollectButtonCoroutine()
{
    // After a skip the collect button may never appear; the routine then sleeps until OnDisable
    // stops it.
    co_await Until([this] { return Shown(collectButton); });
    SortItemsOnPressedCollect();
    Show(collectButton, false);
}

// The coin card on show counts up while coins fly into it from the collect button.
void LootOpenedScreen::CoinIncreaseAnimation(int targetCoin)
{
    // Only the first coin card counts up. The extra card is left out, as its coins are a separate
    // gift.
    for (const Ref<Object>& card : lootObjects)
        if (const auto coins = card ? card->GetComponent<LootCoinView>() : Ref<LootCoinView>{};
            coins && card != withAdObject) {
            coins->SetWithAnimation(targetCoin);
            break;
        }
    StartRoutine(CoinIncreaseAnimationCorouitine());
}

Routine LootOpenedScreen::CoinIncreaseAnimationCorouitine()
{
    Ref<Object> target;
    for (const Ref<Object>& card : lootObjects)
        if (card && card != withAdObject && card->GetComponent<LootCoinView>()) {
            target = card;
            break;
        }
    // Without a coin card or a coin picture nothing flies, though a coin card found above still
    // counts up.
    if (!coinImagePrefab || !target)
        co_return;
    // Three coins in the count's second, each a short flight.
    for (int coin = 0; coin < FlyingCoins; ++coin) {
        const Ref<Object> image = Instantiate(coinImagePrefab->GetObject(), Placement(GetObject()));
        image->SetPosition(collectButton->GetObject()->Position());
        image->SetActive(true);
        // The picture is captured by value, so the tween holds it until it lands and is destroyed.
        // A flight of 0.2 seconds fits in the gap of 0.3, so one coin is in the air at a time.
        Tween::Move(image, target->Position(), 0.2f).OnComplete(this, [image] { Destroy(image); });
        co_await Seconds(0.3f);
    }
    co_await Seconds(1);
}

// One key for the whole screen: it does what the button now showing would do. The order decides
// when several are active, so the grid's next button wins over collect and reveal.
void LootOpenedScreen::OnPressedMainAction()
{
    if (Shown(openLootButton) && !claimPressed)
        OnPressedOpenLootButton(false);
    else if (Shown(nextButton))
        OnPressedCollect();
    else if (Shown(collectButton))
        SortItemsOnPressedCollect();
    else if (Shown(revealLootButton))
        RevealLoot();
}
