/*
 * Watches one car by squared distance and blasts it inside the range: 7.9 away (62.41 < 64) hits,
 * 8 does not.
 */
#include "tutorial/intro/TutorialMine.h"

#include "engine/render/ParticleSystem.h"
#include "tutorial/intro/TutorialBlast.h"
#include "tutorial/intro/TutorialVoiceOver.h"

REFLECT(TutorialMine, OPTIONAL(Target, Explosion))

void TutorialMine::OnFrame()
{
    if (!Target || TutorialBlast::DistanceSquared(Target->Position(), Position()) >= Range * Range)
        return;
    TutorialBlast::Hit(*Target, Explosion, TutorialVoiceOver::MineClip);
    Destroy(GetObject());
}
