/*
 * Shows the next stage in a normal or a boss look. Both setters go through SetLook, which writes
 * the shared texts and switches the parts that differ, so the header can go from one look to the
 * other. The normal look then turns the difficulty needle, while the boss look fills in two
 * pictures. The cup tab is handled apart from both.
 */
#include "menu/hub/LevelHeader.h"

#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/stages/MissionInfo.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/widgets/DifficultyGauge.h"
#include "race_ui/cups/CupTab.h"

REFLECT(LevelHeader, FIELDS(cupTab, infoText, bossIcon, bossCarIcon, bossCarCard, DifficultyMeterHand, ibreParent,
                            difText, colorList, fireOnPlayButton))

namespace {

std::shared_ptr<Sprite> CarPictureOf(const BossScriptableObject& boss)
{
    // Uses the car's first skin; at() throws if the car has none, and bossCar must be set.
    return boss.bossCar->carSkins.at(0).skinSprite;
}

} // namespace

void LevelHeader::SetAsLevel(const std::string& levelInfo, StageDifficulty stageDifficulty)
{
    SetLook(levelInfo, stageDifficulty, false);
    // Zeroes the needle first, so that it does not start from the last stage's angle.
    ibreParent->SetLocalEulerAngles({});
    SetDifficultyMeter(stageDifficulty);
}

void LevelHeader::SetAsBossLevel(const std::string& levelInfo, StageDifficulty stageDifficulty,
                                 const BossScriptableObject& boss)
{
    SetLook(levelInfo, stageDifficulty, true);
    bossIcon->SetSprite(boss.headSprite);
    bossCarIcon->SetSprite(CarPictureOf(boss));
}

void LevelHeader::SetLook(const std::string& levelInfo, StageDifficulty stageDifficulty, bool isBoss)
{
    infoText->SetText(levelInfo);
    SetMissionDifficultyText(stageDifficulty, *difText);
    bossIcon->SetActive(isBoss);
    bossCarCard->SetActive(isBoss);
    DifficultyMeterHand->SetActive(!isBoss);
    // Lit for a boss stage of any difficulty, otherwise only for Hard and VeryHard.
    fireOnPlayButton->SetActive(isBoss || stageDifficulty == StageDifficulty::Hard ||
                                stageDifficulty == StageDifficulty::VeryHard);
}

void LevelHeader::SetCupTab(int cupCount, const BossScriptableObject& boss)
{
    cupTab->SetCurrentState(cupCount, boss.bossSprite, CarPictureOf(boss));
    cupTab->SetActive(true);
}

void LevelHeader::SetDifficultyMeter(StageDifficulty stageDifficulty)
{
    DifficultyGauge::TurnNeedle(stageDifficulty, ibreParent);
}

void LevelHeader::SetMissionDifficultyText(StageDifficulty stageDifficulty, Label& label) const
{
    DifficultyGauge::WriteWord(stageDifficulty, label, colorList);
}
