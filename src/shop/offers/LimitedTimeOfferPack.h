#pragma once

#include "data/chests/ChestType.h"
#include "data/shop/LimitedTimeOffersSO.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Template.h"

class ScrollSnap;

class Image;
class Label;
class Material;

/// One reward of an offer's row: its icon and amount, or its time of unlimited use.
class LimitedTimeOfferContentSlot : public Component {
    COMPONENT(LimitedTimeOfferContentSlot, Component)

public:
    /// Shows the reward: its amount, or the time of unlimited use it gives. An unlimited countable booster that the
    /// player has not got is shown as the uses it gives instead.
    /// A chest's picture takes `chestShine` when there is one.
    void Show(const OfferRewardData& reward, const std::shared_ptr<Material>& chestShine);

    Ref<Image> _slotImage;
    Ref<Label> _slotAmountText;
    Ref<Object> unlimitedMark;
    Ref<Label> _packHourText;
};

/// One limited-time offer in the shop: its current content's rewards, the time it has left and its price, in diamonds
/// or through the store.
class LimitedTimeOfferPack : public Component {
    COMPONENT(LimitedTimeOfferPack, Component)

public:
    static constexpr int MaxContentCountInSlot = 2;
    /// The uses of a countable booster that stand in for a time the player cannot use.
    static constexpr int UsesInPlaceOfTime = 5;

    void InitData(const LimitedTimeOfferData& offerData);
    void Purchase();
    void PurchaseWithDiamond();
    void PurchaseWithInApp();
    void GivePurchasedPack();
    ChestType GetChestType(const std::string& chestName);
    /// A reward's time of unlimited use as its slot shows it: "2h", or "90m" when not whole hours.
    static std::string CheckRewardDuration(int minutes);
    /// The random boosters' count an offer shows. Nothing in the game calls it.
    static std::string CalculateRandomBoosterCount() { return "5"; }
    const LimitedTimeOfferData& Offer() const { return _offerData; }

    Ref<Label> _offerNameText, _offerDiamondCostText, _offerInAppCostText, _offerDiscountText, _offerRemainingText,
        _coinDiamondText;
    Ref<Image> _coinDiamondImage;
    Ref<Object> _purchaseButtonDiamond, _purchaseButtonInApp, _othersFirst, _othersSecond, _othersContentFirst,
        _othersContentSecond;
    Prefab<LimitedTimeOfferContentSlot> _contentSlot;
    std::shared_ptr<Material> _chestShineMaterial;

private:
    void OnEnable() override;
    void OnFrame() override;
    void AddSlot(const OfferRewardData& reward);
    void ShowRemaining();

    LimitedTimeOfferData _offerData;
    OfferContent currentContent;
    std::vector<Ref<LimitedTimeOfferContentSlot>> _otherPacks;
    ChestType chestType = ChestType::Bronze;
    DateTime dateTimeFinish;
    bool _timerActive = false;
    bool hasOffer = false;
    float timeCounter = 60;
};

/// The shop's offer area: one view for each enabled offer within the player's level, in the offers' order.
class LimitedTimeOfferShopPacksManager : public Component {
    COMPONENT(LimitedTimeOfferShopPacksManager, Component)

public:
    static Ref<LimitedTimeOfferShopPacksManager> Instance() { return instance; }
    /// The offers' icon of that key; "perfect" and "instant" among them.
    static std::shared_ptr<Sprite> GetRewardSprite(const std::string& spriteKey);
    static bool IsWithinLevel(const LimitedTimeOfferData& offer, int level);

    /// The view of that offer, or null.
    Ref<LimitedTimeOfferPack> FindPack(const std::string& offerId) const;
    /// Takes away the last page dot and the panel at that place.
    void RemoveToggle(int index);

    Ref<Object> _parent;
    Prefab<LimitedTimeOfferPack> offerTemplate;
    Ref<Object> _content;
    Ref<ScrollSnap> SimpleScrollSnap;
    /// One dot to a page, the page in view lit.
    Prefab<> _toggle;
    Ref<Object> pagination;
    std::vector<Ref<LimitedTimeOfferPack>> limitedTimeOfferPacks;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LightDot(int panel);

    inline static Ref<LimitedTimeOfferShopPacksManager> instance;
    std::vector<LimitedTimeOfferData> _datas;
};
