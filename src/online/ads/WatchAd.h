#pragma once

#include "engine/scene/Component.h"

class Button;

/// A panel with a watch-an-advert and a go-to-the-shop button; either only closes it.
class WatchAd : public Component {
    COMPONENT(WatchAd, Component)

public:
    Ref<Button> watchAdButton;
    Ref<Button> shopButton;

private:
    void OnStart() override;
};
