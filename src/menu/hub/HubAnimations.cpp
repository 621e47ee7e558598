/*
 * Builds the hub's tween sequences for flying coins and opening padlocks. FlyCoins clones the coin
 * and gives each clone its own sequence with a longer wait; at the counter it sets off Pulse,
 * which reports the landing. Unlock returns its sequence, so callers can await it or hook its
 * completion.
 */
#include "menu/hub/HubAnimations.h"

#include "core/sound/SoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectLayout.h"
#include "race_ui/GameUiController.h"

namespace {

constexpr int FlyingCoins = 5;
/// The length of each leg of a coin's flight, and the gap between two coins.
constexpr float Beat = 0.25f;

void Pulse(const Ref<Object>& counterIcon, std::function<void()> then)
{
    // Finishes a pulse still running on the icon, so that two never scale it at once.
    Tween::Complete(counterIcon);
    Tween::Scale(counterIcon, 1.5f, 0.1f)
        .SetEase(Ease::InOutFlash)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(counterIcon, [then = std::move(then)] {
            if (const auto sounds = SoundController::Instance())
                sounds->buttonAudioSource->Play();
            then();
        });
}

} // namespace

void HubAnimations::FlyCoins(Ref<Object> coin, Ref<Object> parent, std::function<void(bool isLast)> landed)
{
    // All are copied before any is placed, since `parent` may be the coin itself.
    std::array<Ref<Object>, FlyingCoins> copies;
    for (Ref<Object>& copy : copies)
        copy = Instantiate(coin, coin->Parent());

    const Ref<Object> counterIcon = GameUiController::Instance()->moneyIcon;
    float delay = 0;
    for (const Ref<Object>& copy : copies) {
        const bool isLast = &copy == &copies.back();
        // The pulse takes 0.2 s and the copy's last shrink 0.25 s, so the copy normally still
        // exists when this runs. A shrink shorter than the pulse would lose the landing call.
        const auto tell = [copy, landed, isLast] {
            if (copy && landed)
                landed(isLast);
        };
        copy->SetParent(parent);
        copy->SetLocalScale(0);
        copy->SetActive(true);
        // The first copy waits 0.25 s and the fifth 1.25 s; after two legs of 0.25 s the fifth
        // reaches the counter at 1.75 s.
        delay += Beat;
        Tween::Sequence(copy)
            .AppendInterval(delay)
            .Append(Tween::Scale(copy, 2, Beat))
            .Append(Tween::Move(copy, {Vec2{RectOf(counterIcon)->WorldCenter()}, 0}, Beat).SetEase(Ease::Flash))
            .AppendCallback([counterIcon, tell] { Pulse(counterIcon, tell); })
            .Append(Tween::Scale(copy, 0, Beat))
            .OnComplete(copy, [copy] { Destroy(copy); });
    }
}

Tween HubAnimations::Unlock(Ref<Object> closed, Ref<Object> open, float height, float riseSeconds)
{
    return Tween::Sequence(closed)
        .Append(Tween::LocalMoveY(closed, height, riseSeconds))
        .Append(Tween::LocalRotate(closed, {0, 10, 0}, 0.1f))
        .Append(Tween::LocalMoveX(closed, 1, 0.05f))
        .AppendCallback([closed, open] {
            // Read when the callback runs, after the lift, tilt and shift, so `open` appears just
            // where `closed` ended.
            open->SetPosition(closed->Position());
            open->SetRotation(closed->Rotation());
            open->SetActive(true);
            closed->SetActive(false);
        });
}
