#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class Image;
class Label;

/// The scene between a race and the menu: lets go of what the race left behind, then loads the menu behind a bar.
class MemoryScene : public Component {
    COMPONENT(MemoryScene, Component)

public:
    Ref<Label> percentage;
    Ref<Image> fullBar;

private:
    void OnStart() override;
    Routine LoadMenu();
};
