/*
 * Builds a snapping row with one card per league of the chosen set, and turns the card it rests on
 * into the selected league. Enabling the tab fills targetLeagues and leaguesPair, then GoToPanel
 * moves the row to the current league. That move, or a panel change reported by scrollSnap, leads
 * to OnPressedLeageuUi, which either shows what a closed league needs or selects an open one and
 * asks the host whether it can be raced. While inAnimation is set, ButtonRoutine holds the accept
 * and back buttons back. Disabling the tab removes the cards, so the next enabling builds them
 * anew.
 */
#include "leagues/select/LeaguesSelectionTab.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "core/util/SetActiveIfBound.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Lists.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollSnap.h"
#include "garage/setup/RaceSetupRules.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/RegimeProfile.h"
#include "leagues/ui/LeagueSelectUi.h"
#include "leagues/ui/OpenedElementsInLeagueTab.h"
#include "menu/frame/MenuController.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"

#include <algorithm>

// The build uses scrollSnap and the card prefabs without a test, so they must be bound. The
// references listed as optional are tested before use or go through SetActiveIfBound.
REFLECT(LeaguesSelectionTab, FIELDS(LeagueSelectUiPrefab, BossLeagueSelectUiPrefab, scrollSnap),
        OPTIONAL(nextButton, previousButton, animationBlocker, scrollBlocker, acceptButton, backButton, raceInfoTab,
                 openedElementsInLeagueTab, arrowGap),
        HANDLERS(OnScrollChanged, OnPressedNextPanel, OnPressedPreviousPanel))

void LeaguesSelectionTab::OnEnable()
{
    active = true;
    SetActiveIfBound(scrollBlocker, true);
    SetActiveIfBound(animationBlocker, false);
    SetActiveIfBound(nextButton, true);
    SetActiveIfBound(previousButton, true);
    // Subscribed before the cards are added, so a panel chosen during the build already reaches
    // this tab.
    scrollSnap->OnPanelSelected.Add(this, [this](int index) {
        EvaluateArrows(index);
        OnScrollChanged();
    });
    const Leagues& leagues = *GameData::GetLeagues();
    targetLeagues = isBossLeagues ? leagues.BossLeagues() : leagues.NormalLeagues();
    if (isBossLeagues)
        BuildBoss();
    else
        BuildNormal();
}

void LeaguesSelectionTab::OnFrame()
{
    FitCards();
}

void LeaguesSelectionTab::FitCards()
{
    // The layout is measured again only when the size version has changed. Without both arrows and
    // the prefab the version is not stored, so a later frame tries again.
    if (fittedSizes == RectLayout::SizeVersion() || !previousButton || !nextButton || !LeagueSelectUiPrefab)
        return;
    fittedSizes = RectLayout::SizeVersion();
    const auto innerEdge = [](const Ref<Object>& arrow, bool right) {
        const Rect rect = RectOf(arrow)->LocalRect();
        return arrow->LocalPosition().x + (right ? rect.max.x : rect.min.x);
    };
    // Free width between the facing edges of the arrows, less the gap on both sides. With edges at
    // -200 and 200 and a gap of 10, the room is 400 - 20 = 380.
    const float room = innerEdge(nextButton, false) - innerEdge(previousButton, true) - 2 * arrowGap;
    const float cardWidth = RectOf(LeagueSelectUiPrefab->GetObject())->Size().x;
    // Cards are never enlarged. A room of 300 for a card of 400 gives 0.75, while a wider room
    // leaves 1. A room of zero or less also gives 1, which keeps the division by scale below
    // valid.
    const float scale = room > 0 && cardWidth > room ? room / cardWidth : 1.0f;
    // The row keeps filling the carousel at its smaller scale, so the neighbours still show at the edges.
    const Ref<Object> row = scrollSnap->GetObject();
    const Vec2 carousel = RectOf(GetObject())->Size();
    // Growing the row by 1 / scale - 1 of the carousel cancels the shrinking: at 0.75 a third is
    // added, and 4/3 of the width times 0.75 is the full width again. At scale 1 nothing is added.
    RectOf(row)->SetSizeDelta(carousel * (1 / scale - 1));
    row->SetLocalScale(scale);
}

