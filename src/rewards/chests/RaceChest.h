#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class BasicSlider;
class Image;

/// The chest that every tenth finished race earns, with its bar of the races towards it on the home tab. The
/// race-completed popup drives it; a tap tells how many races are still needed. Its two switches decide how a
/// finished race is announced.
class RaceChest : public Component, public PointerClickHandler {
    COMPONENT(RaceChest, Component)

public:
    static constexpr int RacesPerChest = 10;
    static constexpr char RewardType[] = "RACE CHEST";

    /// While set, no race-completed notice is queued.
    inline static bool DontSendNotification = false;
    /// In front of whatever else is queued.
    inline static bool AddFirstMessage = false;

    /// The bar at once; with `animation` the chest bounces.
    void SetDefault(bool animation);
    /// The bar, a second from now.
    void SetDefaultCoroutine();
    /// Draws a race chest at the level of the normal league last chosen and queues it.
    void GiveGift();

    void OnPointerClick(const PointerEvent& event) override;

    Ref<BasicSlider> BasicSlider;
    Ref<Image> chestImage;
    Ref<Object> infoText;

private:
    void OnEnable() override;
    Routine SetDefaultLater();
};
