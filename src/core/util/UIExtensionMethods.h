#pragma once

#include "engine/base/Ref.h"

class Button;
class RectLayout;

namespace UIExtensionMethods {

// Unlock or lock a button, and tint its image white or grey.
void OpenButton(Ref<Button> button);
void CloseButton(Ref<Button> button);

} // namespace UIExtensionMethods

namespace TransformExtensions {

void SetAnchoredX(Ref<RectLayout> rect, float value);
void SetAnchoredY(Ref<RectLayout> rect, float value);
void SetAnchoredZ(Ref<RectLayout> rect, float value);

} // namespace TransformExtensions
