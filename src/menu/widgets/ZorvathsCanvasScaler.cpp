#include "menu/widgets/ZorvathsCanvasScaler.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "menu/splash/SplashManager.h"
#include "vehicles/camera/CameraController.h"

REFLECT(ZorvathsCanvasScaler)

namespace {

constexpr Vec2 LayoutSize{1920, 1080};
constexpr float TabletRatio = 0.625f;
constexpr float MidTypeRatio = 0.5f;
constexpr float WideScreenMatch = 0.8f;
/// 32:9, the widest screens that are made.
constexpr float WidestRatio = 9.0f / 32;
constexpr float TabletFieldOfView = 50;
constexpr float TabletSplashScale = 1.25f;

} // namespace

void ZorvathsCanvasScaler::OnWake()
{
    Adapt();
    Log::Debug("Screen height over width: {}", deviceRatio);
    if (isTablet)
        SetTabletUI();
}

void ZorvathsCanvasScaler::OnFrame()
{
    // A desktop window changes its shape.
    if (Display::HeightOverWidth() != adaptedRatio)
        Adapt();
}

void ZorvathsCanvasScaler::Adapt()
{
    deviceRatio = adaptedRatio = Display::HeightOverWidth();
    isTablet = deviceRatio >= TabletRatio;
    isMidType = !isTablet && deviceRatio >= MidTypeRatio;
    if (deviceRatio < WidestRatio) {
        // Matching partly by the width would go on shrinking a wider window's height in units until a screen's
        // buttons fell off it, so such a window is laid out as high as a 32:9 screen, and only wider.
        const Vec2 widest{Display::Size().y / WidestRatio, Display::Size().y};
        SetReferenceResolution({LayoutSize.x, widest.y / ScaleFor(widest, LayoutSize, WideScreenMatch)});
        SetMatch(1);
        return;
    }
    // Between 16:9 and a tablet, matching the height alone would leave less width than the screens are laid out for.
    SetReferenceResolution({LayoutSize.x, std::max(LayoutSize.y, LayoutSize.x * deviceRatio)});
    SetMatch(isTablet ? 0 : isMidType ? 1 : WideScreenMatch);
}

/// The hub's and the race's controls are anchored to their edges, and need no moving.
void ZorvathsCanvasScaler::SetTabletUI()
{
    Log::Debug("TABLET MODE");
    if (const auto rig = CameraController::Instance())
        rig->carCamera->SetFieldOfView(TabletFieldOfView);
    if (const auto splash = SplashManager::Instance())
        splash->SetScale(TabletSplashScale);
}
