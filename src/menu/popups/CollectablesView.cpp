/*
 * Shows the first coin notice and the first star notice found in the collectable queue. SetView
 * reads the queue afresh on each call; the coin amount is either set at once or counted up, while
 * the stars light one by one in a routine.
 */
#include "menu/popups/CollectablesView.h"

#include "core/sound/SoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"

REFLECT(CollectablesView, FIELDS(collectableCoin, collectableStar, stars), OPTIONAL(CoinWithAnimation))

namespace {

constexpr float CountSeconds = 1;
constexpr float StarInterval = 0.1f;

template <class Kind>
std::shared_ptr<Kind> FirstQueued()
{
    for (const auto& message : NotifyController::GetCollectableMessages())
        if (auto kind = std::dynamic_pointer_cast<Kind>(message))
            return kind;
    return nullptr;
}

} // namespace

void CollectablesView::OnEnable()
{
    // Enabling clears the flag, so a caller that wants the counting must set it afterwards and
    // before SetView.
    CoinWithAnimation = false;
}

void CollectablesView::SetView()
{
    if (const auto coins = FirstQueued<CoinMessage>()) {
        collectableCoin->SetActive(true);
        const auto label = collectableCoin->GetComponentInChildren<Label>(Hidden::Include);
        if (CoinWithAnimation && GetObject()->IsActiveInHierarchy()) {
            // Counting starts from the number on the label: 200 shown and 500 queued runs from 200
            // to 500. Text that is no number counts from 0.
            const int shown = Text::ParseInt(label->PlainText()).value_or(0);
            Tween::Counter(label, shown, coins->coinAmount, CountSeconds);
            if (const auto sounds = SoundController::Instance(); sounds && sounds->coinRewardAudioSource)
                sounds->coinRewardAudioSource->Play();
        } else {
            label->SetText(std::to_string(coins->coinAmount));
        }
    } else {
        collectableCoin->SetActive(false);
    }
    if (const auto starNotice = FirstQueued<StarMessage>()) {
        collectableStar->SetActive(true);
        StartRoutine(SetStars(starNotice->starMessage));
    }
}

Routine CollectablesView::SetStars(int count)
{
    // The shorter of the two ends the loop: a count of 5 with 3 stars lights 3, and a count of
    // zero lights none.
    for (int star = 0; star < count && star < int(stars.size()); ++star) {
        stars[size_t(star)]->SetActive(true);
        co_await Seconds(StarInterval);
    }
}
