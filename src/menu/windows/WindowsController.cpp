/*
 * Keeps one window current, and a stack of the windows opened on the way to it. Opening closes the
 * current window and pushes the new one; going back pops, closes, and reopens what is then on top,
 * or the main window once the stack is empty.
 */
#include "menu/windows/WindowsController.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "menu/windows/Window.h"

REFLECT(WindowsController, OPTIONAL(MainWindow, BackButton), HANDLERS(OnPressedBack))

void WindowsController::OnStart()
{
    for (const Ref<Window>& window : Scenes::FindAll<Window>())
        window->SetActive(false);
}

void WindowsController::OpenWindow(Ref<Window> window)
{
    if (window == CurrentWindow)
        return;
    if (CurrentWindow)
        CurrentWindow->Close();
    WindowsHistory.push_back(window);
    CurrentWindow = window;
    window->Open();
    HasNewWindowInFrame = true;
}

void WindowsController::CloseCurrent()
{
    if (CurrentWindow)
        CurrentWindow->Close();
    // The history keeps its entry, so a later OnBack pops this window and opens the one before it.
    CurrentWindow = nullptr;
}

void WindowsController::OnBack(bool ignoreCustomBackAction)
{
    if (!ignoreCustomBackAction && CurrentWindow && CurrentWindow->CustomBackAction) {
        CurrentWindow->CustomBackAction();
        return;
    }
    if (!WindowsHistory.empty())
        WindowsHistory.pop_back();
    if (CurrentWindow)
        CurrentWindow->Close();
    CurrentWindow = WindowsHistory.empty() ? MainWindow : WindowsHistory.back();
    if (CurrentWindow)
        CurrentWindow->Open();
}
