/*
 * Keeps a screen marker over one car and switches its head, emoji and arrow images. The two set-up
 * methods choose the car and whether it counts as a boss, and that flag then steers both the
 * periodic arrow check and the form an emoji takes. The marker is moved each frame, while an emoji
 * runs as a routine that changes the same images over time.
 */
#include "leagues/boss/BossIndicator.h"

#include "data/GameData.h"
#include "data/content/BossScriptableObject.h"
#include "data/content/EmojiType.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "race/entity/PositioningCar.h"
#include "race/flow/GameController.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/physics/CarController.h"

REFLECT(BossIndicator, FIELDS(bossHeadImage, emojiImage, arrowImage), OPTIONAL(car, ekstraY, isBossCarIndicator))
REFLECT(BossRacerIndicator)

namespace {

float Progress(const Ref<CarController>& car)
{
    if (!car)
        return 0;
    const Ref<PositioningCar> tracker = car->GetComponent<PositioningCar>();
    return tracker ? tracker->GetSafeProgressDistance() : 0;
}

} // namespace

// Outside the third-person view the arrow shows whatever the gap. Within it both limits are
// exclusive: 6 metres ahead shows the arrow, exactly 5 or 100 does not.
bool BossIndicator::ArrowShown(float bossAhead, bool thirdPerson)
{
    return !thirdPerson || (bossAhead > NearAhead && bossAhead < FarAhead);
}

void BossIndicator::OnStart()
{
    // The authored scale is kept as the base, so the halving in ShowEmoji does not add up from one
    // emoji to the next.
    arrowSize = arrowImage->GetObject()->LocalScale();
}

void BossIndicator::SetBossRacerIndicator(Ref<CarController> carController, const BossScriptableObject& boss)
{
    car = std::move(carController);
    isBossCarIndicator = true;
    if (boss.headSprite)
        bossHeadImage->SetSprite(boss.headSprite);
    bossHeadImage->SetActive(true);
    arrowImage->SetActive(true);
    emojiImage->SetActive(false);
}

void BossIndicator::SetNormalRacerIndicator(Ref<CarController> carController)
{
    car = std::move(carController);
    isBossCarIndicator = false;
    bossHeadImage->SetActive(false);
    emojiImage->SetActive(false);
    arrowImage->SetActive(false);
}

void BossIndicator::OnFrame()
{
    // Between checks the arrow keeps the state that set-up or an emoji left it in, for up to 120
    // frames.
    if (isBossCarIndicator && Time::FrameCount() % ArrowCheckFrames == 0)
        DecideArrow();
    UpdatePosition();
}

void BossIndicator::DecideArrow()
{
    const Ref<CameraController> camera = CameraController::Instance();
    const bool thirdPerson = camera && camera->ThirdPerson;
    arrowImage->SetActive(ArrowShown(Progress(car) - Progress(GameController::PlayerCar()), thirdPerson));
}

void BossIndicator::UpdatePosition()
{
    const Ref<Camera> camera = Camera::Main();
    if (!car || !camera)
        return;
    GetObject()->SetPosition({Vec2{camera->WorldToScreenPoint(car->Position() + Vec3{0, ekstraY, 0})}, 0});
}

void BossIndicator::OnShowEmoji(EmojiType emojiType, float delay)
{
    // Without this, an earlier emoji's routine would go on to change the images under the new one.
    emoji.Stop();
    emoji = StartRoutine(ShowEmoji(emojiType, delay));
}

Routine BossIndicator::ShowEmoji(EmojiType emojiType, float delay)
{
    co_await Seconds(delay);
    // The flag is read after the delay, so a set-up call made meanwhile decides which form the
    // emoji takes.
    if (isBossCarIndicator) {
        bossHeadImage->SetActive(false);
        emojiImage->SetSprite(GameData::GetEmojiSprite(emojiType));
        emojiImage->SetActive(true);
        co_await Seconds(EmojiSeconds);
        bossHeadImage->SetActive(true);
        emojiImage->SetActive(false);
        arrowImage->SetActive(false);
        co_return;
    }
    emojiImage->SetSprite(GameData::GetEmojiSprite(emojiType));
    const Ref<CameraController> camera = CameraController::Instance();
    arrowImage->GetObject()->SetLocalScale(camera && camera->ThirdPerson ? arrowSize / 2.0f : arrowSize);
    arrowImage->SetActive(true);
    emojiImage->SetActive(true);
    co_await Seconds(EmojiSeconds);
    arrowImage->SetActive(false);
}

void BossIndicator::HideEmojiIndicator()
{
    arrowImage->SetActive(false);
}