void LeaguesSelectionTab::OnDisable()
{
    active = false;
    // The listener goes before the panels do, so a selection raised while the row empties cannot
    // choose a card that is being removed.
    scrollSnap->OnPanelSelected.RemoveAll(this);
    while (scrollSnap->NumberOfPanels() > 0)
        scrollSnap->Remove(0);
    leaguesPair.clear();
    selected = {};
    // An unlock that has not begun is dropped here, as its callback holds a card of the row just
    // emptied.
    OnScrollAnimCompleted = nullptr;
    SetActiveIfBound(nextButton, false);
    SetActiveIfBound(previousButton, false);
}

void LeaguesSelectionTab::EvaluateArrows(int index)
{
    const auto allow = [](const Ref<Object>& arrow, bool leadsSomewhere) {
        if (arrow)
            if (const Ref<Button> button = arrow->GetComponent<Button>())
                button->SetInteractable(leadsSomewhere);
    };
    // With three leagues, index 0 disables only the previous arrow and index 2 only the next one,
    // since 2 + 1 is not below 3. A single league disables both.
    allow(previousButton, index > 0);
    allow(nextButton, index + 1 < int(targetLeagues.size()));
}

void LeaguesSelectionTab::BeginBuild()
{
    // Stays set until BeginUnlockShow finds no new league or the card's unlock animation calls
    // back. Until then ButtonRoutine waits and brings no button back.
    inAnimation = true;
    if (acceptButton)
        acceptButton->SetActive(false);
    SetActiveIfBound(backButton, false);
}

bool LeaguesSelectionTab::BeginUnlockShow()
{
    if (!IsNewLeague) {
        inAnimation = false;
        return false;
    }
    // Cleared as soon as it is read, so the unlock plays for one build and not again at the next
    // enabling.
    IsNewLeague = false;
    SetActiveIfBound(animationBlocker, true);
    return true;
}

Ref<LeagueSelectUi> LeaguesSelectionTab::AddCard(const Prefab<LeagueSelectUi>& prefab,
                                                 const std::shared_ptr<LeagueData>& league, int index)
{
    const Ref<Object> panel = scrollSnap->Add(prefab->GetObject(), index);
    panel->SetActive(true);
    const Ref<LeagueSelectUi> card = panel->GetComponent<LeagueSelectUi>();
    if (card->selectButton)
        card->selectButton->OnClick.Add(this, [this] {
            // The host's function is looked up at the click, so it may be filled in after the card
            // was made.
            if (host.pressedOk)
                host.pressedOk();
        });
    card->raceButton = acceptButton;
    leaguesPair[league] = card;
    return card;
}

// Finds the selected league by name in the shown set. With nothing selected, or a league from the
// other set, it falls back to 0. An empty list also gives 0, so callers must rule that out before
// indexing.
int LeaguesSelectionTab::SelectedIndex() const
{
    if (!RaceSettings::selectedLeague)
        return 0;
    const auto found =
        std::ranges::find(targetLeagues, RaceSettings::selectedLeague->LeagueName, &LeagueData::LeagueName);
    return found == targetLeagues.end() ? 0 : int(found - targetLeagues.begin());
}

Ref<LeagueSelectUi> LeaguesSelectionTab::CardOf(const std::string& leagueId) const
{
    for (const auto& [league, card] : leaguesPair)
        if (league->leagueId == leagueId)
            return card;
    return {};
}

