#pragma once

#include "vehicles/camera/CameraController.h"

class Label;

enum class CameraTypeKestrun { TopDown, ThirdPerson };

/// The player's choice among three views in a league race. It is made once the player's car exists.
class CameraSwitchController : public Component {
    COMPONENT(CameraSwitchController, Component)

public:
    enum View { TopDownView, ManualView, AutomaticView, ViewCount };

    /// Empty in the stage game.
    static Ref<CameraSwitchController> Instance() { return instance; }
    /// Presses of the camera button since it was last asked.
    static int GetClickCount() { return std::exchange(ClickCount, 0); }

    void ToggleCameraSwitch();
    void SetStartCameraSettings();
    void SetCameraIndex();
    void SetTopDownCamera();
    void SetThirdPersonCamera(const CameraController::CameraSettings& settings);

    // Only in the manual view, until the player finishes or quits.
    void ZoomOut();
    void ZoomIn();
    void ResetZoom();

    static void RevertShadowSettings();
    static void IncreaseShadowQuality();

    inline static CameraTypeKestrun cameraType = CameraTypeKestrun::TopDown;
    inline static bool InZoom = false;
    inline static bool InZoomOut = false;

    Event<> OnCameraSwitched;
    int CurrentCameraIndex = TopDownView;
    bool ManualDriving = false;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void BeginZoom(bool outwards);
    void EndZoom();

    inline static Ref<CameraSwitchController> instance;
    inline static int ClickCount = 0;

    Ref<Object> DisabledImage;
    Ref<Label> CameraIndexText;
    int FovOffset = 10;
    float DistanceOffset = 10;
    float HeightOffset = 7;

    Ref<CameraController> camController;
    bool _RaceOngoing = true;
    float _ZoomHoldTimer = 0;
    float _ZoomAnimTimer = 0;
    int _NewFov = 0;
    float _NewDistance = 0;
    float _NewHeight = 0;
};
