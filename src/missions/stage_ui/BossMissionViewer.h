#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// The notice that a boss is beaten and their car unlocked.
class BossMissionViewer : public Component {
    COMPONENT(BossMissionViewer, Component)

public:
    /// Call it before the next boss is advanced. The notice destroys itself after five seconds, and then calls back.
    void Init(Action completed);

private:
    Ref<Image> BossCarImage;
    Ref<Image> BossImage;
    Ref<Label> BossCarText;
};
