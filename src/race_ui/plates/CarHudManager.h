#pragma once

#include "data/content/EmojiType.h"
#include "engine/scene/Template.h"

class CarController;
class CarHud;

/// Gives each car of a league race its name plate, and routes emojis to the plates.
class CarHudManager : public Component {
    COMPONENT(CarHudManager, Component)

public:
    static Ref<CarHudManager> Instance() { return instance; }

    void InitCarHuds(const std::vector<Ref<CarController>>& allCars);
    /// Shows nothing over a car without a plate, as all are in the stage game.
    static void HandleEmoji(Ref<CarController> car, EmojiType emojiType);
    /// Once the race is over for the player.
    void HidePlates();

    std::vector<Ref<CarHud>> CarHudList;

private:
    void OnWake() override;

    inline static Ref<CarHudManager> instance;

    Prefab<CarHud> CarHudPrefab;
};
