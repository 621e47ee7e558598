#pragma once

#include "engine/scene/Component.h"

class CarController;
class Image;
struct BossScriptableObject;
enum class EmojiType;

/// A marker that hangs over a race car on screen: a boss's head with an arrow while the boss is ahead, or a rival's
/// reaction. Nothing in the race sets one up; one placed in a race scene follows its authored car.
class BossIndicator : public Component {
    COMPONENT(BossIndicator, Component)

public:
    /// A boss marker's arrow shows while the boss leads the player by more than this and less than `FarAhead`, in
    /// metres of progress, under the third-person camera.
    static constexpr float NearAhead = 5;
    static constexpr float FarAhead = 100;
    /// The arrow is decided every this many frames.
    static constexpr int ArrowCheckFrames = 120;
    static constexpr float EmojiSeconds = 3;

    void SetBossRacerIndicator(Ref<CarController> carController, const BossScriptableObject& boss);
    void SetNormalRacerIndicator(Ref<CarController> carController);
    void UpdatePosition();
    void OnShowEmoji(EmojiType emojiType) { OnShowEmoji(emojiType, 0); }
    void OnShowEmoji(EmojiType emojiType, float delay);
    void HideEmojiIndicator();
    /// Whether a boss this far ahead of the player, in metres of progress, shows its arrow.
    static bool ArrowShown(float bossAhead, bool thirdPerson);

    Ref<CarController> car;
    /// Height above the car, in metres.
    float ekstraY = 2;
    Ref<Image> bossHeadImage;
    Ref<Image> emojiImage;
    Ref<Image> arrowImage;
    bool isBossCarIndicator = false;

private:
    void OnStart() override;
    void OnFrame() override;
    Routine ShowEmoji(EmojiType emojiType, float delay);
    void DecideArrow();

    RoutineHandle emoji;
    Vec3 arrowSize{1};
};

/// Marks the race panel's boss racer.
class BossRacerIndicator : public Component {
    COMPONENT(BossRacerIndicator, Component)
};
