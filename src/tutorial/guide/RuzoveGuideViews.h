#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
struct BossScriptableObject;
struct SpechScriptableObject;

/// The guide's welcome after the first race, shown by the menu's notifications while the welcome flag is set.
class RuzoveWelcomeMessageEventView : public Component {
    COMPONENT(RuzoveWelcomeMessageEventView, Component)

public:
    static constexpr char Path[] = "Popups/Tutorial/RuzoveWelcome";
    static constexpr char SpeechTable[] = "RuzoveInfoSpeeches";
    static constexpr char SpeechKey[] = "RuzoveWelcomeSpeech_1";

    void SetRuzoveWelcomMessageEventView(std::shared_ptr<BossScriptableObject> guide,
                                         std::shared_ptr<SpechScriptableObject> speech);
    void OnPressedTellMeButton();
    /// Ends the welcome for good and passes to the next notification.
    void OnPressedIamInButton();

    Ref<Label> ruzoveName;
    Ref<Label> info;
    Ref<Label> speech;
    Ref<Image> characterImage;
    Ref<Button> tellMeButton;
    Ref<Button> iAmInButton;

private:
    std::shared_ptr<BossScriptableObject> guideData;
    std::shared_ptr<SpechScriptableObject> speechData;
};

/// The guide's word that the boss leagues are open.
class RuzoveBossLeaguesOpenedMessageView : public Component {
    COMPONENT(RuzoveBossLeaguesOpenedMessageView, Component)

public:
    static constexpr char Path[] = "Popups/Tutorial/RuzoveBossLeaguesOpened";

    /// The header is the caller's to fill.
    void SetView(const BossScriptableObject& guide, const SpechScriptableObject& speechSet);
    void OnPressedClose();

    Ref<Image> ruzoveImage;
    Ref<Label> ruzoveNameText;
    Ref<Label> ruzoveInfoText;
    Ref<Label> speech;
    Ref<Label> header;
    Event<> OnClosed;
};

/// The guide's box that opens a lesson; it fills itself when it is made.
class RuzoveTutorialWelcomeMessageBox : public Component {
    COMPONENT(RuzoveTutorialWelcomeMessageBox, Component)

public:
    static constexpr char Header[] = "TUTORIAL";

    Ref<Image> charSprite;
    Ref<Label> nameTExT;
    Ref<Label> infoText;
    Ref<Label> header;
    Ref<Label> aboutTexT;

private:
    void OnWake() override;
};