void LeaguesSelectionTab::BuildNormal()
{
    BeginBuild();
    for (int i = 0; i < int(targetLeagues.size()); ++i) {
        const auto& league = targetLeagues[size_t(i)];
        const Ref<LeagueSelectUi> card = AddCard(LeagueSelectUiPrefab, league, i);
        const bool open = LeaguesProfile::IsLeagueCompleted(league->leagueId);
        card->SetLegue(league, !open);
        card->SetLockedState(!open);
        card->SetActive(true);
    }
    // With no leagues there is no card at index 0 to move to or to unlock.
    if (targetLeagues.empty())
        return;
    const int index = SelectedIndex();
    EvaluateArrows(index);
    const Ref<LeagueSelectUi> card = leaguesPair[targetLeagues[size_t(index)]];
    if (BeginUnlockShow()) {
        SetActiveIfBound(raceInfoTab, false);
        // The league counts as open by now, so its card is locked again to give the unlock
        // animation a closed state to start from.
        card->SetLockedState(true);
        if (host.trackSlots)
            for (const auto& [body, background] : host.trackSlots()) {
                for (const Ref<Image>& part : {body, background})
                    if (part && card->lockedMaterial)
                        part->SetMaterial(card->lockedMaterial);
                if (body) {
                    // Hidden and scaled to zero, the slot is ready for ScaleInSlots to grow it to
                    // full size after the unlock conditions have been shown.
                    const Ref<Object> slot = body->GetObject();
                    slot->SetActive(false);
                    slot->SetLocalScale(0);
                }
            }
        // Must be set before GoToPanel starts, as either the panel event or the end of that
        // routine runs it, whichever comes first.
        OnScrollAnimCompleted = [this, card] { NormalUnlockSequence(card); };
    }
    StartRoutine(GoToPanel(index, card));
}

void LeaguesSelectionTab::BuildBoss()
{
    BeginBuild();
    const int level = RegimeProfile::PlayerLevel();
    const std::vector<std::string> beaten = PlayerProfile::GetCompletedBossLeagues();
    std::string unlockedLevelText;
    LocalizationController::GetTranslateText("UIPrefabs", "AbilityCardPrefab_unlockedLevelText",
                                             [&](const std::string& text) { unlockedLevelText = text; });
    for (int i = 0; i < int(targetLeagues.size()); ++i) {
        const auto& league = targetLeagues[size_t(i)];
        const Ref<LeagueSelectUi> card = AddCard(BossLeagueSelectUiPrefab, league, i);
        card->SetLegue(league, false);
        // At player level 3 the bosses at index 0 and 1, needing 2 and 3, are open, while index 2
        // stays locked and shows 4 after the translated text.
        const int required = RequiredLevel(i);
        if (level < required) {
            card->SetLockedState(true);
            card->needToPass->SetActive(true);
            card->needToPass->SetText(unlockedLevelText + " " + std::to_string(required));
        } else {
            card->SetLockedState(false);
        }
        if (Lists::Contains(beaten, league->leagueId)) {
            if (card->selectButton)
                card->selectButton->SetActive(false);
            card->SetAsBossCompleted();
        }
        card->SetActive(true);
    }
    if (targetLeagues.empty())
        return;
    const int index = SelectedIndex();
    EvaluateArrows(index);
    const Ref<LeagueSelectUi> card = leaguesPair[targetLeagues[size_t(index)]];
    // Unlike a normal league, a boss plays its unlock at once, without waiting for the row. Both
    // callbacks let ButtonRoutine go on, but only the second lifts the blocker.
    if (BeginUnlockShow())
        card->MakeUnLockedAnimation([this] { inAnimation = false; },
                                    [this] {
                                        SetActiveIfBound(animationBlocker, false);
                                        inAnimation = false;
                                    });
    StartRoutine(GoToPanel(index, card));
}

void LeaguesSelectionTab::HideSelectButtons()
{
    for (const auto& [league, card] : leaguesPair)
        if (card && card->selectButton)
            card->selectButton->SetActive(false);
}

// Brings the row to a panel and makes sure its card is chosen, even when the row was already there
// and reports no change. Accept stays unpressable from here until the host's answer for an open
// league.
Routine LeaguesSelectionTab::GoToPanel(int index, Ref<LeagueSelectUi> card)
{
    if (acceptButton)
        acceptButton->SetInteractable(false);
    HideSelectButtons();
    // The routine is also started from within OnEnable, when the row may not be enabled yet, so
    // the move waits for it.
    co_await Until([this] { return scrollSnap->IsActiveAndEnabled(); });
    scrollSnap->GoToPanel(index);
    // A move to another panel has chosen its card already, and may have begun a new league's unlock, which a second
    // choice of the same card would cut off by hiding what the league needed.
    if (selected != card)
        OnPressedLeageuUi(card);
    SetActiveIfBound(scrollBlocker, false);
    // A new league already in the middle does not move the row, and yet its unlock must run.
    if (OnScrollAnimCompleted)
        OnScrollAnimCompleted();
}

