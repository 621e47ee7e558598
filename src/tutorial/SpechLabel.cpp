#include "tutorial/SpechLabel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(SpechLabel, FIELDS(head, text))

void SpechLabel::SetSpechLabel(std::shared_ptr<Sprite> charcacterSprite, const std::string& spechText)
{
    head->SetActive(charcacterSprite != nullptr);
    head->SetSprite(std::move(charcacterSprite));
    text->SetText(spechText);
}
