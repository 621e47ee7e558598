/*
 * Keeps no flag value of its own: the picture on flagImage is the only record, read back as an
 * asset name, and a press is passed on with the tile itself.
 */
#include "menu/profile/FlagButton.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

REFLECT(FlagButton, FIELDS(background, flagImage), HANDLERS(OnPressed))

void FlagButton::SetFlagButton(std::shared_ptr<Sprite> sprite)
{
    flagImage->SetSprite(std::move(sprite));
}

std::string FlagButton::FlagName() const
{
    const auto& sprite = flagImage->GetSprite();
    return sprite ? sprite->AssetName() : std::string{};
}

void FlagButton::SetAsSelected()
{
    background->SetColor({0, 0, 0, 1});
}

void FlagButton::SetAsDeseleted()
{
    background->SetColor({1, 1, 1, 1});
}

void FlagButton::OnPressed()
{
    OnPressedFlagButton.SafeInvoke(Ref<FlagButton>(this));
}
