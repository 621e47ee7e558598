/*
 * Fills the notice with the beaten boss and the first skin of their car, then closes it on a
 * timer.
 */
#include "missions/stage_ui/BossMissionViewer.h"

#include "core/util/ActionExtentions.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/hub/LevelProfile.h"

REFLECT(BossMissionViewer, FIELDS(BossCarImage, BossImage, BossCarText))

namespace {

constexpr float ShownSeconds = 5;

} // namespace

void BossMissionViewer::Init(Action completed)
{
    // Without a boss the texts and images stay as they were, but the timer is still started, so
    // `completed` does not depend on one.
    if (const auto boss = GameData::GetBossScriptableObject(LevelProfile::NextBeatBoss())) {
        BossCarText->SetText(boss->bossCar->m_carName);
        BossCarImage->SetSprite(boss->bossCar->carSkins.at(0).skinSprite);
        BossImage->SetSprite(boss->bossSprite);
    }
    CallAfter(ShownSeconds, [this, completed = std::move(completed)] {
        Destroy(GetObject());
        ActionExtentions::SafeInvoke(completed);
    });
}
