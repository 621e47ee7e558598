/*
 * Proposes the stored name and flag to a new player and, once they are accepted, writes the first
 * profile, booster and car records. OnStart fills the input and the tile, then tries
 * SkipPlayScreen at once; the create button goes through the same check later. A flag choice
 * arrives through PlayerProfile::OnFlagChange, not from the popup itself, and the name of the
 * tile's picture is what finally gets saved.
 */
#include "menu/profile/PlayerInfoScreen.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "menu/frame/MenuController.h"
#include "menu/profile/FlagButton.h"
#include "online/login/PlayFabLoginController.h"
#include "race/setup/RaceProfile.h"
#include "race/setup/RaceSettings.h"
#include "tutorial/TutorialMemory.h"

#include <algorithm>

REFLECT(PlayerInfoScreen, FIELDS(playerNickNameInput, profileCreateButton, flagButton, ChangeFlagPopup),
        HANDLERS(OnPressedProfileCreateButton))

namespace {

constexpr char FillNameTutorialName[] = "FillName";
constexpr float RedSeconds = 0.5f;
constexpr float WhiteSeconds = 0.3f;
/// The three cars that every new garage holds.
constexpr std::array StartingCars{"s_9", "s_12", "s_5"};

// An unknown name falls back to the first flag, and an empty list gives null. The fallback reaches
// the profile too, because saving takes the name from the tile's picture.
std::shared_ptr<Sprite> FlagNamed(const std::string& name)
{
    const auto flags = GameData::GetAllFlagSprites();
    const auto found = std::ranges::find(flags, name, &Sprite::AssetName);
    return found != flags.end() ? *found : flags.empty() ? nullptr : flags.front();
}

} // namespace

void PlayerInfoScreen::OnStart()
{
    // Naming the player is a lesson of its own until the name is saved.
    TutorialMemory::Set(true, FillNameTutorialName);
    playerNickNameInput->SetText(PlayerProfile::CencoredRealName());
    firstName = PlayerProfile::CencoredRealName();
    PlayerProfile::OnFlagChange.Add(this, &PlayerInfoScreen::HandleSelectedFlag);
    SetFlags();
    // Comes last because it reads the name from the input and the flag from the tile, both filled
    // above. A valid name closes the screen within this very call.
    SkipPlayScreen();
}

void PlayerInfoScreen::SetFlags()
{
    ShowChosenFlag();
    flagButton->OnPressedFlagButton.Add(this, &PlayerInfoScreen::OnPressedFlagButton);
}

void PlayerInfoScreen::ShowChosenFlag()
{
    flagButton->SetFlagButton(FlagNamed(PlayerProfile::FlagName()));
}

void PlayerInfoScreen::SkipPlayScreen()
{
    const std::string name = playerNickNameInput->Text();
    // Counts decoded characters, not bytes: "Çağla" is 5 characters in 7 UTF-8 bytes, so a byte
    // count would refuse some names that fit the limit.
    const size_t length = Text::Decode(name).size();
    if (length == 0 || length > size_t(LongestName)) {
        StartRoutine(FlashInput());
        return;
    }
    SavePlayerNickNameAndFlag(name, flagButton->FlagName());
    if (const auto menu = MenuController::Existing())
        menu->StartScreen();
    GetObject()->SetActive(false);
}

// Two rounds of red and white, 2 x (0.5 + 0.3) = 1.6 seconds in all, ending on white.
Routine PlayerInfoScreen::FlashInput()
{
    const Ref<Image> field = playerNickNameInput->GetComponent<Image>();
    for (int flash = 0; flash < 2; ++flash) {
        field->SetColor({1, 0, 0, 1});
        co_await Seconds(RedSeconds);
        field->SetColor({1, 1, 1, 1});
        co_await Seconds(WhiteSeconds);
    }
}

void PlayerInfoScreen::OnPressedProfileCreateButton()
{
    PlayerProfile::OnFlagChange.RemoveAll(this);
    SkipPlayScreen();
}

void PlayerInfoScreen::OnPressedFlagButton(Ref<FlagButton>)
{
    ChangeFlagPopup->SetActive(true);
}

void PlayerInfoScreen::HandleSelectedFlag()
{
    ChangeFlagPopup->SetActive(false);
    ShowChosenFlag();
}

void PlayerInfoScreen::SavePlayerNickNameAndFlag(std::string nickName, std::string flagName)
{
    TutorialMemory::Set(false, "");
    // Must precede the display name call below, which reads the name with its id back from the
    // profile.
    PlayerProfile::SetNickNameWithId(nickName);
    PlayerProfile::SetFlagName(flagName);
    PlayFabLoginController::Instance()->SetDisplayNameForPlayer(PlayerProfile::NickNameWithId(), false);
    PlayerProfile::SetIsNameChanged(false);
    // A player who kept the proposed name is asked later to choose one.
    PlayerProfile::SetShowChangeName(firstName == PlayerProfile::RealName());
    PlayerProfile::SetIsGarageTutorialCompleted(false);

    const auto& boosters = GameData::AllAbilities();
    // The second argument is true only for the last record: three boosters pass false, false,
    // true.
    for (size_t i = 0; i < boosters.size(); ++i)
        PlayerProfile::SavePlayerAbilityData(boosters[i]->GetabilityDefaultValue(), i + 1 == boosters.size());
    // The matches are collected first so that the saving loop can tell which one is the last.
    std::vector<std::shared_ptr<CarPreset>> cars;
    for (const auto& car : GameData::AllAvailableCars())
        if (std::ranges::find(StartingCars, car->CarID()) != StartingCars.end())
            cars.push_back(car);
    for (size_t i = 0; i < cars.size(); ++i)
        PlayerProfile::SavePlayerCarData(cars[i]->GetDefualtPlayerCarDataFromCarPreset(), i + 1 == cars.size());

    if (const auto leagues = GameData::GetLeagues(); leagues && !leagues->NormalLeagues().empty())
        RaceProfile::DeleteRaceSettingsSetup(*leagues->NormalLeagues().front());
    RaceSettings::SetIsTutorial(false);
    PlayerProfile::SetIsFirstOpenGame(false);
}
