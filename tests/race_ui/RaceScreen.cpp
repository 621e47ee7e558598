#include "race_ui/RaceScreen.h"

#include "abilities/BoosterAndPerkController.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQuery.h"
#include "menu/hub/LevelProfile.h"
#include "menu/hub/MenuPanel.h"
#include "race/flow/GameController.h"

namespace {

std::optional<Vec2> PointOf(std::string_view name)
{
    const Ref<Object> object = Scenes::FindObject(name);
    return object ? UiQuery::ReachablePoint(*object) : std::nullopt;
}

} // namespace

RaceScreen::RaceScreen()
{
    ZorvathsProfile::SetIsOnboardingCompleted(true);
    for (const char* lesson : {"IsRageUsed", "OverTakeOnboarding", "NearMissOnboarding"})
        StoredInt{lesson}.Set(1);
    for (PlayerBoosterData booster : GameData::AllPlayerAbilityDatas()) {
        StoredInt{"Instruction" + booster.boosterID}.Set(1);
        booster.abilityCollected = 0;
        PlayerProfile::SavePlayerAbilityData(booster, false);
    }
}

void RaceScreen::SetUpStage(int level, const std::vector<std::string>& boosterIds)
{
    LevelProfile::SetCurrentLevel(level);
    Scenes::LoadNow("Game");
    ui = GamePlayUi::Instance();
    ASSERT_TRUE(RunUntil([] { return CanReach("RaceButton"); }));
    RunSeconds(2);
    Tap("RaceButton");
    ASSERT_TRUE(RunUntil([] { return bool(GameController::PlayerCar()); }));
    for (const std::string& id : boosterIds)
        BoosterAndPerkController::Instance()->AddPlayerBooster(GameData::FindBooster(id), GameController::PlayerCar());
    RunSeconds(1);
}

void RaceScreen::StartStage(int level, const std::vector<std::string>& boosterIds)
{
    SetUpStage(level, boosterIds);
    Tap("SwipePanel");
}

bool RaceScreen::Shows(std::string_view text)
{
    return std::ranges::any_of(UiQuery::Texts(), [&](const UiQuery::ShownText& shown) {
        return Text::Contains(Text::Lower(shown.text), Text::Lower(text));
    });
}

bool RaceScreen::CanReach(std::string_view name)
{
    return PointOf(name).has_value();
}

void RaceScreen::Hold(std::string_view name)
{
    const std::optional<Vec2> point = PointOf(name);
    ASSERT_TRUE(point) << name << " is out of reach";
    InputFeed::FingerDown(*point);
    RunFrames(2);
}

void RaceScreen::Release()
{
    InputFeed::FingerUp();
    RunFrames(2);
}

void RaceScreen::Tap(std::string_view name)
{
    Hold(name);
    Release();
}

void RaceScreen::Press(Key key)
{
    InputFeed::KeyDown(key);
    RunFrames(2);
    InputFeed::KeyUp(key);
    RunFrames(2);
}
