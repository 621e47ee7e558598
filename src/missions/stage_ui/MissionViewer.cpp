/*
 * Keeps the map from tabs to missions and plays the short notices of a stage. GetMissionView makes
 * and records a tab, while RemoveMissionView and Reset destroy tabs and drop their entries.
 * RemoveMissionView also saves what the result line needs from the newest tab.
 */
#include "missions/stage_ui/MissionViewer.h"

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/widgets/Confetti.h"
#include "menu/widgets/DifficultyGauge.h"
#include "missions/stage_ui/BossMissionViewer.h"
#include "missions/stage_ui/MissionViewerTab.h"
#include "race_ui/cups/CupTab.h"

REFLECT(MissionViewer,
        FIELDS(SkipPastRaceResult, viewParent, tabPrefab, missionSuccessText, missionDescText, gainedText,
               gainedCoinObject, CupImageTransform, cupSprites, confetti, Blocker, cupTab, lastChance,
               bossMissionViewerPrefab, CheckPointImage, CheckPointCompleteImage, colorList, missionTextDuration))

namespace {
constexpr float NoticeSeconds = 2;
} // namespace

void MissionViewer::OnDisable()
{
    Tween::Kill(lastChance);
    lastChance->SetActive(false);
    lastChance->SetLocalScale({0, 1, 1});
}

void MissionViewer::ClearMissionView()
{
    // Only active children go. The map is not touched, so it can still hold destroyed tabs, and
    // its other users test a tab first.
    for (const Ref<Object>& tab : viewParent->Children())
        if (tab->IsActiveSelf())
            Destroy(tab);
}

Ref<MissionViewerTab> MissionViewer::GetMissionView(const Mission& mission)
{
    missionViewerforAnim = Instantiate(tabPrefab, viewParent);
    keyValuePairs[missionViewerforAnim] = mission;
    missionViewerforAnim->SetActive(true);
    return missionViewerforAnim;
}

void MissionViewer::RemoveMissionView(const Mission& mission)
{
    // The map is keyed by tab, so the mission is searched for. Pointers are compared: a clone does
    // not match its original.
    const auto found = std::ranges::find_if(keyValuePairs, [&](const auto& entry) { return entry.second == mission; });
    if (found == keyValuePairs.end())
        return;
    // This must be a copy, because Remove takes away the entry that `found` points to.
    const Ref<MissionViewerTab> tab = found->first;
    keyValuePairs.Remove(tab);
    if (!tab)
        return;
    // Has to come before Destroy, as the texts and counts are read from the tab itself. Removing
    // an older tab leaves `outcome` unchanged.
    if (tab == missionViewerforAnim)
        outcome = OutcomeOf(*tab);
    Destroy(tab->GetObject());
}

void MissionViewer::Reset()
{
    Blocker->SetActive(false);
    missionSuccessText->SetActive(false);
    for (const auto& [tab, mission] : keyValuePairs)
        if (tab)
            Destroy(tab->GetObject());
    keyValuePairs.clear();
}

void MissionViewer::SetMissionDifficultyText(StageDifficulty stageDifficulty, Label& label) const
{
    DifficultyGauge::WriteWord(stageDifficulty, label, colorList);
}

void MissionViewer::ShowBossMissionSuccess(Action completed)
{
    const Ref<BossMissionViewer> viewer = Instantiate(bossMissionViewerPrefab, GetObject());
    viewer->SetActive(true);
    viewer->Init(std::move(completed));
}

void MissionViewer::ShowLastChance(Action p)
{
    lastChance->SetActive(true);
    // `p` runs after 1.8 seconds: 1 to grow, 0.4 to hold and 0.4 to shrink.
    Tween::Sequence(lastChance)
        .Append(Tween::Scale(lastChance, 1, 1))
        .AppendInterval(0.4f)
        .Append(Tween::Scale(lastChance, 0, 0.4f))
        .OnComplete(this, [this, p] {
            lastChance->SetActive(false);
            p();
        });
}

void MissionViewer::ShowCheckPoint()
{
    CheckPointCompleteImage->SetActive(true);
    CallAfter(NoticeSeconds, [this] { CheckPointCompleteImage->SetActive(false); });
}

void MissionViewer::ShowCheckPointStart()
{
    CheckPointImage->SetActive(true);
    Tween::Scale(CheckPointImage, 1, 0.5f);
    // The shrinking waits 2 seconds from the call, which is 1.5 after the growth has ended.
    Tween::Scale(CheckPointImage, 0, 0.1f).SetDelay(NoticeSeconds).OnComplete(this, [this] {
        CheckPointImage->SetActive(false);
    });
}

void MissionViewer::ShowMissionSuccessOnBoard()
{
    missionSuccessText->SetActive(true);
    CupImageTransform->SetActive(true);
    Tween::ScaleX(missionSuccessText, 1, 0.01f);
    Tween::ScaleX(CupImageTransform, 1, 0.2f);
    // HideBanner also folds the cup, which has no closing tween of its own here.
    Tween::ScaleX(missionSuccessText, 0, 0.25f).SetDelay(NoticeSeconds).OnComplete(this, [this] { HideBanner(); });
}
