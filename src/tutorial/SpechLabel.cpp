/*
 * Fills a speech bubble and grows it in with tweens that ignore the time scale. SetSpechLabel
 * stores the text and sets the head; enabling the bubble starts the head's growth and, after
 * TextDelay, Open grows the body and writes the stored text. A text set before then therefore
 * waits in `text`, except in a tooltip.
 */
#include "tutorial/SpechLabel.h"

#include "engine/render/Display.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(SpechLabel, FIELDS(charImage, spech), OPTIONAL(container, charImageScale, containerScale, isToolTipText),
        HANDLERS(OnPressed))

void SpechLabel::SetSpechLabel(std::shared_ptr<Sprite> charcacterSprite, const std::string& spechText)
{
    text = spechText;
    charImage->SetActive(charcacterSprite != nullptr);
    if (charcacterSprite)
        charImage->SetSprite(std::move(charcacterSprite));
    // A tooltip grows in with its text, from its own template; a bubble that is already open shows a new text at once.
    if (textAnimationCompleted || isToolTipText)
        spech->SetText(text);
}

int SpechLabel::GetScreenWidth()
{
    return Display::Width();
}

void SpechLabel::OnPressed()
{
    if (isToolTipText)
        Destroy(GetObject());
}

void SpechLabel::OnEnable()
{
    if (!isToolTipText)
        Tween::Scale(charImage->GetObject(), charImageScale, GrowTime).SetUnscaled();
    // The body starts 0.1 s in and grows for 0.5 s, so it is full at about 0.6 s, a little after
    // the head.
    Tween::DelayedCall(this, TextDelay, [this] { Open(); }).SetUnscaled();
}

void SpechLabel::Open()
{
    if (container)
        Tween::Scale(container, containerScale, GrowTime).SetUnscaled();
    spech->SetText(text);
    if (!isGameTipText && !isToolTipText)
        textAnimationCompleted = true;
}
