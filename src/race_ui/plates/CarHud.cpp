/*
 * Hangs a name plate over a car, dresses it for the player or an opponent, and turns it to the
 * camera in the late frame. Setup must come before any emoji, since it records the emoji's resting
 * place and whether the car is a boss's. The setting for names decides the rest: an opponent's
 * name is simply on or off, while the player's, when switched off, fades out or returns as the
 * camera view changes.
 */
#include "race_ui/plates/CarHud.h"

#include "core/profile/PlayerProfile.h"
#include "core/settings/SettingsProfile.h"
#include "data/GameData.h"
#include "data/content/BossScriptableObject.h"
#include "data/racing/TrackPreset.h"
#include "engine/base/Text.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "online/names/SwearWordCensorer.h"
#include "race/entity/CarStatistic.h"
#include "race/flow/GameController.h"
#include "race/setup/WorldLoading.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/camera/CameraSwitchController.h"
#include "vehicles/camera/RearSensorManager.h"
#include "vehicles/physics/CarController.h"

REFLECT(CarHud, FIELDS(_RearSensorManager, BossImage, EmojiImage, ArrowImage, ArrowEnemySprite, EnemyColor, NameText))

namespace {

/// In half-heights of the body.
constexpr float PlateHeight = 2.5f;
constexpr float AngleOffsetAfterTutorial = -25;

constexpr float FirstNameFadeDelay = 4;
constexpr float LaterNameFadeDelay = 0.75f;
constexpr float NameFadeTime = 1;

constexpr float EmojiHeight = 1.75f;
constexpr float BossEmojiHeight = 4.25f;
constexpr float EmojiRiseTime = 0.5f;
constexpr float EmojiHoldTime = 2;
constexpr float EmojiFadeTime = 0.25f;

} // namespace

void CarHud::SetupCarHud(Ref<CarController> car, const BossScriptableObject* boss, const CarStatistic& statistic)
{
    // Read before the branches below, because both set-up paths act on it.
    _NicknameVisibility = SettingsProfile::IsNicknameVisible();
    _DefaultEmojiPos = EmojiImage->GetObject()->LocalPosition();
    StandOver(*car);
    if (car->IsDrivenByPlayer())
        SetUpForPlayer(statistic);
    else
        SetUpForOpponent(boss, statistic);

    const auto& track = WorldLoading::LoadingTrack;
    // The plate leans only in the race after the tutorial, and only on a track whose top-down
    // camera angle is above 0; otherwise the offset stays 0.
    if (GameController::IsRaceAfterTutorial && track && track->TopDownCameraAngle > 0)
        _AngleOffset = AngleOffsetAfterTutorial;
}

void CarHud::StandOver(const CarController& car)
{
    const Ref<MeshRenderer> body = car.CarSkinParent->Child(0)->GetComponentInChildren<MeshRenderer>();
    // Local bounds leave out the object's scale, so it is multiplied in; x stands in for the
    // height, which relies on a uniform scale. A body 1.2 high at scale 1 gives 0.6, and the plate
    // sits at 0.6 * 2.5 = 1.5.
    const float halfHeight = body->LocalBounds().Size().y / 2 * body->GetObject()->LocalScale().x;
    GetObject()->SetParent(car.GetObject(), false);
    GetObject()->SetLocalPosition({0, halfHeight * PlateHeight, 0});
    GetObject()->SetLocalEulerAngles({0, 180, 0});
}

void CarHud::SetUpForPlayer(const CarStatistic& statistic)
{
    Instantiate(_RearSensorManager, GetObject())->InitSensor(GameController::AllCars());
    const std::string& name = statistic.PlayerName;
    // Trimming serves only the test: a name of nothing but spaces falls back on the profile's
    // name, while any other is passed on untrimmed.
    NameText->SetText(SwearWordCensorer::Censor(Text::Trim(name).empty() ? PlayerProfile::RealName() : name));
    CheckNickNameVisibility();
    InitNickNameSettings();
}

void CarHud::SetUpForOpponent(const BossScriptableObject* boss, const CarStatistic& statistic)
{
    NameText->SetColor(EnemyColor);
    ArrowImage->SetSprite(ArrowEnemySprite);
    _BossCar = boss != nullptr;
    BossImage->SetActive(_BossCar);
    if (boss)
        BossImage->SetSprite(boss->headSprite);
    NameText->SetText(SwearWordCensorer::Censor(statistic.PlayerName));
    NameText->SetActive(_NicknameVisibility);
    ArrowImage->SetEnabled(_NicknameVisibility);
}

void CarHud::InitNickNameSettings()
{
    if (const Ref<CameraSwitchController> views = CameraSwitchController::Instance())
        views->OnCameraSwitched.Add(this, &CarHud::CheckNickNameVisibility);
}

void CarHud::CheckNickNameVisibility()
{
    if (_NicknameVisibility)
        return;
    if (CameraSwitchController::cameraType == CameraTypeKestrun::ThirdPerson)
        FadeNickName(_FirstSwitch ? FirstNameFadeDelay : LaterNameFadeDelay);
    else
        SetNickNameVisible();
}

void CarHud::FadeNickName(float delay)
{
    Tween::Fade(NameText, 0, NameFadeTime).SetDelay(delay);
    // The first fade waits 4 seconds and takes 1, so the flag falls after 5; from then on the wait
    // is 0.75.
    Tween::Fade(ArrowImage, 0, NameFadeTime).SetDelay(delay).OnComplete(this, [this] { _FirstSwitch = false; });
}

void CarHud::SetNickNameVisible()
{
    _FirstSwitch = false;
    // A delayed fade may still be waiting; left alive, it would hide the name again after the
    // alpha is restored.
    Tween::Kill(NameText);
    Tween::Kill(ArrowImage);
    NameText->SetAlpha(1);
    ArrowImage->SetAlpha(1);
}

void CarHud::ShowEmoji(EmojiType emojiType)
{
    // Stops an emoji that is still playing, whose completion would otherwise switch off the new
    // one.
    Tween::KillOn(EmojiImage);
    EmojiImage->SetSprite(GameData::GetEmojiSprite(emojiType));
    EmojiImage->SetColor(Colors::White.WithAlpha(0));
    EmojiImage->GetObject()->SetLocalPosition(_DefaultEmojiPos);
    EmojiImage->SetActive(true);
    const float height = _BossCar ? BossEmojiHeight : EmojiHeight;
    // The rise and the fade-in share the first 0.5 seconds; 2 of hold and 0.25 of fade-out follow,
    // so the image is switched off after 2.75.
    Tween::Sequence(EmojiImage)
        .Append(Tween::LocalMoveY(EmojiImage, height, EmojiRiseTime).SetEase(Ease::OutBounce))
        .Join(Tween::Fade(EmojiImage, 1, EmojiRiseTime))
        .AppendInterval(EmojiHoldTime)
        .Append(Tween::Fade(EmojiImage, 0, EmojiFadeTime))
        .OnComplete(this, [this] { EmojiImage->SetActive(false); });
}

void CarHud::OnLateFrame()
{
    if (!_CameraTransform)
        return;
    Vec3 toCamera = _CameraTransform->Position() - Position();
    // Outside third person the sideways part is replaced, so the plate does not swivel as the car
    // moves left or right of the camera. The offset is a length within the direction vector, not
    // an angle in degrees.
    if (const Ref<CameraController> camera = CameraController::Instance(); camera && !camera->ThirdPerson)
        toCamera.x = _AngleOffset;
    GetObject()->SetRotation(Math::LookRotation(toCamera));
}
