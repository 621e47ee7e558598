#include "garage/setup/BoosterSelectTab.h"

#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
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

} // namespace
