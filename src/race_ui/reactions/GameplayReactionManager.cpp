/*
 * Turns overtakes, near misses, rage, boosters and the stage's end into stickers with a sound.
 * Requests end in one overload of PlayReaction, which drops them, without queueing, while the
 * manager is inactive or another sticker blocks the screen. Callers that must get through clear
 * InAnimation first. A stage's start opens the manager and its completion closes it again.
 */
#include "race_ui/reactions/GameplayReactionManager.h"

#include "core/util/Collections.h"
#include "data/boosters/BoosterPreset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"
#include "race/tricks/NearMissControl.h"
#include "race/tricks/OverTakeControl.h"
#include "vehicles/physics/CarController.h"

REFLECT(GameplayReactionManager, FIELDS(ReactionImage, captionText, BoosterImage, BoosterNameText, ReactionSource,
                                        DelayTransform, ReactionPresets, SpecialReactionPresets, StageCompletedPreset))

namespace {

/// Places in SpecialReactionPresets.
enum Special { TurboSticker, RageReadySticker, RageUsedSticker, BoosterReadySticker };

constexpr int TricksPerSticker = 5;
constexpr int QuietLastSeconds = 3;
constexpr float GrowTime = 0.5f;
constexpr float HoldTime = 0.45f;
constexpr float ShrinkTime = 0.15f;
constexpr float BlockSeconds = 2;

bool IsStageEnding()
{
    const Ref<StageController> stage = StageController::Instance();
    // Without a stage nothing counts as ending, so stickers stay allowed.
    return stage && stage->GetRemainingTimeToCompleteStage() < QuietLastSeconds;
}

} // namespace

void GameplayReactionManager::OnWake()
{
    if (instance) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    ExtensionMethods::Shuffle(ReactionPresets);
}

void GameplayReactionManager::OnStart()
{
    OverTakeControl::PlayerMakeOverTake.Add(this, &GameplayReactionManager::CheckOvertakeReaction);
    NearMissControl::PlayerMakeNearMiss.Add(this, &GameplayReactionManager::CheckNearMissReaction);
    StageController::OnStageStarted.Add(this, [this] {
        // Gives the new stage its one sticker for a ram.
        _TrafficExplosionCounter = 0;
        IsActive = true;
    });
    StageController::OnStageCompleted.Add(
        this, [this] { LevelEndReaction(MissionControllerZorvaths::Instance()->IsMissionsSuccess()); });
}

void GameplayReactionManager::React(ReactionType type)
{
    if (instance)
        instance->PlayReaction(type);
}

void GameplayReactionManager::PlayReaction(ReactionType type)
{
    // A rage that has been fired is no longer ready, whatever else is shown.
    if (type == ReactionType::RageUsed && shownPreset == &SpecialReactionPresets.at(RageReadySticker))
        CutShort();
    if (IsStageEnding())
        return;
    switch (type) {
    case ReactionType::Random: PlayReactionRandom(); break;
    case ReactionType::RageReady:
        // Lets this sticker replace the one on screen; the other kinds here are dropped while the
        // screen is taken.
        InAnimation = false;
        PlayReaction(SpecialReactionPresets.at(RageReadySticker));
        break;
    case ReactionType::RageUsed: PlayReaction(SpecialReactionPresets.at(RageUsedSticker)); break;
    case ReactionType::TurboUsed: PlayReaction(SpecialReactionPresets.at(TurboSticker)); break;
    // Needs to know which booster it is, so it is played through PlayBoosterReady instead.
    case ReactionType::BoosterReady: break;
    }
}

void GameplayReactionManager::PlayBoosterReady(const BoosterPreset& booster)
{
    PlayReaction(SpecialReactionPresets.at(BoosterReadySticker), &booster);
}

