/*
 * Builds a row for each mission from its old values, then plays a timed sequence that slides the
 * rows in, moves each to its current values and slides them out. ImplementMessage fills the rows
 * before it activates the popup, because activation starts the sequence. A tap can take the exit
 * over from the sequence, and three shared flags settle which of the two closes the popup.
 */
#include "missions/menu/MissionCompletedMessageEventPopup.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "menu/notifications/NotifyPopupController.h"
#include "missions/menu/MissionCompletedMessageEvent.h"
#include "missions/menu/MissionController.h"
#include "missions/menu/MissionTab.h"

#include <algorithm>

REFLECT(MissionCompletedMessageEventPopup,
        FIELDS(missionTabPrefab, missionsTabParent, upPointOfTabParent, centerPointOfTabParent))

namespace {

constexpr float Settle = 0.5f;
constexpr float SlideIn = 1;
constexpr float SlideOut = 0.5f;
constexpr float RowStep = 0.8f;
constexpr float DoneMark = 1;
constexpr float Linger = 3;

} // namespace

void MissionCompletedMessageEventPopup::SetMissionCompletedMessageEvent(const std::vector<MissionData>& missionDatas)
{
    missionsTabParent->SetPosition(upPointOfTabParent->Position());
    newMissionDatas = MissionController::Instance()->CurrentMissionsOfPlayer();
    oldMissionDatas.clear();
    // A mission replaced since the race has no current values to count towards, so only ids still
    // in the player's set get a row.
    std::ranges::copy_if(missionDatas, std::back_inserter(oldMissionDatas), [&](const MissionData& old) {
        return std::ranges::find(newMissionDatas, old.missionId, &MissionData::missionId) != newMissionDatas.end();
    });
    for (const MissionData& old : oldMissionDatas) {
        const Ref<MissionTab> row = Instantiate(missionTabPrefab, missionsTabParent);
        row->SetMissionTab(old);
        // Nothing here answers a row's controls, so the progress shows without them.
        row->SetAsNotChangable();
        row->claimButton->SetActive(false);
        keyValuePairs.emplace_back(old, row);
        row->SetActive(true);
    }
}

void MissionCompletedMessageEventPopup::OnEnable()
{
    animationController = StartRoutine(Sequence());
}

void MissionCompletedMessageEventPopup::OnDisable()
{
    for (const auto& [mission, row] : keyValuePairs)
        if (row)
            Destroy(row->GetObject());
    keyValuePairs.clear();
}

void MissionCompletedMessageEventPopup::Close()
{
    NotifyPopupController::PassOn(*this, true);
}

Routine MissionCompletedMessageEventPopup::Sequence()
{
    LayoutGroup::Rebuild(missionsTabParent);
    co_await Seconds(Settle);

    // Taps are ignored up to this point, so none can interrupt the layout while it settles.
    canPass = true;
    if (oldMissionDatas.empty()) {
        Close();
        co_return;
    }
    if (touched)
        co_return;
    co_await Tween::Move(missionsTabParent, centerPointOfTabParent->Position(), SlideIn);

    // With two rows, one of them now completed, the loop waits 0.8 + 0.8 + 1 = 2.6 seconds before
    // the linger begins.
    for (const auto& [old, row] : keyValuePairs) {
        const auto current = std::ranges::find(newMissionDatas, old.missionId, &MissionData::missionId);
        if (current == newMissionDatas.end() || !row)
            continue;
        row->UpdateMissionNewValues(*current);
        co_await Seconds(RowStep);
        if (current->IsMissionCompleted()) {
            if (const Ref<Object> state = row->GetObject()->FindDescendant("missionStateTextParent"))
                state->SetActive(false);
            row->completedIcon->SetActive(true);
            co_await Seconds(DoneMark);
        }
    }

    co_await Seconds(Linger);
    if (touched)
        co_return;
    // From here the sequence owns the exit: a tap during this slide would start a second one and
    // close the popup twice.
    dontTake = true;
    co_await Tween::Move(missionsTabParent, upPointOfTabParent->Position(), SlideOut);
    Close();
}

void MissionCompletedMessageEventPopup::OnPointerClick(const PointerEvent&)
{
    if (!canPass || dontTake)
        return;
    // Clearing canPass makes further taps do nothing, and touched makes the sequence return after
    // its linger without closing again.
    canPass = false;
    touched = true;
    // A slide in that is still running would pull the column against the slide out.
    Tween::KillOn(missionsTabParent);
    Tween::Move(missionsTabParent, upPointOfTabParent->Position(), SlideOut);
    // The delay equals the length of the slide, so the popup closes when the column has arrived.
    Tween::DelayedCall(this, SlideOut, [this] { Call(); });
}

void MissionCompletedMessageEventPopup::Call()
{
    Close();
}

void MissionCompletedMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto popup = Instantiate<MissionCompletedMessageEventPopup>(MissionCompletedMessageEventPopup::Path,
                                                                      Placement(notifyPopup.GetObject()));
    popup->SetMissionCompletedMessageEvent(missionDatas);
    popup->SetActive(true);
}
