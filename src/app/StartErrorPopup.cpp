/*
 * Tells the player why the game cannot start, either inside the running game or, through
 * ShowInWindow, in a window opened just for that. The second way goes through the first: it opens
 * the window, turns drawing on, calls Show, and shuts the frame loop down once the window's frames
 * have ended.
 */
#include "app/StartErrorPopup.h"

#include "app/FramePacer.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"

REFLECT(StartErrorPopup, FIELDS(messageText), HANDLERS(OnPressedQuit))

bool StartErrorPopup::ShowInWindow(const std::string& message, int width, int height, bool fullscreen)
{
    try {
        Display::OpenWindow("Fivelane", width, height, fullscreen);
    } catch (const std::exception& error) {
        Log::Warning("No window for the reason the game cannot start: {}", error.what());
        return false;
    }
    Renderer::SetDrawing(true);
    Show(message);
    // Blocks until the window's frames end, so the shutdown below must stay after it.
    RunWindowFrames();
    FrameLoop::Shutdown();
    return true;
}

Ref<StartErrorPopup> StartErrorPopup::Show(const std::string& message)
{
    const auto popup = Instantiate<StartErrorPopup>("Popups/StartError");
    popup->messageText->SetText(message);
    popup->SetActive(true);
    return popup;
}

void StartErrorPopup::OnPressedQuit()
{
    Device::RequestQuit();
}
