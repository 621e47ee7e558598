#pragma once

#include "engine/scene/Component.h"

#include <map>

/// The switches of A/B tests, each "Yes", "No" or empty. They keep their scene values until InitAbTest is called.
class FirebaseAbController : public Component {
    COMPONENT(FirebaseAbController, Component)

public:
    std::string tutorialShowMessageBoxValue;
    std::string intersitialValue;
    std::string getNameInput;
    std::string playLoginButton;
    std::string frameRate;

    /// Empty when no scene has placed one.
    static Ref<FirebaseAbController> Instance();

    bool GetNameInput() const { return getNameInput != "No"; }
    /// Fetches the remote values once the database is available. A failed fetch changes nothing.
    void InitAbTest();
    void LoadSettings();

private:
    void OnWake() override;
    Routine Fetch();

    std::map<std::string, std::string> remoteValues;
};
