#pragma once

#include "engine/scene/Component.h"

class Label;

// The start scene's own popups. Each button hides its popup first, then asks the scene's SyncController.

/// Asks whether to go on without signing in.
class AreYouSure : public Component {
    COMPONENT(AreYouSure, Component)

public:
    /// Closes the failure popup under it too, and plays offline.
    void ContiuneWithoutLogin();
    /// Back to the failure popup.
    void TryAgain();
};

/// The choice between the cloud's copy of the save and this device's.
class SureOverrideDataPopup : public Component {
    COMPONENT(SureOverrideDataPopup, Component)

public:
    void SetWantToDowland(const std::string& message);
    void OnPressedDowlandAllPlayfabDatas();
    void SendAllLocalDatasPlayfabAndSkip();

    Ref<Label> dowlandMessage;
};

/// Offers the overwrite of the cloud's copy again after it failed; there is no other way on from it.
class TryAgainOverride : public Component {
    COMPONENT(TryAgainOverride, Component)

public:
    void OnPressedTryAgain();
};
