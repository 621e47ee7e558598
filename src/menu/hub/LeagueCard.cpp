/*
 * Draws a city's card from two inputs: the stored record, which decides whether it is completed,
 * and a locked flag, which sets the frames, labels and race button. SetLeagueCard fills in the
 * city's texts and pictures and then reads the record. SetLockedState uses the completedLeagueCard
 * left by that read, so the record must be refreshed first. Both unlock animations share
 * HubAnimations::Unlock, but only MakeLockAnimation changes the card's state.
 */
#include "menu/hub/LeagueCard.h"

#include "core/sound/SoundController.h"
#include "data/stages/CityScriptableObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/hub/CityProfile.h"
#include "menu/hub/HubAnimations.h"
#include "menu/hub/LeagueCardScroll.h"

REFLECT(LeagueCard,
        FIELDS(raceButton, mainFrame, leagueImage, bossSprite, leagueNameBG, lockBG, lockedState, lockImage,
               unlockImage, completedBadgeImage, leagueOpenFrame, leagueLockedFrame, leagueCompletedFrame,
               leagueNameOpenBG, leagueNameClosedBG, leagueNameText, stageCountText, bestStageText, lockedInfoText,
               checkPointText),
        HANDLERS(HandlePressedInfoButton, OpenCityInfoPop))

namespace {

constexpr float PadlockHeight = 50;
constexpr float UnlockSeconds = 2;
constexpr Color UnlockFlash{1, 0, 0.72f, 1};

// Resets the tint as well, because FadeLockAway leaves the frame and the name plate coloured and a
// new sprite would take on that colour.
void ShowUntinted(Image& image, std::shared_ptr<Sprite> sprite)
{
    image.SetSprite(std::move(sprite));
    image.SetColor(Colors::White);
}

} // namespace

void LeagueCard::SetLeagueCard(const CityScriptableObject& city)
{
    leagueNameText->SetText(city.cityName);
    leagueImage->SetSprite(city.cityHeaderSprite);
    lockedInfoText->SetText(city.unlockInfo);
    bossSprite->SetSprite(city.cityBossSprite);
    UpdateProfileDataView(city);
}

void LeagueCard::UpdateProfileDataView(const CityScriptableObject& city)
{
    // value() throws if the city has no record. CityProfile adds one for each city in GameData, so
    // `city` should come from there.
    const CityProfileData record = CityProfile::GetCityProfileData(city.cityId).value();
    completedLeagueCard = record.isCompleted;
    checkPointText->SetActive(false);
    bestStageText->SetActive(!completedLeagueCard);
    if (completedLeagueCard) {
        completedBadgeImage->SetActive(true);
        ShowUntinted(*mainFrame, leagueCompletedFrame);
    } else {
        const int best = record.reachedMaximumStage;
        bestStageText->SetText(best >= 1 ? "<color=yellow> BEST STAGE: </color>" + std::to_string(best) : "");
    }
}

void LeagueCard::SetLockedState(bool isLocked)
{
    leagueOpened = !isLocked;
    ShowUntinted(*leagueNameBG, isLocked ? leagueNameClosedBG : leagueNameOpenBG);
    // Being locked wins over being completed: a completed city that is locked still gets the
    // locked frame.
    const auto& openFrame = completedLeagueCard ? leagueCompletedFrame : leagueOpenFrame;
    ShowUntinted(*mainFrame, isLocked ? leagueLockedFrame : openFrame);
    lockedState->SetActive(isLocked);
    stageCountText->SetActive(leagueOpened);
    bestStageText->SetActive(leagueOpened && !completedLeagueCard);
    raceButton->SetInteractable(leagueOpened);
}

void LeagueCard::OpenCityInfoPop()
{
    GetComponentInParent<LeagueCardScroll>()->HandlePressedInfo(this);
}

void LeagueCard::MakeLockAnimation(Action onCompleted)
{
    SetLockedState(true);
    // The padlock takes 0.5 + 0.1 + 0.05 = 0.65 s to open and the fade 0.5 s more, so both are
    // over at about 1.15 s, before the card opens at UnlockSeconds.
    HubAnimations::Unlock(lockImage, unlockImage, PadlockHeight, 0.5f).OnComplete(this, [this] { FadeLockAway(); });
    Tween::DelayedCall(this, UnlockSeconds, [this, onCompleted] {
        SetLockedState(false);
        if (onCompleted)
            onCompleted();
    });
}

void LeagueCard::FadeLockAway()
{
    constexpr float Duration = 0.5f;
    Tween::Tint(leagueNameBG, UnlockFlash, Duration);
    Tween::Tint(mainFrame, UnlockFlash, Duration);
    Tween::Fade(lockBG, 0, Duration);
    Tween::Fade(lockedState, 0, Duration);
    Tween::LocalMoveY(unlockImage, -1000, Duration).OnComplete(this, [this] { unlockImage->SetActive(false); });
}

// Runs for about 0.8 s: a wait of 0.05, 0.4 for the padlock to open and 0.35 for it to drop. It
// leaves leagueOpened and the race button as they were.
Routine LeagueCard::MakeAnimation()
{
    co_await Seconds(0.05f);
    co_await HubAnimations::Unlock(lockImage, unlockImage, PadlockHeight, 0.25f);
    if (const auto sounds = SoundController::Instance())
        sounds->cashOutAudioSource->Play();
    co_await Tween::LocalMoveY(unlockImage, -PadlockHeight, 0.35f);
    unlockImage->SetActive(false);
}