void LeaguesSelectionTab::OnScrollChanged()
{
    if (active && scrollSnap) {
        const int index = scrollSnap->SelectedPanel();
        // The row's index is checked against the list, and Find gives null for a league with no
        // card. AddCard adds the panel before listing its card, so a selection raised in between
        // chooses nothing.
        if (index >= 0 && index < int(targetLeagues.size()))
            if (const Ref<LeagueSelectUi>* card = leaguesPair.Find(targetLeagues[size_t(index)]))
                OnPressedLeageuUi(*card);
    }
    if (OnScrollAnimCompleted)
        OnScrollAnimCompleted();
}

// Chooses a card's league. A closed one leaves RaceSettings::selectedLeague as it was and only
// shows its needs; an open one is saved, selected and passed to the host, whose answer decides
// whether accept appears.
void LeaguesSelectionTab::OnPressedLeageuUi(Ref<LeagueSelectUi> leagueSelectUi)
{
    if (!leagueSelectUi)
        return;
    if (acceptButton)
        acceptButton->SetInteractable(false);
    HideSelectButtons();
    // Has to run while selectedLeague still names the league being left; below the assignment
    // further down it would see the new one.
    if (RaceSettings::selectedLeague && RaceSetupSettings::selectedRegime)
        RaceSetupRules::SaveNotAccepted();
    std::shared_ptr<LeagueData> league;
    // The map runs from league to card, so the league is found by searching the values. A card
    // that is not listed changes no selection.
    for (const auto& [entry, card] : leaguesPair)
        if (card == leagueSelectUi)
            league = entry;
    if (!league)
        return;
    selected = leagueSelectUi;

    bool closed = false;
    if (isBossLeagues) {
        const auto at = std::ranges::find(targetLeagues, league->LeagueName, &LeagueData::LeagueName);
        const int i = at == targetLeagues.end() ? 0 : int(at - targetLeagues.begin());
        closed = RegimeProfile::PlayerLevel() < RequiredLevel(i);
    } else {
        closed = !LeaguesProfile::IsLeagueCompleted(league->leagueId);
    }
    if (closed) {
        // A host that can show the needs takes over the whole display; otherwise the tab swaps its
        // own panel in for the race info.
        if (host.setUnlockedLevel)
            host.setUnlockedLevel(league);
        else if (openedElementsInLeagueTab) {
            openedElementsInLeagueTab->SetOpenedElementsInLeagueTab(league);
            openedElementsInLeagueTab->SetActive(true);
            SetActiveIfBound(raceInfoTab, false);
            if (acceptButton)
                acceptButton->SetActive(false);
        }
        // Back stays within reach, or a carousel of closed leagues would have no way out.
        nextButtonState = false;
        StartRoutine(ButtonRoutine(nullptr));
        return;
    }

    if (isBossLeagues)
        Leagues::SaveLastBossLeague(league->leagueId);
    else
        Leagues::SaveLastLeagueId(league->leagueId);
    RaceSettings::selectedLeague = league;
    const List list = isBossLeagues ? targetLeagues : GameData::GetLeagues()->NormalLeagues();
    if (host.refill)
        host.refill(list);
    else if (const Ref<MenuController> menu = MenuController::Existing())
        menu->SetRaceSetupScreen(list, false);
    // The host may answer later, so the callback keeps its own reference to the card. The buttons
    // still wait for a running unlock to end before they change.
    const auto answer = [this, card = leagueSelectUi](bool open) {
        nextButtonState = open;
        StartRoutine(ButtonRoutine([this, card, open] {
            if (acceptButton)
                acceptButton->SetInteractable(true);
            if (card && card->selectButton)
                card->selectButton->SetActive(open);
        }));
    };
    // Without a host check, an open league counts as ready to race.
    if (host.leagueChanged)
        host.leagueChanged(targetLeagues, answer);
    else
        answer(true);
}

