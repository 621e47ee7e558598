/*
 * Registers both components and marks which of their references may stay empty.
 */
#include "rewards/visual/VisualRewardView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(VisualObjectContainer, OPTIONAL(particleEffect))
REFLECT(VisualRewardView, FIELDS(rewardType, visualObject), OPTIONAL(amountText, visualSprite))
