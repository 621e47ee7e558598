#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "menu/frame/BaseScreen.h"

#include <map>
#include <string>
#include <vector>

class Button;
class CarPacksObserver;
class CarShopPackView;
class ScrollView;
class ShopNavigation;
class ShopPack;
class ShopPackPopup;
struct Pack;

/// The league menu's shop: one long list of sections built once per menu from the catalog and the local packs. It
/// opens collapsed, showing only the special offers, the chests and the card packs, and shows the rest when expanded
/// or sent to a section. Packs priced in diamonds or coins are paid here; real-money packs go to the store, and their
/// grant calls back into UpdateShopPacks and CheckShopCars.
class ShopScreen : public BaseScreen {
    COMPONENT(ShopScreen, BaseScreen)

public:
    /// The shop's sections, which every opener of the shop asks for.
    enum class Section {
        None = 0,
        DiamondSection = 1,
        CoinSection = 2,
        BundleSection = 3,
        CountableBoosterSection = 4,
        LootsSection = 5,
        BoosterSection = 6,
        SpecialSection = 7,
        TargetCarSection = 8,
        CarPackSection = 9
    };

    static constexpr char StarterPackId[] = "starter_pack";
    static constexpr char SpecialCoinPackId[] = "diamondpack_5";
    static constexpr char NoAdPackId[] = "noad";
    static constexpr char SpecialBundleId[] = "specialbundle";
    /// Below this height over width the backdrop and title take the short screens' places.
    static constexpr float ShortRatio = 1.8f;
    static constexpr float ScrollSeconds = 2;
    static constexpr float EmptyWarningDelay = 3;
    static constexpr float LayoutWidth = 720;

    /// The car whose cards the player came to buy; empty when there is none.
    inline static std::string targetCarIdFromShopScreen;
    /// The car whose pack the next scroll to the car packs looks for.
    inline static std::string targetScrollCarId;
    /// Where the shop opens next, set by whoever sends the player there.
    inline static Section ShopTargetSection = Section::None;

    /// Opens the menu's shop tab at `section`; None leaves the section that was asked for last. False, with nothing
    /// opened, when no menu with a shop is showing.
    static bool Open(Section section);

    void OpenScreen() override {}
    void CloseScreen() override {}
    MenuTab Tab() const override { return MenuTab::Shop; }
    virtual void OnSnapped() {}

    /// Builds every section, a few views a frame, once the catalog is ready.
    Routine InitShopScreen();
    void GoToTarget();
    void OnPressedMoreButton();
    void DisableScrollMove();
    /// The page keys and arrows: +1 a page further down the list, -1 back up.
    void ScrollByPage(int direction);
    void UpdateShopPacks(const Pack& pack);
    void CheckShopCars();
    void ClickStarterPack();
    void OnPressedExitButton();
    void CheckEmptyShopState();
    bool IsExpanded() const;
    /// The scroll positions (1 at the top) from which the bar's second, third and fourth tabs light: where the
    /// boosters, the diamonds and the car packs come to the top of the view. Empty while the shop is collapsed or its
    /// list fits the view.
    std::vector<float> TabStarts() const;
    bool IsBuilt() const { return shopViewInitiliazed; }

    // The buy buttons (ShopScreenPurchases.cpp).
    void HandlePurcheseLootPack(Ref<ShopPack> view);
    void OnPressedBuyButton(const Pack& pack);
    void OnPressedInstantBoosterBuy(Ref<ShopPack> view);
    void OnPressedPerfectLaunchBoosterBuy(Ref<ShopPack> view);
    void HandlePressedCountableBoosterBuy(Ref<ShopPack> view);
    void OnPressedCardPackBuy(Ref<ShopPack> view);
    void HandlePressedCarPackBuy(Ref<CarShopPackView> view);
    void OnPressedBuyNoAd(Ref<ShopPack> view);
    void SetNeedDiamondPop();
    void OnPressedShopCoinButton(int amount);

    std::map<std::string, Ref<ShopPack>> shopPackDictionary;
    std::map<std::string, Ref<ShopPack>> lootWithDiamond;
    std::map<std::string, Ref<ShopPack>> keyValuePairs;
    /// In the order they were placed, with the pack's coins.
    std::vector<std::pair<Ref<ShopPack>, int>> coinPacks;

    Ref<Object> contentParent;
    Ref<ScrollView> shopScroll;
    Ref<Object> bundleParent, coinParent, diamondParent, instatnBoosterParent, specialOfferParent,
        lootDiamandPacksParent, packParent, countableBoostersParent, countableBoosterInstantiateParent,
        newCarPackParent, newCarPackInstantiateParent, cardsParent, cardInstantiateParent;
    Ref<Object> diamondParentTargetPoint, coinParentTargetPoint, bundleParentTargetPoint, countableBoosterPoint,
        lootDiamandPacksParentTargetPoint, instatnBoosterParentTargetPoint, specialOfferParentTargetPoint,
        cardsParentTargetPoint, newCarPackParentTargetPoint;
    Ref<Object> moreOfferButton, noMoreAdBar, noMoreAdParent, emptyShowWarning, closeButton, mainBG, topTitle;
    /// Holds all but the backdrop; shown smaller on a canvas narrower than LayoutWidth.
    Ref<Object> fitFrame;
    Ref<ShopPackPopup> shopPackPopup;
    Ref<CarPacksObserver> carPackObserver;
    Ref<ShopNavigation> _shopNavigation;

    Prefab<ShopPack> bundlPackPrefab, diamondPack, coinPack, instantPack, perfectLaunchPack, noAdPackPrefab,
        lootPackWithdiamond, countableBoosterPack, cardsPackPrefab, carPack;

    float snap = 0;
    bool _scrollAnimActive = false;
    bool shopViewInitiliazed = false;
    bool carPackInit = false;
    bool isApplicationQuitting = false;
    Ref<BaseScreen> targetScreen;
    Ref<ShopPack> noAdPackTransform, specialCoinTransform;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine BuildViews();
    Routine OpenStarterPack();
    Routine ScrollTo(Ref<Object> target);
    Ref<ShopPack> InstantiateShopPack(const Pack& pack, const Ref<Object>& parent, const Prefab<ShopPack>& prefab);
    void InstantiateNoAdPack(const Pack& pack);
    void SpecialOfferSection();
    void SetDefaultView();
    void FitFrame();
    void MarkBoughtPacks();
    void ShowSections(bool shown);
    Ref<Object> TargetOf(Section section);
    /// How far down the list the object's top edge lies, from the top of the content.
    float OffsetOf(const Ref<Object>& object) const;
    Ref<ShopPack> FindView(const std::map<std::string, Ref<ShopPack>>& registry, const Ref<ShopPack>& view,
                           std::string& id) const;

    /// The running jump to a section; a newer one replaces it rather than pulling the list against it.
    RoutineHandle scrollJump;
    RoutineHandle building;
};
