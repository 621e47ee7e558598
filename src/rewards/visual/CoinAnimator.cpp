/*
 * Launches copies of a coin prefab at intervals and destroys each on arrival. Both MakeAnimation
 * forms start the Fly routine, which spawns through Launch and then runs the callback, if there is
 * one. The landing point is worked out once per flight, so a target that moves later is not
 * followed.
 */
#include "rewards/visual/CoinAnimator.h"

#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"

REFLECT(CoinAnimator, FIELDS(coinImagePrefab), OPTIONAL(ribbonCoinTargetTransfomr))

namespace {

constexpr float Settle = 0.3f;

} // namespace

void CoinAnimator::MakeAnimation(Vec3 position, std::function<void()> completed)
{
    if (!ribbonCoinTargetTransfomr) {
        CallAfter(Settle, [completed] {
            if (completed)
                completed();
        });
        return;
    }
    StartRoutine(Fly(position, TargetPoint(), 2, 0.6f, 0.3f, std::move(completed)));
}

Vec3 CoinAnimator::TargetPoint() const
{
    // The counter sits on the menu's camera canvas, whose world is not this overlay's: meet it on the screen.
    const std::optional<Vec2> screen = UiQuery::ScreenCenter(*ribbonCoinTargetTransfomr);
    const std::optional<Vec2> local = screen ? UiQuery::ScreenToLocal(*GetObject(), *screen) : std::nullopt;
    return local ? GetObject()->TransformPoint({local->x, local->y, 0}) : ribbonCoinTargetTransfomr->Position();
}

void CoinAnimator::MakeAnimation(Vec3 first, Vec3 second)
{
    if (!ribbonCoinTargetTransfomr)
        return;
    StartRoutine(Fly(first, second, 1, 0.3f, 0.2f, nullptr));
}

Routine CoinAnimator::Fly(Vec3 from, Vec3 to, float remaining, float interval, float flight,
                          std::function<void()> completed)
{
    // A coin each time `interval` of frame time has gathered, while the time lasts.
    float gathered = 0;
    // With an interval of 0.6 and a time of 2, coins leave at about 0.6, 1.2 and 1.8 s. A long
    // frame still launches one coin, because the gathered time restarts at zero.
    while (remaining >= 0) {
        remaining -= Time::Delta();
        gathered += Time::Delta();
        if (gathered >= interval) {
            Launch(from, to, flight);
            gathered = 0;
        }
        co_await NextFrame();
    }
    if (!completed)
        co_return;
    // Settle matches the 0.3 s flight towards the target, so the last coin has time to land before
    // the callback.
    co_await Seconds(Settle);
    completed();
}

void CoinAnimator::Launch(Vec3 from, Vec3 to, float flight)
{
    const Ref<Image> coin = Instantiate(coinImagePrefab, Placement(GetObject()));
    const Ref<Object> object = coin->GetObject();
    object->SetPosition(from);
    object->SetActive(true);
    Tween::Move(object, to, flight).OnComplete(object, [object] { Destroy(object); });
}
