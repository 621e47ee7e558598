#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
class Sprite;
struct CityScriptableObject;

/// One city on the carousel: locked, open or completed.
class LeagueCard : public Component {
    COMPONENT(LeagueCard, Component)

public:
    void SetLeagueCard(const CityScriptableObject& city);
    void UpdateProfileDataView(const CityScriptableObject& city);
    void SetLockedState(bool isLocked);

    void HandlePressedInfoButton() { OnPressedLeagueInfo.SafeInvoke(this); }
    /// The same, straight to the carousel above the card.
    void OpenCityInfoPop();

    /// Opens the padlock, and after it the card.
    void MakeLockAnimation(Action onCompleted);
    /// Opens only the padlock, and faster.
    Routine MakeAnimation();

    Event<Ref<LeagueCard>> OnPressedLeagueInfo;
    Ref<Button> raceButton;
    bool leagueOpened = false;

private:
    void FadeLockAway();

    Ref<Image> mainFrame;
    Ref<Image> leagueImage;
    Ref<Image> bossSprite;
    Ref<Image> leagueNameBG;
    Ref<Image> lockBG;
    Ref<Image> lockedState;
    Ref<Object> lockImage;
    Ref<Object> unlockImage;
    Ref<Object> completedBadgeImage;
    std::shared_ptr<Sprite> leagueOpenFrame;
    std::shared_ptr<Sprite> leagueLockedFrame;
    std::shared_ptr<Sprite> leagueCompletedFrame;
    std::shared_ptr<Sprite> leagueNameOpenBG;
    std::shared_ptr<Sprite> leagueNameClosedBG;
    Ref<Label> leagueNameText;
    Ref<Label> stageCountText;
    Ref<Label> bestStageText;
    Ref<Label> lockedInfoText;
    Ref<Label> checkPointText;
    bool completedLeagueCard = false;
};
