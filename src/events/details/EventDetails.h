#pragma once

#include "data/events/EventData.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "events/EventRacerData.h"

#include <map>
#include <vector>

class Button;
class CanvasGroup;
class DetailsRewardPopUp;
class EventDetailsRewardSlot;
class EventLeaderBoardSlot;
class GridLayout;
class Label;
class RewardVisualize;

/// The screen of one live event, made by its slot each time it opens: the time left, the standings of the player and
/// the nine rivals, which move when scores change, each place's rewards, and once the window has closed the player's
/// result with claim (places 1 to 3) or leave. It removes itself when it closes.
class EventDetails : public Component {
    COMPONENT(EventDetails, Component)

public:
    static constexpr float rewardPrefabWidth = 80;
    static constexpr float RowMoveTime = 1.0f;
    static constexpr float GainedScoreDelay = 1.0f;
    static constexpr float LayoutBackDelay = 1.2f;
    static constexpr float RewardPopupTime = 0.6f;
    /// The rows fade in one after another, at most one starting in a frame: each row's flag and name are pictures
    /// made the first time they are drawn, and the whole list at once made the first opening's frame slow.
    static constexpr float RowRevealGap = 0.03f;
    static constexpr float RowFadeTime = 0.2f;

    /// The standings: by points, the player ahead on a tie, rivals in stored order.
    static std::vector<EventRacerData> StandingsOrder(const EventProfileData& profile);
    static int PlayerPlace(const EventProfileData& profile);

    virtual void ActivateDetailScreen();
    virtual void DeactivateDetailScreen();
    virtual void CreateRewards();
    virtual void ResetRewards();

    void HandlePressedClose();
    void HandlePressedLeave();
    void HandlePressedClaim();
    void HandlePressedRace() { OnPressedRace.SafeInvoke(); }
    void HandlePressedResults() { OnPressedResults.SafeInvoke(); }
    void HandlePressedDetails();
    void OpenRewardInfo(int index);
    void HandleEventLeaderboardUpdated(const EventData& eventData);
    void SetTimeSpanToText(const Ref<Label>& text, TimeSpan timeSpan);
    void CheckFinishedState();
    void CheckRewardState();

    EventData _eventData;
    Event<> OnPressedRace;
    Event<> OnPressedDetails;
    Event<> OnPressedResults;
    Event<> OnPressedClose;
    Event<> OnPressedLeave;

    Ref<EventDetailsRewardSlot> eventDetailsRewardSlot;
    Ref<Label> _eventTitleText;
    Ref<Label> _remainingTimeText;
    Ref<Button> _raceButton;
    Ref<Button> _claimButton;
    Ref<Button> _leaveButton;
    Ref<Object> topEventStart;
    Ref<Object> leaderboardSlotParent;
    Prefab<EventLeaderBoardSlot> leaderboardSlotPrefab;
    Prefab<RewardVisualize> rewardVisualizePrefab;
    /// Each racer's row, by the racer's id.
    std::map<std::string, Ref<EventLeaderBoardSlot>> keyValuePairs;
    std::vector<Ref<DetailsRewardPopUp>> RewardPopUps;
    Ref<RewardVisualize> rewardVisual;
    bool _isFinished = false;
    bool _timerActive = false;
    float timeCounter = 0;
    bool refresh = false;
    bool inRefreshLearboardAnim = false;
    int _currentRewardPopupIndex = 0;
    bool _isRewardPopupActive = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void BuildRows();
    void RefreshLeaderboard();
    Routine CountGainedScore();
    Routine RevealRows(std::vector<Ref<CanvasGroup>> rows);
    Routine LayoutBack();
    Ref<GridLayout> Grid() const;
    void FitRowsToWidth();
    bool claimed = false;
};

/// One racer of a hurry-to-win event's screen.
struct HurryToWinPlayer {
    std::string _playerNameText;
    std::string _playerFlag;
    std::string _playerRankText;
    bool _isLocalPlayer = false;
    RECORD(HurryToWinPlayer, _playerNameText, _playerFlag, _playerRankText, _isLocalPlayer)
};

/// A hurry-to-win event's screen: the common details, with lap and player views that nothing fills yet.
class HurryToWinDetails : public EventDetails {
    COMPONENT(HurryToWinDetails, EventDetails)

public:
    void SetPlayerProgress(const HurryToWinPlayer&) {}

    Ref<Label> _currentLapText;
    std::vector<HurryToWinPlayer> Players;
};
