#pragma once

#include "engine/tween/Tween.h"

class Image;
class Label;
class PrizeRibbon;
class Sprite;

/// One row of the rank-update notice: its place in the notice's list with a badge, the name as the board has it, the
/// score, the flag and the prize of the place.
class TournamentMessageEventRibbon : public Component {
    COMPONENT(TournamentMessageEventRibbon, Component)

public:
    static constexpr float HighlightSeconds = 0.25f;

    void UpdateLeaderboardPlayerScoreRibbon(int sortPosition, const std::string& nickName,
                                            const std::string& scoreValue, std::shared_ptr<Sprite> nationSprite,
                                            const std::string& teamName = {});
    /// The background pulses green without end.
    void SetBackGroundAsPlayer();
    void SetBackGroundNormal();
    void AddLevelValue(const std::string& value);
    void OnPressed();

    Ref<Label> sortPositionText, nickNameText, levelValueText, scoreText;
    Ref<Image> flagImage, bg, firstPositionImage;
    /// First, second, third and any other place.
    std::vector<Ref<Image>> sortImages;
    Ref<::PrizeRibbon> PrizeRibbon;
    Event<Ref<TournamentMessageEventRibbon>> OnPressedLeaderboardPlayerScoreRibbon;

private:
    void OnDisable() override;

    Tween pulse;
};
