#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
class Sprite;
struct BossScriptableObject;

/// Introduces the next boss when it is shown, and stays until the player closes it.
class BossProfileViewer : public Component {
    COMPONENT(BossProfileViewer, Component)

public:
    void Init(const BossScriptableObject& boss);
    void SetSilhouette(const std::string& bossName);
    void DestroyView();

    Action OnComplete;

private:
    void OnEnable() override;
    void ShowBoosters(const std::vector<std::string>& boosterIds);
    Routine Introduce();

    Ref<Label> BossNameText;
    Ref<Label> BossCarNameText;
    Ref<Label> BossBoosterText;
    Ref<Image> BossCarImage;
    Ref<Image> BossImage;
    Ref<Image> BossSilhouetteImage;
    Ref<Image> boosterIconTemplate;
    Ref<Object> BossBoosterParent;
    std::shared_ptr<Sprite> yuaSilhouetteSprite;
    std::shared_ptr<Sprite> wooSilhouetteSprite;
    std::shared_ptr<Sprite> babySilhouetteSprite;
    Ref<Button> closeButton;
    Ref<Object> AnimationContainer;
    /// The booster label as it was authored.
    std::optional<std::string> boosterCaption;
};
