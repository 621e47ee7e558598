#pragma once

#include "core/singleton/Singleton.h"

#include <vector>

class Button;
class Window;

/// Opens the kit's windows one at a time and keeps the way back through them.
class WindowsController : public Singleton<WindowsController> {
    COMPONENT(WindowsController, Singleton<WindowsController>)

public:
    void OpenWindow(Ref<Window> window);
    void CloseCurrent();
    /// Unless ignored, a current window's own back action runs in place of going back.
    void OnBack(bool ignoreCustomBackAction);
    void OnPressedBack() { OnBack(false); }
    bool HasWindowsHistory() const { return !WindowsHistory.empty(); }

    Ref<Window> MainWindow;
    Ref<Button> BackButton;
    std::vector<Ref<Window>> WindowsHistory;
    bool HasNewWindowInFrame = false;
    Ref<Window> CurrentWindow;

private:
    void AwakeSingleton() override {}
    void OnStart() override;
    void OnLateFrame() override { HasNewWindowInFrame = false; }
};
