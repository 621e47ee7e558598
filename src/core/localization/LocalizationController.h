#pragma once

#include "engine/scene/Component.h"

/// Where screens ask for the texts that the player reads. It is kept across scenes.
class LocalizationController : public Component {
    COMPONENT(LocalizationController, Component)

public:
    using TextCallback = std::function<void(const std::string&)>;

    /// Empty when no loaded scene has one.
    static Ref<LocalizationController> Instance();

    /// Answers in the profile's language, before it returns. For a key without a text the callback is not called, so a
    /// label keeps what its screen gave it.
    static void GetTranslateText(const std::string& tableName, const std::string& wordKey,
                                 const TextCallback& completedText);

    /// Makes the device's language the profile's, on the first opening or when none is stored.
    void InitLocalization();

    std::string systemLanguage;

private:
    void OnWake() override;

    inline static Ref<LocalizationController> instance;
};
