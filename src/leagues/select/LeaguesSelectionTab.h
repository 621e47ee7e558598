#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <vector>

class Button;
class Image;
class LeagueSelectUi;
class OpenedElementsInLeagueTab;
class ScrollSnap;
struct LeagueData;

/// What the carousel asks of the race set-up that hosts it. The set-up fills these in when it wakes.
struct LeagueCarouselHost {
    /// The set-up's OK, which a card's select button presses.
    std::function<void()> pressedOk;
    /// Whether the selected league can be raced now; the answer comes through the callback.
    std::function<void(const std::vector<std::shared_ptr<LeagueData>>&, std::function<void(bool)>)> leagueChanged;
    /// Shows what a closed league needs, and hides the race info and OK.
    std::function<void(const std::shared_ptr<LeagueData>&)> setUnlockedLevel;
    /// The race info's track slots: each slot's body and background.
    std::function<std::vector<std::pair<Ref<Image>, Ref<Image>>>()> trackSlots;
    /// Refills the race set-up for the selected league without reopening it.
    std::function<void(const std::vector<std::shared_ptr<LeagueData>>&)> refill;
    /// Shows or hides the booster band, which what a league needs reaches over.
    std::function<void(bool)> showBoosters;
};

/// The snapping row of league cards at the top of the race set-up: every normal league or every boss league. The card
/// it settles on selects its league when the league is open, or shows what the league still needs.
class LeaguesSelectionTab : public Component {
    COMPONENT(LeaguesSelectionTab, Component)

public:
    using List = std::vector<std::shared_ptr<LeagueData>>;

    /// The track slots scale in over this many seconds once a new league has opened.
    static constexpr float SlotScaleTime = 0.5f;

    /// The carousel shows the boss leagues.
    inline static bool isBossLeagues = false;
    /// The selected league has just opened, and its card is still to unlock.
    inline static bool IsNewLeague = false;

    void OnScrollChanged();
    void OnPressedLeageuUi(Ref<LeagueSelectUi> leagueSelectUi);
    void SlideTargetPanel(const std::string& leagueId);
    void UpdateLeagueState();
    void OnSelecting();
    void SetStateOfButton(bool completed);
    void OnPressedNextPanel();
    void OnPressedPreviousPanel();
    /// The player level from which boss league `index` (from 0) is open.
    static int RequiredLevel(int index) { return index + 2; }
    bool InAnimation() const { return inAnimation; }
    Ref<LeagueSelectUi> CardOf(const std::string& leagueId) const;

    LeagueCarouselHost host;

    Prefab<LeagueSelectUi> LeagueSelectUiPrefab;
    Prefab<LeagueSelectUi> BossLeagueSelectUiPrefab;
    Ref<ScrollSnap> scrollSnap;
    Ref<Object> nextButton;
    Ref<Object> previousButton;
    Ref<Object> animationBlocker;
    Ref<Object> scrollBlocker;
    // The set-up's parts that the carousel shows and hides.
    Ref<Button> acceptButton;
    Ref<Object> backButton;
    Ref<Object> raceInfoTab;
    Ref<OpenedElementsInLeagueTab> openedElementsInLeagueTab;

    List targetLeagues;
    OrderedMap<std::shared_ptr<LeagueData>, Ref<LeagueSelectUi>> leaguesPair;
    bool inAnimation = false;
    bool nextButtonState = false;
    std::function<void()> OnScrollAnimCompleted;
    /// Room kept clear between the centred card and each arrow, in the row's units.
    float arrowGap = 10;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    /// On a row too narrow for a card between the arrows, the cards and their spacing shrink together until it fits.
    void FitCards();
    void BuildNormal();
    void BuildBoss();
    /// Greys out the arrow that would lead past either end of the row, as the home card's arrows do.
    void EvaluateArrows(int index);
    /// Hides the accept and back buttons while the cards are laid out and the carousel glides to its league.
    void BeginBuild();
    /// For a league newly opened, takes the news and blocks the carousel for the unlock's show; otherwise ends the
    /// build's animation. True when the show is to run.
    bool BeginUnlockShow();
    /// Adds the league's card at `index`, listed under the league and racing from the accept button; the caller fills
    /// it and then shows it.
    Ref<LeagueSelectUi> AddCard(const Prefab<LeagueSelectUi>& prefab, const std::shared_ptr<LeagueData>& league,
                                int index);
    int SelectedIndex() const;
    void HideSelectButtons();
    void NormalUnlockSequence(Ref<LeagueSelectUi> card);
    void ScaleInSlots();
    Routine GoToPanel(int index, Ref<LeagueSelectUi> card);
    Routine ButtonRoutine(std::function<void()> completion);
    Ref<LeagueSelectUi> selected;
    bool active = false;
    unsigned fittedSizes = ~0u;
};
