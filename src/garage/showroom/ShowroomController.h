#pragma once

#include "engine/base/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

class AudioClip;
class AudioSource;
class Canvas;
class CanvasGroup;
class MeshRenderer;
class ParticleSystem;
struct CarPreset;
struct CarSkin;
struct ColorPresetCar;
struct PlayerCarData;

/// The 3D showroom behind the car popup: the stand that the shown car slides onto, the neon tubes and hexagon that
/// light up in the car's rarity colour, the upgrade burst and the paint spray. While a car is shown the menu's own
/// lighting and interface groups give way to the showroom set, and the menu canvas lies in overlay over its camera.
class ShowroomController : public Component {
    COMPONENT(ShowroomController, Component)

public:
    /// The global colour that every neon material lights up in.
    static constexpr const char* NeonColorProperty = "_EmissionColorNeon";
    /// World units the car travels onto the stand, and how long it takes.
    static constexpr float SlideDistance = 10;
    static constexpr float SlideTime = 0.5f;
    /// How long the hexagon takes to light, and a tube to fill.
    static constexpr float HexagonTime = 1.7f;
    static constexpr float TubeFillTime = 2.5f;
    /// The fill runs a little past the tube's end, so that its soft head leaves it whole.
    static constexpr float FullSlider = 1.1f;
    static constexpr float LitIntensity = 2;

    /// Null until the scene's showroom has woken.
    static Ref<ShowroomController> Instance() { return instance; }

    /// Shows the showroom with the car sliding in: from behind the stand for `right`, from before it otherwise.
    /// Without a car, the regime's default car.
    void SetShowroomCar(const std::shared_ptr<CarPreset>& car, bool right);
    void SetShowroomSelectedCar();
    /// Back to the menu's view. The car stays on the stand.
    void ResetShowroomCar();
    /// The car on the stand again in that skin, at once and without restarting the neon.
    void SetSkinCurrentCar(const std::string& skinId);
    /// The spray, and the car repainted as the record now has it.
    void SetCarColor(const ColorPresetCar& colorPresetCar, const std::string& skinID,
                     const PlayerCarData& playerCarData);
    void SetUpgradeParticleColor();
    void InstantiateRegimeUiCar(const std::shared_ptr<CarPreset>& carPreset, const std::string& skinID);
    /// 1 is the menu's view, 0 the showroom's.
    void ToggleCanvasGroup(float a);
    void SetColor(int index, bool reset);

    /// The rarity colour of the upgrade burst: that of the car's rarity for Rare to Legend, else the first.
    int UpgradeColorIndex() const;
    bool IsShown() const;

    Ref<Canvas> mainCanvas;
    std::vector<Ref<CanvasGroup>> canvasGroups;
    Ref<Object> showroomObj;
    Ref<Object> menuLighting;
    /// The stand: parent and reference pose of the car.
    Ref<Object> carReference;
    /// All take the colour; only the first is played.
    std::vector<Ref<ParticleSystem>> upgradeParticle;
    /// The first tube is never picked by the animation.
    std::vector<Ref<MeshRenderer>> neonLights;
    Ref<MeshRenderer> neonHexagon;
    /// How many tubes light up in one cycle: a random number in the range, truncated.
    Vec2 m_Range{2, 4};
    /// Seconds between two cycles.
    Vec2 m_DurationRange{1, 2.5f};
    /// By rarity: Common, Rare, Epic, Legend.
    std::vector<Color> rarityColors;
    int c_index = 0;
    Ref<Object> currentCarObject;
    /// The regime whose default car stands in when no car is given.
    std::string regimeId;
    Ref<ParticleSystem> paintParticle;
    Ref<AudioSource> paintSpraySource;
    std::shared_ptr<AudioClip> paintSprayClip;

private:
    void OnWake() override;
    void OnDestroy() override;
    void SetDefaultCar();
    void ResetNeon();
    void NeonAnimation();
    Routine NeonLoop();
    Routine LerpNeonHexa(Ref<MeshRenderer> renderer, float lerpDuration, bool invert);
    Routine LerpNeon(Ref<MeshRenderer> renderer, float lerpDuration, bool invert);

    inline static Ref<ShowroomController> instance;

    std::shared_ptr<CarPreset> currentCarPreset;
    bool rightMove = false;
    bool defaultCar = false;
    bool isStart = true;
};
