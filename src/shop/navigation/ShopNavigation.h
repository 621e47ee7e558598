#pragma once

#include "engine/base/Math.h"
#include "engine/ui/ScrollView.h"

#include <vector>

class Image;
class ShopScreen;
class Sprite;

/// One tab of the shop's bar.
class ShopNavigationTab : public Component {
    COMPONENT(ShopNavigationTab, Component)

public:
    enum class TabSection { Offers = 0, Boosters = 1, Resources = 2, CarPacks = 3 };

    /// Scrolls the shop to the tab's section; the scroll lights the tab.
    void Select();
    int CheckSection() const;
    void TabActivate();
    void TabDeActivate();
    void Clicked();

    TabSection _tabSection = TabSection::Offers;
    Ref<Image> _tabButtonImage;
    std::shared_ptr<Sprite> _tabActive;
    std::shared_ptr<Sprite> _tabDeActive;
};

/// The bar of four tabs over the shop's list: a press jumps to a section, and the scroll lights the tab of the part
/// in view. It lives and dies with its menu scene.
class ShopNavigation : public Component {
    COMPONENT(ShopNavigation, Component)

public:
    static constexpr float OffersAbove = 0.865f;
    static constexpr float BoostersAbove = 0.737f;
    static constexpr float ResourcesAbove = 0.316f;

    static Ref<ShopNavigation> Instance() { return instance; }
    /// The tab index for a vertical scroll position, 1 at the top; -1 for a position that is no number.
    static int TabIndexAt(float y);
    /// The same from where the second, third and fourth tabs' sections begin, highest first.
    static int TabIndexAt(float y, const std::vector<float>& starts);

    void SelectTab(Ref<ShopNavigationTab> tab);
    void DeSelectAllTab();
    void SetDefault();
    void OnValueChangedShopScreenScroll(Vec2 position);

    std::vector<Ref<ShopNavigationTab>> _tabs;
    Ref<ShopScreen> _shopScreen;
    Ref<ShopNavigationTab> _currentTab;
    Vec2 scrollValue{1, 1};

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    inline static Ref<ShopNavigation> instance;
};

/// The shop's scroll view: a drag stops the jump to a section at once.
class ScrollRectShop : public ScrollView {
    COMPONENT(ScrollRectShop, ScrollView)

public:
    void OnBeginDrag(const PointerEvent& event) override;

    Ref<ShopScreen> _shopScreen;

private:
    void OnEnable() override;
};
