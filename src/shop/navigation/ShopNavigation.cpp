/*
 * Keeps the shop's tabs and its scroll position in step. A press runs from Clicked through
 * SelectTab to Select, which sets the shop's target section and lets the screen scroll there; the
 * scroll event then picks the tab to light. The bar's _currentTab is shared state: TabDeActivate
 * spares the tab it names, so code that wants each tab dark must clear or move it first.
 */
#include "shop/navigation/ShopNavigation.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/frame/MenuController.h"
#include "shop/ShopScreen.h"

#include <cmath>

REFLECT(ShopNavigationTab, FIELDS(_tabSection, _tabActive, _tabDeActive), OPTIONAL(_tabButtonImage), HANDLERS(Clicked))
REFLECT(ShopNavigation, FIELDS(_tabs), OPTIONAL(_shopScreen))
REFLECT(ScrollRectShop, OPTIONAL(_shopScreen))

namespace {

Ref<ShopScreen> FindShop()
{
    const Ref<MenuController> menu = MenuController::Existing();
    return menu ? menu->FindScreen<ShopScreen>() : Ref<ShopScreen>();
}

ShopScreen::Section SectionOf(ShopNavigationTab::TabSection tab)
{
    using enum ShopNavigationTab::TabSection;
    switch (tab) {
    case Offers: return ShopScreen::Section::SpecialSection;
    case Boosters: return ShopScreen::Section::BoosterSection;
    case Resources: return ShopScreen::Section::DiamondSection;
    case CarPacks: return ShopScreen::Section::CarPackSection;
    }
    // Reached only by a value outside the enum; the four tabs return above.
    return ShopScreen::Section::None;
}

} // namespace

void ShopNavigationTab::Select()
{
    ShopScreen::ShopTargetSection = SectionOf(_tabSection);
    if (const Ref<ShopNavigation> bar = ShopNavigation::Instance(); bar && bar->_shopScreen)
        bar->_shopScreen->GoToTarget();
}

int ShopNavigationTab::CheckSection() const
{
    return int(SectionOf(_tabSection));
}

void ShopNavigationTab::TabActivate()
{
    if (_tabButtonImage)
        _tabButtonImage->SetSprite(_tabActive);
    if (const Ref<ShopNavigation> bar = ShopNavigation::Instance())
        bar->_currentTab = this;
}

void ShopNavigationTab::TabDeActivate()
{
    const Ref<ShopNavigation> bar = ShopNavigation::Instance();
    // The lit tab refuses to go dark while it is the current one, so a sweep over the tabs leaves
    // it lit.
    if (bar && bar->_currentTab == Ref<ShopNavigationTab>(this))
        return;
    if (_tabButtonImage)
        _tabButtonImage->SetSprite(_tabDeActive);
}

void ShopNavigationTab::Clicked()
{
    if (const Ref<ShopNavigation> bar = ShopNavigation::Instance())
        bar->SelectTab(this);
}

int ShopNavigation::TabIndexAt(float y)
{
    return TabIndexAt(y, {OffersAbove, BoostersAbove, ResourcesAbove});
}

// Counts the starts that y has not risen above. With 0.865, 0.737 and 0.316, a y of 0.5 passes the
// first two and stops at the third, giving 2. A y exactly on a start belongs to the tab below it:
// 0.865 gives 1. The starts must run from highest to lowest, as the loop stops at the first one
// below y.
int ShopNavigation::TabIndexAt(float y, const std::vector<float>& starts)
{
    // A NaN fails each comparison and would otherwise come out as 0, lighting the first tab.
    if (std::isnan(y))
        return -1;
    int index = 0;
    while (index < int(starts.size()) && y <= starts[std::size_t(index)])
        ++index;
    return index;
}

void ShopNavigation::OnWake()
{
    // The bar belongs to its menu scene: a newer menu's bar takes over from one that a scene load left behind.
    instance = this;
    for (const Ref<ShopNavigationTab>& tab : _tabs)
        if (!tab->_tabButtonImage)
            tab->_tabButtonImage = tab->GetComponent<Image>();
}

void ShopNavigation::OnStart()
{
    if (!_shopScreen)
        _shopScreen = FindShop();
    if (_shopScreen && _shopScreen->shopScroll)
        _shopScreen->shopScroll->OnValueChanged.Add(this, &ShopNavigation::OnValueChangedShopScreenScroll);
    SetDefault();
}

void ShopNavigation::OnDestroy()
{
    // A newer bar may already have taken the place, and its entry must survive the end of this
    // one.
    if (instance == Ref<ShopNavigation>(this))
        instance = nullptr;
}

void ShopNavigation::SelectTab(Ref<ShopNavigationTab> tab)
{
    // Cleared first so that the sweep darkens the old tab too. No tab is lit here; that is left to
    // the scroll.
    _currentTab = nullptr;
    DeSelectAllTab();
    tab->Select();
}

void ShopNavigation::DeSelectAllTab()
{
    for (const Ref<ShopNavigationTab>& tab : _tabs)
        tab->TabDeActivate();
}

void ShopNavigation::SetDefault()
{
    scrollValue = {1, 1};
    if (_tabs.empty())
        return;
    // The lit tab cannot be darkened while it is current, so the first tab is made current before
    // the old one is switched off. If the first tab was the lit one, it simply stays lit.
    const Ref<ShopNavigationTab> lit = _currentTab;
    if (lit) {
        _currentTab = _tabs.front();
        lit->TabDeActivate();
    }
    DeSelectAllTab();
    _tabs.front()->TabActivate();
}

void ShopNavigation::OnValueChangedShopScreenScroll(Vec2 position)
{
    if (!_shopScreen || !_shopScreen->IsExpanded())
        return;
    // The sections' heights change with the screen and with what the player owns, so the tabs follow where the
    // sections really are; the fixed thresholds serve only a list whose places are not known.
    const std::vector<float> starts = _shopScreen->TabStarts();
    const int index = starts.empty() ? TabIndexAt(position.y) : TabIndexAt(position.y, starts);
    scrollValue = position;
    // The position is kept even when it belongs to no tab; the tab lit before then stays lit.
    if (index < 0 || index >= int(_tabs.size()))
        return;
    _currentTab = nullptr;
    DeSelectAllTab();
    _tabs[std::size_t(index)]->TabActivate();
}

void ScrollRectShop::OnBeginDrag(const PointerEvent& event)
{
    // The base class begins its drag before the running jump is stopped.
    ScrollView::OnBeginDrag(event);
    if (_shopScreen)
        _shopScreen->DisableScrollMove();
}

void ScrollRectShop::OnEnable()
{
    if (const Ref<ShopScreen> shop = FindShop())
        _shopScreen = shop;
}
