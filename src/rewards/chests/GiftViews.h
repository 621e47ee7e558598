#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

#include <memory>

class AudioSource;
class Image;
class StarChest;
struct MessageEvent;

// The fixed views of the notification popup that present a single gift, and mark its notice completed when they are
// done, so that the collection goes on.

/// Flies the pending stars one by one into the star-chest bar; every third completes a chest there.
class StarGiftView : public Component {
    COMPONENT(StarGiftView, Component)

public:
    /// Hidden while the stars fly.
    Ref<Object> startImagePrefab;
    /// Star i of a run is entry i, counted round when there are more stars.
    std::vector<Ref<Object>> stars;
    /// The home tab's bar; found in the scene when it is not given.
    Ref<::StarChest> StarChest;
    /// The chest on the bar; the bar's own picture when it is not given.
    Ref<Object> starLootImage;
    Ref<AudioSource> starLootSound;
    Ref<AudioSource> starLandSound;
    /// Shown when a star lands.
    Ref<Object> impactEffect;
    std::shared_ptr<::MessageEvent> MessageEvent;
    /// Set by the chest screen when no chest is left to open.
    bool lootCollected = false;

private:
    void OnEnable() override;
    Routine StarRun();
    Ref<::StarChest> Bar();
    /// Where the bar is, in the view's own canvas.
    Vec3 BarPosition(const Ref<Object>& parent);
};

/// Pays the coins put aside for the menu, and is done.
class CoinGiftView : public Component, public PointerClickHandler {
    COMPONENT(CoinGiftView, Component)

public:
    void OnPointerClick(const PointerEvent&) override { skipfast = true; }

    Ref<Image> coinImage;
    std::shared_ptr<::MessageEvent> MessageEvent;
    bool skipfast = false;

private:
    void OnEnable() override;
};

/// A trophy gain; the chest screen marks it complete once its chests are collected.
class XpGiftView : public Component, public PointerClickHandler {
    COMPONENT(XpGiftView, Component)

public:
    void OnPointerClick(const PointerEvent&) override { skipFast = true; }

    Ref<Image> xpImage;
    std::shared_ptr<::MessageEvent> MessageEvent;
    bool completedXpView = false;
    bool skipFast = false;

private:
    void OnEnable() override;
};
