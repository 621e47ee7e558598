/*
 * Chooses once, on waking, how far the canvas follows the screen's width or height.
 */
#include "menu/widgets/KestrunCanvasScaler.h"

#include "engine/render/Display.h"

REFLECT(KestrunCanvasScaler, FIELDS(standartCanvasWidth, standartCanvasHeight))

void KestrunCanvasScaler::OnWake()
{
    const float ratio = Display::HeightOverWidth();
    SetReferenceResolution({standartCanvasWidth, standartCanvasHeight});
    // A 720 by 1600 screen has a ratio of about 2.2 and gets 0.8.
    SetMatch(ratio <= 1.6f ? 1 : ratio <= 1.8f ? 0.9f : ratio <= 2.4f ? 0.8f : 0.5f);
}
