#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class ScrollView;
class Sprite;

/// Once the rows are laid out, scrolls a board to its top, or to its end, where a player outside the top ten stands
/// among the rows around them.
Routine ShowThePlayersBlock(Ref<ScrollView> scroll, bool playerInTopTen);

/// One row of a board: rank, name (censored), score and flag. The player's own row wears its own background; a tap
/// tells whoever listens.
class LeaderboardPlayerScoreRibbon : public Component {
    COMPONENT(LeaderboardPlayerScoreRibbon, Component)

public:
    /// Ranks from 1 to this many wear a medal; the others the plain badge.
    static constexpr int MedalPlaces = 3;

    /// The name goes through the censor.
    void UpdateLeaderboardPlayerScoreRibbon(const std::string& sortPosition, const std::string& nickName,
                                            const std::string& scoreValue, std::shared_ptr<Sprite> nationSprite);
    void SetBackGroundAsPlayer();
    void SetBackGroundNormal();
    /// The row has no level label.
    void AddLevelValue(const std::string&) {}
    void OnPressed();

    Ref<Label> sortPositionText;
    Ref<Label> nickNameText;
    Ref<Label> scoreText;
    Ref<Image> flagImage;
    Ref<Image> _slotBG;
    std::shared_ptr<Sprite> PlayerBG;
    /// The normal background, remembered when the row first turns into the player's.
    std::shared_ptr<Sprite> defaultSprite;
    /// The gold, silver and bronze medals and the plain badge behind the rank.
    std::vector<Ref<Object>> placeBadges;
    Event<Ref<LeaderboardPlayerScoreRibbon>> OnPressedLeaderboardPlayerScoreRibbon;
};

/// One row of a board of teams.
class LeaderboardTeamScoreRibbon : public Component {
    COMPONENT(LeaderboardTeamScoreRibbon, Component)

public:
    void SetLeaderboardTeamScoreRibbon(const std::string& teamPosition, const std::string& teamName,
                                       const std::string& score);
    void OnPressed();

    Ref<Label> sortPositionText;
    Ref<Label> teamNameText;
    Ref<Label> scoreText;
    Ref<Image> flagImage;
    Event<Ref<LeaderboardTeamScoreRibbon>> OnPressedLeaderboardTeamScoreRibbon;
};
