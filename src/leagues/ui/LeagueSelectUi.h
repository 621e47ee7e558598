#pragma once

#include "data/cars/CarEnums.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class Button;
class Image;
class Label;
class Material;
struct LeagueData;

/// One league's card: its name, level, fee and first prize, its picture, and a padlock while it is closed.
class LeagueSelectUi : public Component {
    COMPONENT(LeagueSelectUi, Component)

public:
    /// Fills the card; `write` shows the need-to-pass label.
    void SetLegue(std::shared_ptr<::LeagueData> leagueData, bool write);
    void SetLockedState(bool isLocked);
    void SetColors(const ::LeagueData& leagueData);
    bool IsLocked() const { return isLocked; }
    void SetAsSelected() {}
    void SetAsNotSelected() {}

    Ref<Label> leagueNameText;
    Ref<Label> leagueFeeText;
    Ref<Label> leaguePrizeText;
    Ref<Label> needToPass;
    Ref<Label> leagueLevelText;
    Ref<Label> reachLevelText;
    Ref<Image> portrait;
    Ref<Image> mainBg;
    Ref<Object> lockImage;
    Ref<Object> lockBgImage;
    /// The card's press area, there only while the card is open.
    Ref<Object> button;
    /// One icon for each car type, in the order of `carTypeIconTypes`.
    std::vector<Ref<Object>> carTypeIcons;
    std::vector<CarType> carTypeIconTypes;
    Ref<Button> selectButton;
    /// A closed card's background takes this tint.
    Color lockedColor{0.35f, 0.38f, 0.46f, 1};
    bool isBoss = false;
    std::shared_ptr<::LeagueData> LeagueData;

private:
    bool isLocked = false;
};
