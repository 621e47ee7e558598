#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class Image;
class Sprite;
struct LeagueData;

/// Between the home tab and the race set-up, from the player's third league race on: normal leagues or boss leagues.
/// It also starts the race that follows the tutorial, which shows no menu at all.
class RaceTypeSelectionScreen : public Component {
    COMPONENT(RaceTypeSelectionScreen, Component)

public:
    static constexpr const char* NormalLeagueBackground = "Sprites/NormalLigBG";
    static constexpr const char* BossLeagueBackground = "Sprites/BossLigBG";
    /// The boss leagues open at this player level.
    static constexpr int BossLeaguesFromLevel = 2;

    void OnPressedLeaguesScreen();
    void OnPressedBossScreen();
    void OnPressedExitButton();
    /// The padlock over the closed boss choice takes the press: it shakes, and nothing opens.
    void OnPressedLockedBoss();

    /// Builds the hand-over of the race after the tutorial and loads it.
    static void StartRaceAfterTutorial();
    /// The league of the second race, by the first type of the first car.
    static std::shared_ptr<LeagueData> LeagueForFirstCar(const std::vector<std::shared_ptr<LeagueData>>& normal,
                                                         const struct PlayerCarData& car);
    /// The remembered league of the list, or else its first.
    static std::shared_ptr<LeagueData> Remembered(const std::vector<std::shared_ptr<LeagueData>>& leagues,
                                                  const std::string& leagueId);
    /// The normal league PLAY leads to: the remembered one while it is open to race, else the first. The race after
    /// the tutorial, or the home carousel's arrows, may leave a league remembered that the player has not opened.
    static std::shared_ptr<LeagueData> NormalLeagueToRace();
    /// Open by the wins that open it, and before the first league race the league of the race after the lesson too.
    static bool IsOpenToRace(const LeagueData& league);
    /// Screens less than twice as tall as wide get the square background.
    static bool NeedsSquareBackground(int width, int height);

    Ref<Object> lockObject;
    /// The padlock that shakes; the whole lock marker when there is none.
    Ref<Object> padlock;
    Ref<Image> bossButtonImage;
    Ref<Image> bossBGImage;
    Ref<Image> leagueBGImage;
    std::shared_ptr<Sprite> lockedBGSprite;
    std::shared_ptr<Sprite> lockedButtonSprite;
    std::shared_ptr<Sprite> normalBGSprite;
    std::shared_ptr<Sprite> normalButtonBgSprite;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Choose(bool boss);
};
