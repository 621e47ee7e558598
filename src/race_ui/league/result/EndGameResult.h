#pragma once

#include "core/profile/EndGameRewardData.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class AudioSource;
class Button;
class CarStatistic;
class ComboResultView;
class EndGameResultCarInfo;
class EndGameResultRacerRibbon;
class EndGameResultRuzoveNotification;
class EndGameRewards;
class GemRewardsPop;
class Image;
class Label;
class LayoutGroup;
class RaceEntity;
struct Racer;

/// The result screen of a league race. It waits hidden in the race interface and opens the first time it is shown,
/// when the player has crossed the line: the racers appear one by one as they finish, and the skip turns the list
/// into the league table of the whole run, with coins, stars and the guide's word once the run is over. Continue leads
/// to the run's next race, or out through the gem bank or the reward cards to the interstitial scene and the menu.
class EndGameResult : public Component {
    COMPONENT(EndGameResult, Component)

public:
    using Statistic = std::shared_ptr<CarStatistic>;

    /// Real seconds between two finishers joining the list, until the player is in.
    static constexpr float ListingInterval = 0.5f;
    /// The header's texts wait for the board to settle.
    static constexpr float TextFadeTime = 0.25f;

    /// What the run has earned for the menu to pay. Replaced when the screen opens; the reward cards add to it.
    inline static EndGameRewardData endGameRewardData;

    /// Books the run into `endGameRewardData` and stores it; once per run.
    static void GiveRewards();
    static void CreateCarShopEvent();

    std::shared_ptr<::RaceEntity> RaceEntity() const;
    Statistic PlayerStatistics() const;

    void OnPressedSkipLeagueLeaderboard();
    /// Acts once: the next race, or the way out after the run's last.
    void OnPressedSkipToMainMenuButton();
    void OnPressedSkipToNextRaceButton();
    void Exit();
    void OnPressedPerfecLaunchButton();
    void OnPressedCarInfoButton(Ref<EndGameResultRacerRibbon> ribbon);
    void OnPressedCarInfoClose();
    void RestartGame();
    void Activate();
    void StartConfetti();
    void Delay(float seconds, std::function<void()> action);
    /// Each star's effect, then the star.
    void AllStars();

    /// Each car's place on this screen, from 1, in the order they were listed.
    OrderedMap<Statistic, int> raceResult;
    /// Best first.
    std::vector<Statistic> completedCarStatistics;
    /// By racer id, in creation order.
    OrderedMap<std::string, Ref<EndGameResultRacerRibbon>> carsRibbons;
    /// Set by the skip: no more cars join the list by themselves.
    bool stopOrder = false;
    /// Real seconds since the last car joined the list.
    float timeD = 0;

    Prefab<::EndGameResultRacerRibbon> EndGameResultRacerRibbon;
    Ref<Object> raceOrderParent;
    Ref<Object> raceResultParent;
    Ref<Object> starsParent;
    std::vector<Ref<Object>> starImages;
    std::vector<Ref<Object>> starFx;
    Ref<Object> yourSlotsAreFull;
    Ref<Object> winConfetti;
    Ref<AudioSource> winCheer;
    Ref<Button> skipToNextRaceButton;
    Ref<Button> skipToMenuButton;
    Ref<Label> skipToMenuLabel;
    Ref<Button> perfectLaunchButton;
    Ref<Object> perfectLaunchAnim;
    Ref<Object> tutorialNextButton;
    Ref<Label> leagueName;
    Ref<Label> raceResultInfoText;
    Ref<Label> rewardText;
    Ref<Image> mainRibbon;
    Ref<EndGameResultCarInfo> endGameResultCarInfo;
    Ref<EndGameRewards> endGameRewards;
    Ref<GemRewardsPop> gemRewardsPop;
    Ref<EndGameResultRuzoveNotification> endGameResultRuzoveNotification;
    Ref<ComboResultView> comboResultView;

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void Open();
    void BookComboCoins();
    void ListFinishedCar();
    void AddToList(const Statistic& statistic);
    void MakeRibbon(const Statistic& statistic);
    void SetHeader();
    void WriteRaceTimes();
    Routine LeagueLeaderboard(std::vector<std::shared_ptr<Racer>> racers);
    Routine StarRoutine();
    Routine StarsOneByOne();
    void SettleRun();
    void EvaluateRuzoveNotification();
    void HandlePerfectLaunchAward();
    /// Leaves for the menu through the interstitial scene; an ad there and the no-more-ads offer come only on the way
    /// to a next race.
    void LeaveThroughInterstitial(std::function<void()> next, bool mayShowAd);
    static void LoadMemoryScene();

    std::shared_ptr<Racer> RacerOf(const Statistic& statistic) const;
    Ref<::EndGameResultRacerRibbon> RibbonOf(const std::shared_ptr<Racer>& racer) const;

    bool opened = false;
    bool leaving = false;
    bool booked = false;
    /// The board's header, asked for as the leaderboard starts.
    std::string leagueWord;
    std::string raceResultWord;
    /// This race's time of each listed ribbon, in listing order.
    std::vector<std::pair<Ref<::EndGameResultRacerRibbon>, float>> raceTimes;
};
