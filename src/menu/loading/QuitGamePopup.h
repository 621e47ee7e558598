#pragma once

#include "engine/base/Event.h"

/// The question before a league race is left.
class QuitGamePopup {
public:
    inline static Event<> OnQuitMenu;
};
