/*
 * Shows an amount on a label, either at once, with a timed finish, or by counting towards a
 * target. The timed finish and the count share one routine handle, and starting either stops the
 * other. Only the timed finish sets isCompleted; the count leaves it alone.
 */
#include "rewards/cards/LootCoinView.h"

#include "engine/scene/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Label.h"
#include "menu/ribbon/Ribbon.h"

#include <charconv>

REFLECT(LootCoinView, FIELDS(coinText), OPTIONAL(claimButton, watchAddButton, upPoint),
        HANDLERS(OnPressedClaim, OnPressedWatchAddButton))

namespace {

constexpr float PresentationTime = 1.2f;

/// The number a label shows, with or without its "+"; nothing when it shows something else.
std::optional<int> ShownNumber(std::string_view text)
{
    // from_chars does not accept a leading plus, so it is removed first: "+25" gives 25, while
    // "25x" gives nothing because text is left over.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

void LootCoinView::OnWake()
{
    CollectAnimations(yoyoAnimation, DOTweenAnimations, Hidden::Include);
}

void LootCoinView::OnDisable()
{
    // A card disabled during its presentation time does not finish: isCompleted stays false until
    // it is shown anew.
    StopAllRoutines();
}

void LootCoinView::SetFast(int amount)
{
    coinText->SetText("+" + std::to_string(amount));
}

void LootCoinView::SetLootCoinCoroutine(int amount)
{
    isCompleted = false;
    SetFast(amount);
    // Without this stop, a finish still pending from an earlier call could mark the new amount as
    // completed too early.
    running.Stop();
    running = StartRoutine(FinishLater());
}

Routine LootCoinView::FinishLater()
{
    co_await Seconds(PresentationTime);
    isCompleted = true;
}

void LootCoinView::SetWithAnimation(int target)
{
    running.Stop();
    running = StartRoutine(CoinCoroutineWithAnimation(target));
}

Routine LootCoinView::CoinCoroutineWithAnimation(int target)
{
    // Counting goes on from the number on the label, or from 0 when it shows none. The plus sign
    // goes with the first step.
    int value = 0;
    if (const auto shown = ShownNumber(coinText->Text()))
        value = *shown;
    else
        coinText->SetText("+0");
    while (value != target) {
        value = Ribbon::RibbonLerp(value, target, 1);
        coinText->SetText(std::to_string(value));
        co_await Seconds(2 * Time::Delta());
    }
    co_await NextFrame();
}

void LootCoinView::StartYoyoAnimation()
{
    if (yoyoAnimation)
        yoyoAnimation->Play();
}
