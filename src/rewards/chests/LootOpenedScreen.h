#pragma once

#include "core/util/SeriazablePair.h"
#include "data/chests/LootData.h"
#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "rewards/cards/LootDataAdGift.h"

#include <functional>
#include <optional>

class Animator;
class AudioSource;
class LootSoundManager;
class Button;
class Image;
class Label;
class Graphic;
class LootBoosterView;
class LootCarView;
class LootCoinView;
class LootCountableBoosterView;
class StarGiftView;
class TutorialHand;
class XpGiftView;

/// A glowing plinth of the chest screen, drawn in layers that are its materials: the first is its body, the later ones
/// are tinted light laid over it.
class GlowBox : public Component {
    COMPONENT(GlowBox, Component)

public:
    std::vector<Ref<Graphic>> materials;
};

/// The full-screen view of the notification popup on which a chest is opened: the chest drops in, bursts open, its
/// cards are revealed one by one or all at once and collected into the player's records. An ad wins an extra card,
/// another a free Bronze chest opened straight after.
class LootOpenedScreen : public Component {
    COMPONENT(LootOpenedScreen, Component)

public:
    /// Binds the chest that the next showing opens.
    void SetLootOpenedScreen(const LootData& chest);

    /// Waits until the condition holds or the time-out, in game seconds, has run out; once the time is up the
    /// condition is no longer asked.
    static Wait WaitForDone(float timeout, std::function<bool()> predicate);
    /// The same in unscaled seconds.
    static Wait WaitForRealTimeDone(float timeout, std::function<bool()> predicate);

    // The controls.
    void OnPressedOpenLootButton(bool skip);
    void RevealLoot();
    void OnPressedSkipClaimAfterChestOpened();
    void SortItemsOnPressedCollect();
    void OnPressedCollect();
    void OnPressedDoubleCollect();
    /// The main action of the moment: open, reveal, collect or claim.
    void OnPressedMainAction();

    // The extra card and the free chest.
    LootDataAdGift GetLootDataGained();
    void SetLootSecondGiftData(const LootDataAdGift& gift);
    /// Records a won extra card on the queued chest on show.
    void SetLootData(const LootDataAdGift& gift);
    void SkipLootDataGift();
    /// Grants `gift` as the extra card once the chest's cards are laid out, as the ad's reward would; nothing in the
    /// game's own flow starts it.
    Routine SetLootDataAdGift(LootDataAdGift gift);
    void OnPressedGiftCardAd();
    void OnAdCompleted();

    // The payments. Each pays the chest on show, found in the queue by its id, and removes it.
    void CollectWithDouble();
    void CollectBeforeAdLoot();
    void CoinIncreaseAnimation(int targetCoin);
    void RevealCards();

    /// Raised once by the collect while `dontSkipNewMessage` is set, then emptied.
    Event<> ClosedEvent;
    /// The collect closes the popup and raises `ClosedEvent` instead of moving on to the next notification. Cleared
    /// whenever the screen hides, except across the free chest's hide and show.
    bool dontSkipNewMessage = false;

    /// The chest on show.
    LootData lootData;

    // The chest and its stage.
    Ref<Object> lootObject;
    Ref<Object> lootObjectMain;
    PairList<ChestType, Ref<Object>> ChestTypeObjectPairs;
    Ref<Object> lootParticle;
    Ref<Object> lootSunShine;
    Ref<Label> coinCount;
    Ref<Label> cardCount;
    Ref<Label> rewardTypeText;
    /// The glowing plinths under the chest: their overlay materials pulse while the chest is closed.
    Ref<GlowBox> glowBox1;
    Ref<GlowBox> glowBox2;
    Ref<Object> rewardsHeader;
    Ref<Image> spotLight;
    Ref<Object> lootComePosition;
    Ref<Object> lootCenterPosition;
    Ref<Image> rarityBG;
    Ref<Animator> cameraAnimator;
    Ref<LootSoundManager> lootSoundManager;

    // The cards.
    Ref<Object> cardsParent;
    Ref<Object> frame;
    Ref<Object> cardCountTransform;
    Ref<Label> cardCountText;
    std::vector<Ref<Object>> lootObjects;
    std::vector<Ref<Object>> listed;
    Ref<Object> withAdObject;
    Prefab<LootCoinView> lootCoinView;
    Prefab<LootCoinView> lootDiamondView;
    Prefab<LootCarView> lootCarView;
    Prefab<LootBoosterView> lootBoosterView;
    Prefab<LootCountableBoosterView> lootCountableBoosterView;

    // The controls.
    Ref<Button> openLootButton;
    Ref<Button> revealLootButton;
    Ref<Button> SkipClaimButton;
    Ref<Button> SkipRevealClaimButton;
    Ref<Button> collectButton;
    Ref<Button> doubleCollectButton;
    Ref<Button> nextButton;
    Ref<Object> noAdAvailablePopup;
    Ref<Object> tutorialHand;
    Ref<Object> tutorialHand2;
    /// Put on the claim button when the tutorial chest's cards are laid out.
    Prefab<TutorialHand> tutorialHandPrefab;
    Ref<Image> coinImagePrefab;

    Ref<::StarGiftView> starGiftView;
    Ref<::XpGiftView> XpGiftView;

    bool inAnimation = false;
    bool doubleCollectClosed = false;
    bool lootGainedWithAd = false;
    bool isSkipClaim = false;
    bool kesitState = false;
    bool AllCompleted = false;
    /// The extra card was let go without its ad.
    bool IsLootGainedWithAdCompleted = false;
    bool claimPressed = false;
    bool passFirstEvent = false;
    int cardStartIndex = 0;
    int cardCurrentIndex = 0;
    bool cardIsDone = false;
    /// The gift won on this showing, until it is recorded.
    std::optional<LootDataAdGift> shownGift;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The queued entry of the chest on show; none when it is no longer queued.
    std::optional<LootData> QueuedChest() const;
    /// Pays the chest into the records and removes it from the queue; false when it was not queued.
    bool Pay(const LootData& chest, bool extraCoins, bool analytics);
    void AfterPayment();
    void CloseAfterCollect();
    void PlayClip(int index);
    /// Builds the face-down cards of the chest on show, the extra card last.
    Routine BuildCards();
    bool cardsBuilt = false;
    /// The extra card's ad paid: the card is marked and plays.
    void MarkGiftClaimed();
    Routine LootCoroutine();
    Routine SortFastLootElements();
    Routine OpenDelay(int currentIndex, bool isFirst);
    Routine SortOnView();
    Routine CollectButtonCoroutine();
    Routine CoinIncreaseAnimationCorouitine();
    void ShowCollectControls();
    void UpdateCounter();
    Ref<Object> Part(const Ref<Object>& card, std::string_view path) const;
    bool IsGiftCard(const Ref<Object>& card) const;
    bool IsNewCar(const Ref<Object>& card) const;
    void Trigger(const Ref<Object>& card, const std::string& trigger) const;

    /// A glow box's layer; none when the box has no such layer.
    static Ref<Graphic> GlowMaterial(const Ref<GlowBox>& box, size_t index);
    void StartGlowLoops();
    void StopGlowLoops();
    void ShowGlowBoxes(bool shown);
    Tween sequence2;
    Tween sequence3;
    Tween sequence4;

    Ref<TutorialHand> claimHand;
    /// Set while the free chest's showing follows the paid one.
    bool keepHandBack = false;
};
