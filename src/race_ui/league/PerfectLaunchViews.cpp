/*
 * Three small timed displays, each started by a callback and ended by a delayed call or a routine.
 * The info button goes away on its own, and a press on it runs a routine that shows the bubble
 * briefly. The two animations start their tweens together on enable, while a routine waits beside
 * them, restores what they changed and deactivates the object. Their waits are set apart from the
 * tweens, so the constants have to be kept in step by hand.
 */
#include "race_ui/league/PerfectLaunchViews.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(PerfectInfoButton, FIELDS(infoParent, infoButton), HANDLERS(OnPressedInfoButton))
REFLECT(PerfectLaunchAnim, FIELDS(perfectLaunchIcon, launchText, shineImage), OPTIONAL(sound, movePos))
REFLECT(LaunchHoosterMessageAnim, FIELDS(parentButton), OPTIONAL(defaultPos, time))

namespace {

constexpr float InfoButtonSeconds = 5;
constexpr float InfoDelay = 0.1f;
constexpr float InfoSeconds = 2;

constexpr float PopTime = 0.5f;
constexpr float IconScale = 1.25f;
constexpr float IconTime = 0.75f;
constexpr float TextTime = 0.75f;
constexpr int TextLoops = 4;
constexpr float ShineTime = 0.25f;
constexpr float DriftTime = 2;
// The shrink starts before the 2 second drift ends and is done at 1.75 + 0.5 = 2.25 seconds, well
// before the put-away at 4.
constexpr float ShrinkAfter = 1.75f;
constexpr float ShrinkTime = 0.5f;
constexpr float ShownFor = 4;

constexpr float BobHeight = 100;
constexpr float BobTime = 0.75f;
constexpr int BobLoops = 4;

} // namespace

void PerfectInfoButton::OnStart()
{
    Tween::DelayedCall(this, InfoButtonSeconds, [this] { infoButton->SetActive(false); });
}

void PerfectInfoButton::OnPressedInfoButton()
{
    StartRoutine(ShowInfo());
}

Routine PerfectInfoButton::ShowInfo()
{
    co_await Seconds(InfoDelay);
    infoParent->SetActive(true);
    co_await Seconds(InfoSeconds);
    infoParent->SetActive(false);
}

void PerfectLaunchAnim::OnEnable()
{
    // Has to be read before the drift starts; PutAway returns the object here, so the next showing
    // sets out from the same place.
    startPosition = GetObject()->LocalPosition();
    if (sound)
        sound->Play();
    Tween::Scale(GetObject(), 1, PopTime).SetEase(Ease::InBounce);
    Tween::Scale(perfectLaunchIcon, IconScale, IconTime);
    // An even number of yoyo loops ends at the scale the text began with, after 4 * 0.75 = 3
    // seconds.
    Tween::Scale(launchText, 1, TextTime).SetLoops(TextLoops, LoopType::Yoyo);
    shineImage->SetActive(true);
    Tween::Fill(shineImage, 1, ShineTime);
    Tween::LocalMove(GetObject(), movePos, DriftTime);
    Tween::Scale(GetObject(), 0, ShrinkTime).SetDelay(ShrinkAfter).SetEase(Ease::OutBounce);
    StartRoutine(PutAway());
}

Routine PerfectLaunchAnim::PutAway()
{
    co_await Seconds(ShownFor);
    perfectLaunchIcon->SetLocalScale(Vec3{0});
    shineImage->SetFillAmount(0);
    GetObject()->SetLocalPosition(startPosition);
    SetActive(false);
}

void LaunchHoosterMessageAnim::OnEnable()
{
    parentButton->SetInteractable(false);
    // Four loops of 0.75 seconds fill the default `time` of 3 seconds; a different `time` needs a
    // different number of loops to match.
    Tween::LocalMoveY(GetObject(), BobHeight, BobTime).SetLoops(BobLoops, LoopType::Yoyo).SetEase(Ease::Linear);
    StartRoutine(Release());
}

Routine LaunchHoosterMessageAnim::Release()
{
    co_await Seconds(time);
    parentButton->SetInteractable(true);
    GetObject()->SetLocalPosition(defaultPos);
    SetActive(false);
}
