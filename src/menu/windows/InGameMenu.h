#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;
class Window;

/// The top bar of a league race: the league's name, the race clock, pause, fast-forward and settings.
class InGameMenu : public Component {
    COMPONENT(InGameMenu, Component)

public:
    /// Pauses the race.
    void Show();
    void SetTimeScale(float scale);
    /// Runs the race again from its loading screen.
    void RestartScene();
    void Settings();
    /// Gives the race up and goes to the main menu.
    void Exit();
    void OnPressedFastForward();

    Ref<Window> InGameSettings;
    Ref<Button> fastForwardButton;
    Ref<Button> ContinueButton;
    Ref<Label> speedText;
    Ref<Label> raceTimeText;
    Ref<Label> raceInfoText;
    Ref<Label> leagueText;

private:
    void OnStart() override;
    void OnFrame() override;

    /// The label of the fast-forward button.
    Ref<Label> FastForwardLabel() const;
};
