#pragma once

#include "engine/scene/Component.h"

class Label;

/// "Demo version: " and the running version.
class VersionText : public Component {
    COMPONENT(VersionText, Component)

public:
    Ref<Label> m_VersionText;

private:
    void OnStart() override;
};

/// A row of a drift rating: a player's name and score.
class DriftRatingPlayerUI : public Component {
    COMPONENT(DriftRatingPlayerUI, Component)

public:
    void UpdateData(const std::string& playerName, int score);

    Ref<Label> PlayerNameText;
    Ref<Label> ScoreText;
};
