#pragma once

#include "data/shop/LimitedTimeOffersSO.h"
#include "engine/scene/Template.h"
#include "shop/offers/LimitedTimeOfferPack.h"

class Image;
class Label;
class Material;
class LimitedTimeOfferContentSlot;

/// Which offer's popup comes over the menu, and when again: once a player has raced 5 times, an offer not shown
/// before, or last shown on an earlier day of this month.
class LimitedTimeOfferPopupManager {
public:
    static constexpr char LimitedTimeOfferPopUpDataName[] = "LimitedTimeOfferPopUpData";
    static constexpr int RacesBeforePopups = 5;

    /// The show record of one offer, local only.
    struct LimitedtimeOfferPopUpData {
        std::string _offerID;
        std::string _lastShowDate;
        RECORD(LimitedtimeOfferPopUpData, _offerID, _lastShowDate)
    };

    /// Queues the popup of the first offer on show that is due.
    static void CheckLimitedTimeOfferPopups();
    /// Queues the offer's popup when it is due, by its show record.
    static bool CheckPopUp(const LimitedTimeOfferData& offer);
    static bool HasOfferPopUpData(const LimitedTimeOfferData& offer);
    /// Whether the view's offer has a show record. Nothing in the game calls it.
    static bool CheckDailyOfferPopUp(const LimitedTimeOfferPack& pack) { return HasOfferPopUpData(pack.Offer()); }
    static std::optional<LimitedtimeOfferPopUpData> LoadOfferPopUpData(const LimitedTimeOfferData& offer);
    static void SaveOfferPopUpData(const LimitedTimeOfferData& offer);
    static void RemoveOfferPopUpData(const std::string& offerId);
    static void ShowOfferPopUp(const LimitedTimeOfferData& offer);

    /// The offer whose popup is queued.
    inline static std::optional<LimitedTimeOfferData> currentPopupPack;
};

/// One offer over the menu, bought there for diamonds or through the store.
class LimitedTimeOfferPopup : public Component {
    COMPONENT(LimitedTimeOfferPopup, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/TimeOfferPopUp";

    void Init(const LimitedTimeOfferData& offer);
    void HandlePressedDiamondPurchase();
    void HandlePressedInAppPurchase();
    void HandlePurchaseSuccesfull(const std::string& packId);
    void HandlePurchaseFailed();
    void HandlePressedClose();

    Ref<Label> _offerNameText, _offerDescriptionText, _offerRemainingText, _offerDiscountText, _offerDiamondCostText,
        _offerInAppCostText, _coinDiamondPriceText, _coinInAppPriceText, _coinAmountText;
    Ref<Image> _coinDiamondImage;
    Ref<Object> _purchaseButtonDiamond, _purchaseButtonInApp, _othersFirst, _othersSecond, _othersContentFirst,
        _othersContentSecond;
    Prefab<LimitedTimeOfferContentSlot> _contentSlot;
    std::shared_ptr<Material> _chestShineMaterial;

private:
    void OnDestroy() override;
    void StopListening();

    LimitedTimeOfferData offer;
    OfferContent content;
};
