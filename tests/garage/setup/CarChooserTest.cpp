#include "garage/setup/SelectedCarTab.h"

#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollSnap.h"
#include "garage/setup/RaceSetupRules.h"
#include "garage/setup/RaceSetupScreen.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "shop/ShopScreen.h"
#include "support/Harness.h"
#include "support/Owned.h"

namespace {

// The set-up's own carousel of fitting cars: it opens on the chosen car, a press on another card leaves the choice
// alone, and the car the carousel comes to rest on is the one chosen.
TEST(CarChooser, ChoosesTheCarTheCarouselSettlesOn)
{
    for (const char* id : {"s_14", "s_70", "s_23"})
        OwnCar(id, 1);
    for (const auto& regime : GameData::AllRegimes())
        if (regime->regimeId == GameData::StreetRegimeId)
            RaceSetupSettings::selectedRegime = regime;
    RaceSettings::selectedLeague = GameData::GetLeagues()->NormalLeagues().front();
    const std::vector<PlayerCarData> offered = RaceSetupRules::OfferedCars();
    ASSERT_GE(offered.size(), 2u);
    RaceSetupSettings::selectedCarId = offered[1].carId;

    const Ref<Object> chooser = Instantiate(Prefab<Object>::Load("Menu/RaceSetup/CarChooser"));
    const Ref<SelectedCarTab> tab = chooser->GetComponent<SelectedCarTab>();
    RunFrames(1);
    tab->SetPopup();
    RunSeconds(0.2f);
    ASSERT_EQ(tab->carSelectionScroll->NumberOfPanels(), int(offered.size()));
    EXPECT_EQ(tab->carSelectionScroll->SelectedPanel(), 1);
    EXPECT_EQ(tab->currentSelectedCarView, *tab->selectableCarViewDictionary.Find(offered[1].carId));

    tab->OnPressedLookButton(*tab->selectableCarViewDictionary.Find(offered[0].carId));
    EXPECT_EQ(RaceSetupSettings::selectedCarId, offered[1].carId);

    tab->carSelectionScroll->GoToPanel(0);
    EXPECT_EQ(RaceSetupSettings::selectedCarId, offered[0].carId);
    EXPECT_EQ(tab->CurrentSelectedCarTab->carId, offered[0].carId);
}

// With no car of the league's types, the need-car popup's shop answer sends the player to the shop where it was last
// asked to open, naming no section of its own, and goes; its close answer only goes.
TEST(CarChooser, TheNeedCarPopupsShopAnswerKeepsTheShopsSection)
{
    for (const auto& answer : {&NeedLeagueTypeCarPopup::OnPressedGoShop, &NeedLeagueTypeCarPopup::OnPressedClose}) {
        ShopScreen::ShopTargetSection = ShopScreen::Section::CarPackSection;
        const Ref<NeedLeagueTypeCarPopup> popup =
            Instantiate(Prefab<NeedLeagueTypeCarPopup>::Load(RaceSetupScreen::NeedLeagueTypeCarPath));
        popup->SetActive(true);
        RunFrames(1);
        (popup.Get()->*answer)();
        RunFrames(1);
        EXPECT_FALSE(popup);
        EXPECT_EQ(ShopScreen::ShopTargetSection, ShopScreen::Section::CarPackSection);
    }
}

} // namespace
