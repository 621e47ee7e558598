#include "garage/setup/BoosterSelectTab.h"

#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "race/setup/RaceSetupSettings.h"
#include "support/Harness.h"

namespace {

void Own(const std::string& id, int uses)
{
    auto record = PlayerProfile::GetPlayerAbilityData(id);
    ASSERT_TRUE(record) << id;
    record->abilityCollected = 1;
    record->remainingAmount = uses;
    PlayerProfile::SavePlayerAbilityData(*record, true);
}

bool Shown(const Ref<Object>& part)
{
    return part && part->IsActiveSelf();
}

// What a list card's corner says: uses for an owned booster, "∞" without a count, the ad for a spent one, and nothing
// but the padlock for one not owned yet, whatever uses its record holds.
TEST(BoosterList, TellsUsesOnlyOnBoostersThePlayerOwns)
{
    Own("turbo_1", 0);
    Own("missile_01", 2);
    Own("shield_01", 0);
    auto locked = PlayerProfile::GetPlayerAbilityData("shockmine_1");
    locked->remainingAmount = 3;
    PlayerProfile::SavePlayerAbilityData(*locked, true);

    const Ref<Object> holder = Instantiate(Prefab<Object>::Load("Menu/RaceSetup/BoosterList"));
    const Ref<BoosterSelectionPopup> list = holder->GetComponentInChildren<BoosterSelectionPopup>(Hidden::Include);
    list->GetObject()->SetActive(true);
    RunFrames(1);

    struct Case {
        const char* id;
        bool uses;
        const char* text;
        bool spent;
        bool padlock;
    };
    for (const Case& card : {Case{"turbo_1", true, "∞", false, false}, Case{"missile_01", true, "2", false, false},
                             Case{"shield_01", false, "", true, false}, Case{"shockmine_1", false, "", false, true},
                             Case{"beam_01", false, "", false, true}}) {
        const Ref<AbilityLoot> shown = *list->boosterDictionary.Find(card.id);
        EXPECT_EQ(Shown(shown->remainingAmountParent), card.uses) << card.id;
        if (card.uses)
            EXPECT_EQ(shown->remainingAmountText->Text(), card.text) << card.id;
        EXPECT_EQ(Shown(shown->remainingAmountPassiveParent), card.spent) << card.id;
        EXPECT_EQ(Shown(shown->adIcon), card.spent) << card.id;
        EXPECT_EQ(Shown(shown->greyImage), card.spent) << card.id;
        EXPECT_EQ(Shown(shown->lockImage), card.padlock) << card.id;
    }
}

// The uses text sits in a square box for a count and in a taller one, a little up and left, for "∞", which is drawn
// larger, at its full size, or the flat sign would read as a smudge; the tab draws "∞" with its half shadow, and a
// booster put into a slot by a change with the full one when it counts its uses.
TEST(BoosterChooser, FitsTheUsesTextToWhatItSays)
{
    Own("turbo_1", 0);
    Own("missile_01", 2);
    RaceSetupSettings::selectedAbilityIds = {"turbo_1", "missile_01"};
    const Ref<Object> chooser = Instantiate(Prefab<Object>::Load("Menu/RaceSetup/BoosterChooser"));
    const Ref<BoosterSelectTab> tab = chooser->GetComponent<BoosterSelectTab>();
    ASSERT_GT(tab->normalShadow.shadow, tab->halfShadow.shadow);
    RunFrames(1);

    const auto box = [](const Ref<AbilityLoot>& slot) {
        const RectLayout& rect = slot->remainingAmountText->Layout();
        return std::pair{rect.Size(), rect.AnchoredPosition()};
    };
    const Ref<Label> unlimited = tab->abilityLoot[0]->remainingAmountText;
    const Ref<Label> counted = tab->abilityLoot[1]->remainingAmountText;
    const Vec2 tagText = counted->Layout().Size();
    EXPECT_EQ(unlimited->Text(), "∞");
    EXPECT_EQ(box(tab->abilityLoot[0]), std::pair(Vec2{50, 70}, Vec2{-3, 5}));
    EXPECT_EQ(unlimited->shadow, tab->halfShadow.shadow);
    EXPECT_EQ(counted->Text(), "2");
    EXPECT_EQ(box(tab->abilityLoot[1]).first, tagText);
    const float countSize = counted->FontSize();
    const auto drawnLarger = [countSize](const Ref<Label>& label) {
        EXPECT_GT(label->FontSize(), countSize * 1.3f);
        EXPECT_NEAR(label->TextRect().Size().x, label->PreferredSize().x, 0.5f) << "shrunk back to its box";
    };
    drawnLarger(unlimited);

    // The swap puts each into the other's slot by a change.
    tab->OnPressedChangeAbility(0);
    tab->OnPressedPopupAbility("missile_01");
    EXPECT_EQ(unlimited->Text(), "2");
    EXPECT_EQ(unlimited->Layout().Size(), (Vec2{60, 60}));
    EXPECT_EQ(unlimited->shadow, tab->normalShadow.shadow);
    EXPECT_EQ(unlimited->shadowColor, tab->normalShadow.shadowColor);
    EXPECT_EQ(unlimited->FontSize(), countSize);
    EXPECT_EQ(counted->Text(), "∞");
    EXPECT_EQ(counted->Layout().Size(), (Vec2{50, 70}));
    EXPECT_EQ(counted->shadow, tab->halfShadow.shadow);
    drawnLarger(counted);

    // The list's cards draw it alike.
    const Ref<BoosterSelectionPopup> list = tab->boosterSelectionPopup;
    list->GetObject()->SetActive(true);
    RunFrames(1);
    drawnLarger((*list->boosterDictionary.Find("turbo_1"))->remainingAmountText);
    EXPECT_EQ((*list->boosterDictionary.Find("missile_01"))->remainingAmountText->FontSize(), countSize);
}

} // namespace
