/*
 * Settles the waiting stars and coins as soon as a gift view is enabled. Both wait in counters of
 * PlayerProfile, and their views move them to the real balance, mark the notice completed and hide
 * themselves. Stars are paid one by one in a coroutine, each in step with its landing, while the
 * coins are paid in a single step. The trophy view only resets its flags and hides its picture.
 */
#include "rewards/chests/GiftViews.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"
#include "menu/notifications/MessageEvent.h"
#include "rewards/chests/StarChest.h"

REFLECT(StarGiftView, FIELDS(stars),
        OPTIONAL(startImagePrefab, StarChest, starLootImage, starLootSound, starLandSound, impactEffect))
REFLECT(CoinGiftView, OPTIONAL(coinImage))
REFLECT(XpGiftView, OPTIONAL(xpImage))

namespace {

constexpr float RiseHeight = 80;

// A view may be enabled without a notice, and then there is nothing to mark.
void Complete(const std::shared_ptr<MessageEvent>& message)
{
    if (message)
        message->completed = true;
}

} // namespace

void StarGiftView::OnEnable()
{
    StartRoutine(StarRun());
}

Ref<StarChest> StarGiftView::Bar()
{
    // The bar that is found is kept; while there is none, each call searches the scene again.
    if (!StarChest)
        StarChest = Scenes::Find<::StarChest>();
    return StarChest;
}

Vec3 StarGiftView::BarPosition(const Ref<Object>& parent)
{
    const Ref<::StarChest> bar = Bar();
    // A given chest picture wins over the bar's own. Without a target, a parent or a screen
    // position the star flies to the local origin, so the run goes on without a bar.
    const Ref<Object> target = starLootImage ? starLootImage : bar ? bar->chestImage->GetObject() : nullptr;
    const auto onScreen = target ? UiQuery::ScreenCenter(*target) : std::nullopt;
    const auto local = onScreen && parent ? UiQuery::ScreenToLocal(*parent, *onScreen) : std::nullopt;
    return local ? Vec3{*local, 0} : Vec3{0};
}

Routine StarGiftView::StarRun()
{
    // Read once, because the loop lowers the pending count itself as it pays.
    const int count = PlayerProfile::MemoryStar();
    lootCollected = false;
    const Ref<::StarChest> bar = Bar();
    const Ref<Object> chest = starLootImage ? starLootImage : bar ? bar->chestImage->GetObject() : nullptr;
    for (int i = 0; i < count && !stars.empty(); ++i) {
        lootCollected = false;
        if (startImagePrefab)
            startImagePrefab->SetActive(false);
        // With 3 entries and 5 stars the entries used are 0, 1, 2, 0, 1.
        const Ref<Object> star = stars[size_t(i) % stars.size()];
        // The flight moves, turns and shrinks the star, and a later star may reuse the same
        // object, so its pose is saved here and put back after landing.
        const Vec3 home = star->LocalPosition();
        const Quat turn = star->LocalRotation();
        const Vec3 scale = star->LocalScale();
        star->SetActive(true);

        co_await Tween::LocalMoveY(star, home.y + RiseHeight, 0.25f).SetEase(Ease::InCirc);
        // The turn and the shrinking are not awaited; they run alongside the move, which alone
        // decides when the star has landed.
        Tween::LocalRotate(star, Vec3{0}, 0.2f);
        Tween::Scale(star, 0.0f, 0.25f);
        co_await Tween::LocalMove(star, BarPosition(star->Parent()), 0.25f);
        star->SetActive(false);
        star->SetLocalPosition(home);
        star->SetLocalRotation(turn);
        star->SetLocalScale(scale);
        if (chest)
            Tween::PunchScale(chest, chest->LocalScale() * 0.5f, 0.2f, 1, 1);
        if (impactEffect) {
            impactEffect->SetActive(false);
            impactEffect->SetActive(true);
        }
        if (starLandSound)
            starLandSound->Play();

        // The star's place on the bar once it is paid. If a chest took 3 stars, a balance of 4
        // would give 5 % 3 = 2, and a balance of 5 would give 0, which completes a chest.
        const int place = (PlayerProfile::Star() + 1) % ::StarChest::StarsPerChest;
        if (place != 0) {
            if (bar)
                bar->SetValue(place);
            co_await Seconds(0.2f);
            // There is no wait between adding the star and lowering the pending count, so a run
            // that stops at a wait neither loses a star nor pays it twice.
            PlayerProfile::SetStar(PlayerProfile::Star() + 1);
            PlayerProfile::MemoryStartWithNoMessage(PlayerProfile::MemoryStar() - 1);
            co_await Seconds(0.5f);
            continue;
        }
        // A place of 0 means a full bar, so it is shown full first and emptied only after the star
        // is paid.
        if (bar)
            bar->SetValue(::StarChest::StarsPerChest);
        co_await Seconds(0.2f);
        if (starLootSound)
            starLootSound->Play();
        if (chest)
            co_await Tween::PunchScale(chest, chest->LocalScale() * 0.5f, 0.8f, 1, 1);
        PlayerProfile::SetStar(PlayerProfile::Star() + 1);
        PlayerProfile::MemoryStartWithNoMessage(PlayerProfile::MemoryStar() - 1);
        if (bar)
            bar->SetValue(0);
        co_await Seconds(0.25f);
        co_await Seconds(0.5f);
    }
    // Reached even when no star flew, so the notice does not hold up the ones behind it.
    Complete(MessageEvent);
    co_await Seconds(0.3f);
    GetObject()->SetActive(false);
}

// The coins were put aside when they were won; a menu that has not folded them into the race's pay pays them here.
void CoinGiftView::OnEnable()
{
    if (coinImage)
        coinImage->GetObject()->SetActive(false);
    skipfast = false;
    if (const int waiting = PlayerProfile::MemoryCoin(); waiting > 0) {
        // Emptied before the balance grows, so enabling the view again finds nothing more to pay.
        PlayerProfile::SetMemoryCoin(0);
        PlayerProfile::SetCoin(MathExtentions::SaturatingAdd(PlayerProfile::Coin(), waiting));
    }
    Complete(MessageEvent);
    GetObject()->SetActive(false);
}

// Unlike the other two views, this neither completes its notice nor hides its own object.
void XpGiftView::OnEnable()
{
    skipFast = false;
    completedXpView = false;
    if (xpImage)
        xpImage->GetObject()->SetActive(false);
}
