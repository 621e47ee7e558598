/*
 * Presents the next boss with a car and boosters, then reveals the panel in two timed steps.
 * OnEnable starts it: with a boss it goes through Init, without one straight to Introduce, so the
 * close button is enabled either way. DestroyView hands control back through OnComplete and
 * removes the panel.
 */
#include "missions/stage_ui/BossProfileViewer.h"

#include "core/util/ActionExtentions.h"
#include "core/util/Dotless.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "engine/base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/hub/LevelProfile.h"
#include "menu/hub/MenuPanel.h"
#include "race/stage/StageController.h"

REFLECT(BossProfileViewer,
        FIELDS(BossNameText, BossCarNameText, BossBoosterText, BossCarImage, BossImage, BossSilhouetteImage,
               boosterIconTemplate, BossBoosterParent, yuaSilhouetteSprite, wooSilhouetteSprite, babySilhouetteSprite,
               closeButton, AnimationContainer),
        HANDLERS(DestroyView))

namespace {

constexpr float RevealDelay = 0.5f;
// Counted from the reveal, so the button can be pressed 2 seconds after Introduce starts.
constexpr float CloseDelay = 1.5f;

/// The boss car of the stage's city, or else the boss's own.
const CarPreset& CarToShow(const BossScriptableObject& boss)
{
    // The city's car is looked up only when both the stage controller and the menu panel exist.
    // The first match wins.
    if (const auto stage = StageController::Instance(); stage && MenuPanel::Instance()) {
        const std::string cityId = stage->GetCurrentCityId();
        for (const auto& car : GameData::AllAvailableCars())
            if (car->bossBelongToCity == cityId)
                return *car;
    }
    return *boss.bossCar;
}

} // namespace

void BossProfileViewer::OnEnable()
{
    if (const auto boss = GameData::GetBossScriptableObject(LevelProfile::NextBeatBoss()))
        Init(*boss);
    else
        StartRoutine(Introduce());
}

void BossProfileViewer::Init(const BossScriptableObject& boss)
{
    const CarPreset& car = CarToShow(boss);
    BossNameText->SetText(Dotless(boss.bossName));
    BossCarNameText->SetText(Dotless(car.m_carName));
    SetSilhouette(boss.bossName);
    BossCarImage->SetSprite(car.carSkins.at(0).skinSprite);
    BossImage->SetSprite(boss.bossSprite);
    ShowBoosters(boss.bossDefaultBoosters);
    StartRoutine(Introduce());
}

void BossProfileViewer::SetSilhouette(const std::string& bossName)
{
    // The name must match exactly; any other leaves the silhouette as it was.
    if (bossName == "Yua")
        BossSilhouetteImage->SetSprite(yuaSilhouetteSprite);
    else if (bossName == "Mr Woo")
        BossSilhouetteImage->SetSprite(wooSilhouetteSprite);
    else if (bossName == "Baby Bill")
        BossSilhouetteImage->SetSprite(babySilhouetteSprite);
}

void BossProfileViewer::ShowBoosters(const std::vector<std::string>& boosterIds)
{
    for (const Ref<Object>& earlier : BossBoosterParent->Children())
        Destroy(earlier);

    const auto& boosters = GameData::AllAbilities();
    std::vector<std::string> names;
    for (const std::string& id : boosterIds) {
        const auto booster = std::ranges::find(boosters, id, &BoosterPreset::AbilityId);
        // An id that no ability has is skipped, so it adds neither an icon nor a name.
        if (booster == boosters.end())
            continue;
        const Ref<Image> icon = Instantiate(boosterIconTemplate, BossBoosterParent);
        icon->SetSprite((*booster)->abilitySprite);
        icon->SetActive(true);
        names.push_back((*booster)->AbilityName);
    }
    // The caption is read once, before the first overwrite. Read on each call, it would already
    // contain the earlier names, and they would pile up.
    if (!boosterCaption)
        boosterCaption = BossBoosterText->Text();
    BossBoosterText->SetText(*boosterCaption + Text::Join(names, "+"));
}

Routine BossProfileViewer::Introduce()
{
    co_await Seconds(RevealDelay);
    AnimationContainer->SetActive(true);
    co_await Seconds(CloseDelay);
    closeButton->SetInteractable(true);
}

void BossProfileViewer::DestroyView()
{
    // OnComplete is emptied before it is called, so a second press cannot run it again. As it is
    // read only here, it may be set after the panel is shown.
    ActionExtentions::SafeInvoke(std::exchange(OnComplete, nullptr));
    Destroy(GetObject());
}