Routine LeaguesSelectionTab::ButtonRoutine(std::function<void()> completion)
{
    co_await Until([this] { return !inAnimation; });
    // Read after the wait, so when several routines were held by the same unlock, they apply the
    // state set last and not the one from their start.
    if (acceptButton)
        acceptButton->SetActive(nextButtonState);
    SetActiveIfBound(backButton, true);
    if (completion)
        completion();
}

void LeaguesSelectionTab::SetStateOfButton(bool completed)
{
    StartRoutine(ButtonRoutine(completed ? std::function<void()>([] {}) : nullptr));
}

// Plays a normal league's unlock in order: its conditions are shown as met, the race info and
// boosters return, the track slots grow in, and the card unlocks. The card is passed by value
// because clearing the callback destroys the closure that held it.
void LeaguesSelectionTab::NormalUnlockSequence(Ref<LeagueSelectUi> card)
{
    // Cleared first so that the sequence runs once, although both OnScrollChanged and GoToPanel
    // call it when it is set.
    OnScrollAnimCompleted = nullptr;
    if (!card)
        return;
    if (openedElementsInLeagueTab) {
        // Filled for this league, or it would show what the last closed league needed.
        if (card->LeagueData)
            openedElementsInLeagueTab->SetOpenedElementsInLeagueTab(card->LeagueData);
        openedElementsInLeagueTab->CloseAllBossParent();
        openedElementsInLeagueTab->SetActive(true);
    }
    SetActiveIfBound(raceInfoTab, false);
    if (host.showBoosters)
        host.showBoosters(false);
    // Holds the second half of the show, run when the mission animation reports its end, or
    // directly when there is no panel or league data to animate.
    const auto afterConditions = [this, card] {
        if (openedElementsInLeagueTab)
            openedElementsInLeagueTab->SetActive(false);
        SetActiveIfBound(raceInfoTab, true);
        if (host.showBoosters)
            host.showBoosters(true);
        ScaleInSlots();
        if (card)
            card->MakeUnLockedAnimation([this] { inAnimation = false; },
                                        [this] {
                                            SetActiveIfBound(animationBlocker, false);
                                            inAnimation = false;
                                        });
    };
    if (openedElementsInLeagueTab && card->LeagueData)
        openedElementsInLeagueTab->MakeLeagueMissionCompletedAnim(card->LeagueData, afterConditions);
    else
        afterConditions();
}

void LeaguesSelectionTab::ScaleInSlots()
{
    if (!host.trackSlots || !RaceSettings::selectedLeague)
        return;
    for (const auto& [body, background] : host.trackSlots()) {
        // BuildNormal may have put the locked material on these images, so the selected league's
        // own material replaces it before the slot is seen.
        for (const Ref<Image>& part : {body, background})
            if (part)
                part->SetMaterial(RaceSettings::selectedLeague->bodyMaterial);
        if (!body)
            continue;
        const Ref<Object> slot = body->GetObject();
        slot->SetActive(true);
        Tween::Scale(slot, 1, SlotScaleTime).SetEase(Ease::OutQuad);
    }
}

// Matches the chosen card to the selected league without moving the row. If that league has no
// card in this set, the choice becomes empty.
void LeaguesSelectionTab::UpdateLeagueState()
{
    if (RaceSettings::selectedLeague)
        selected = CardOf(RaceSettings::selectedLeague->leagueId);
}

void LeaguesSelectionTab::OnSelecting()
{
    HideSelectButtons();
}

void LeaguesSelectionTab::SlideTargetPanel(const std::string& leagueId)
{
    for (int i = 0; i < int(targetLeagues.size()); ++i)
        if (targetLeagues[size_t(i)]->leagueId == leagueId) {
            // Goes through the same routine as the build, so the card is chosen even if the row
            // does not move. An id outside the shown set does nothing.
            StartRoutine(GoToPanel(i, leaguesPair[targetLeagues[size_t(i)]]));
            return;
        }
}

// Only moves the row. The league changes when scrollSnap reports the new panel, which also updates
// the arrows.
void LeaguesSelectionTab::OnPressedNextPanel()
{
    scrollSnap->GoToNextPanel();
}

void LeaguesSelectionTab::OnPressedPreviousPanel()
{
    scrollSnap->GoToPreviousPanel();
}
