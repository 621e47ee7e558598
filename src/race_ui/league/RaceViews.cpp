/*
 * Thin views whose buttons hand over to GameUiController, which does the actual restart or return
 * to the menu. The loser's panel fills itself from the profile whenever it is enabled, while the
 * sort view is filled by a call from outside.
 */
#include "race_ui/league/RaceViews.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/entity/CarStatistic.h"
#include "race_ui/GameUiController.h"

REFLECT(LooserScreen, OPTIONAL(nickNameText, flagImage), HANDLERS(OnPressedAdRestartButton, OnPressedNormalSkipButton))
REFLECT(WinnerScreen, HANDLERS(OnPressedSkipButton))
REFLECT(RaceInfoPopup)
REFLECT(RaceStartScreen, HANDLERS(OnPressedStartRaceButton))
REFLECT(RaceSortView, OPTIONAL(textPrefab))
REFLECT(SegmentUI)

void LooserScreen::OnEnable()
{
    // Both parts are optional, so a scene may leave out the name or the flag.
    if (nickNameText)
        nickNameText->SetText(PlayerProfile::CencoredRealName());
    if (flagImage)
        flagImage->SetSprite(GameData::GetFlagSprite(PlayerProfile::FlagName()));
}

void LooserScreen::OnPressedAdRestartButton()
{
    GameUiController::Instance()->RestartLevel();
}

void LooserScreen::OnPressedNormalSkipButton()
{
    GameUiController::Instance()->SkipMainMenu();
}

void WinnerScreen::OnPressedSkipButton()
{
    GameUiController::Instance()->SkipMainMenu();
}

void RaceSortView::InitiliazeRaceCarSortView(std::vector<std::shared_ptr<CarStatistic>> statistics)
{
    allCarStatictics = std::move(statistics);
    // The records are kept even when there is no prefab to make texts from.
    if (!textPrefab)
        return;
    for (size_t i = 0; i < allCarStatictics.size(); ++i) {
        const Ref<Label> text = Instantiate(textPrefab);
        text->GetObject()->SetLocalScale(Vec3{1});
        // The copy is activated explicitly, so the prefab itself may be inactive in the scene.
        text->SetActive(true);
        carSortTexts.push_back(text);
    }
}

void RaceSortView::HandleChangeCarsRating()
{
    // A change of places is only logged; the texts stay as they are.
    Log::Info("Updated RaceSort");
}
