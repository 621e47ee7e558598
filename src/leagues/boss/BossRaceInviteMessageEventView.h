#pragma once

#include "engine/scene/Component.h"

#include <memory>

class Image;
class Label;
struct LeagueData;

/// The invitation to a boss league that has just opened: the boss, a word about them, and the car the boss drives.
class BossRaceInviteMessageEventView : public Component {
    COMPONENT(BossRaceInviteMessageEventView, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/BossRaceInviteMessageEvent";
    static constexpr const char* GuideBossPath = "Balance/Bosses/Ruzove";
    static constexpr const char* GuideSpeechPath = "Balance/RuzoveInfoSpeeches/RuzoveFirstTimeLeagueOpenedSpeech";

    void SetBossRaceInviteMessageEvent(std::shared_ptr<LeagueData> leagueData);
    /// Accepts: the boss league's set-up opens.
    void OnPressedNext();
    /// Declines, and the next notification follows.
    void OnPressedExit();
    void OnPressedCloseRuzoveSpeech();

    Ref<Label> bossNameText;
    Ref<Label> aboutBossText;
    Ref<Label> bossCarText;
    Ref<Image> bossCharacterImage;
    Ref<Image> carImage;
    Ref<Image> carRarityImage;
    std::shared_ptr<LeagueData> targetLeague;
    /// The guide's own words on the boss leagues, shown before the boss's.
    Ref<Object> ruzoveBossLeaguesOpenedMessageView;
    Ref<Image> ruzoveImage;
    Ref<Label> ruzoveSpeechText;
    Ref<Object> bossSpech;

private:
    void OnEnable() override;
};