void GameplayReactionManager::PlayReactionRandom()
{
    if (IsStageEnding())
        return;
    // Once the list has been run through it is shuffled again, so no entry repeats within a round,
    // though the last may come up again first. With 6 presets, index 5 is followed by a new
    // shuffle and index 0. The list needs at least one preset, as at throws on an empty one.
    if (++_ReactionIndex >= ReactionPresets.size()) {
        ExtensionMethods::Shuffle(ReactionPresets);
        _ReactionIndex = 0;
    }
    PlayReaction(ReactionPresets.at(_ReactionIndex));
}

void GameplayReactionManager::PlayReaction(const ReactionPreset& preset, const BoosterPreset* booster)
{
    if (!IsActive || InAnimation)
        return;
    InAnimation = true;
    // Both are required, so any other sticker hides the booster picture left by an earlier one.
    const bool showsBooster = booster && preset.type == ReactionType::BoosterReady;
    BoosterImage->SetActive(showsBooster);
    if (showsBooster) {
        BoosterImage->SetSprite(booster->abilitySprite);
        BoosterNameText->SetText(booster->AbilityName);
    }
    shownPreset = &preset;
    ReactionImage->SetSprite(preset.sprite);
    captionText->SetText(preset.caption);
    ReactionSource->SetClip(preset.clip);
    ReactionSource->Play();
    Animate(preset.scaleFactor);
}

void GameplayReactionManager::CutShort()
{
    Tween::KillOn(DelayTransform);
    Tween::KillOn(ReactionImage);
    ReactionImage->GetObject()->SetLocalScale(0);
    // The killed delay would have cleared these two on completing, so it is done by hand;
    // otherwise stickers would stay blocked.
    shownPreset = nullptr;
    InAnimation = false;
}

void GameplayReactionManager::Animate(float fullScale)
{
    // A sticker that takes over must not be cut short by the one before it.
    Tween::KillOn(DelayTransform);
    Tween::KillOn(ReactionImage);
    DelayTransform->SetLocalScale(1);
    ReactionImage->GetObject()->SetLocalScale(0);
    // The sticker itself is gone after 0.5 + 0.45 + 0.15 = 1.1 seconds, but the block lifts after
    // 2 + 0.15 = 2.15, which leaves about a second of quiet between two stickers.
    Tween::Scale(DelayTransform, 0, ShrinkTime).SetDelay(BlockSeconds).OnComplete(this, [this] {
        InAnimation = false;
        shownPreset = nullptr;
    });
    Tween::Sequence(ReactionImage)
        .Append(Tween::Scale(ReactionImage, fullScale, GrowTime).SetEase(Ease::OutBounce))
        .AppendInterval(HoldTime)
        .Append(Tween::Scale(ReactionImage, 0, ShrinkTime));
}

void GameplayReactionManager::CheckOvertakeReaction()
{
    const Ref<CarController> player = GameController::PlayerCar();
    // Passes at every fifth overtake: 5, 10, 15 and so on.
    if (player && player->OverTakeController && player->OverTakeController->_overtakeCount % TricksPerSticker == 0)
        PlayReactionRandom();
}

void GameplayReactionManager::CheckNearMissReaction()
{
    const Ref<CarController> player = GameController::PlayerCar();
    if (player && player->NearMissController && player->NearMissController->_nearmissCount % TricksPerSticker == 0)
        PlayReactionRandom();
}

void GameplayReactionManager::CheckTrafficExplosionReaction()
{
    // The exchange returns the old count and leaves 1, so the first ram uses up the chance even if
    // its sticker is dropped.
    if (std::exchange(_TrafficExplosionCounter, 1) == 0)
        PlayReactionRandom();
}

void GameplayReactionManager::LevelEndReaction(bool winState)
{
    if (winState) {
        // Takes over from a sticker still on screen. Calling the preset overload directly also
        // skips the check for the last seconds, which would refuse this one.
        InAnimation = false;
        PlayReaction(StageCompletedPreset);
    }
    // Follows the sticker, since an inactive manager plays none; a new stage's start lifts it.
    IsActive = false;
}
