/*
 * Fills a league card and switches it between its locked and open looks. SetLegue stores the
 * league and fills a normal card itself, while a boss league goes on to SetBossLegue.
 * SetLockedState and the unlock animation later take the card's colour from that stored league, so
 * SetLegue should come first. The isLocked flag keeps a refill from painting over the locked
 * colour.
 */
#include "leagues/ui/LeagueSelectUi.h"

#include "leagues/ui/RarityBackdrop.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Lists.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

// The six FIELDS are used without a check. Object references under OPTIONAL are tested first, so
// cards with different layouts can share this code.
REFLECT(LeagueSelectUi, FIELDS(leagueNameText, leagueFeeText, leaguePrizeText, needToPass, lockImage, lockBgImage),
        OPTIONAL(leagueLevelText, reachLevelText, portrait, mainBg, button, carTypeIcons, carTypeIconTypes,
                 selectButton, raceButton, lockedColor, lockedMaterial, unlockImage, prizeCollectedImage, defeatParent,
                 carTypeSprites, bossName, carName, age, personality, from, bossCharacterImage, bossCarImage, bossCarBg,
                 isBoss))

namespace {

/// A sentence made of a looked-up word and a value: without the word, the value stands alone.
std::string Worded(const std::string& table, const std::string& key, const std::string& separator,
                   const std::string& value)
{
    std::string word;
    // The answer goes into a local variable and so must arrive before the call returns. "Fee" and
    // 500 with a space between them give "Fee 500".
    LocalizationController::GetTranslateText(table, key, [&](const std::string& text) { word = text; });
    return word.empty() ? value : word + separator + value;
}

} // namespace

void LeagueSelectUi::SetLegue(std::shared_ptr<::LeagueData> leagueData, bool write)
{
    // Icons and types are paired by index, and an icon without a type at its index is hidden. This
    // runs before the boss branch because SetCarTypePos counts the icons that are on.
    for (size_t i = 0; i < carTypeIcons.size(); ++i) {
        const bool shown =
            i < carTypeIconTypes.size() &&
            std::ranges::find(leagueData->leagueCarTypes, carTypeIconTypes[i]) != leagueData->leagueCarTypes.end();
        carTypeIcons[i]->SetActive(shown);
    }
    LeagueData = leagueData;
    // A boss card leaves here, so the name, prize, portrait and tint below are set for normal
    // leagues alone.
    if (leagueData->isBoss) {
        SetBossLegue(*leagueData);
        return;
    }
    LocalizationController::GetTranslateText("Leagues", leagueData->LeagueName,
                                             [this](const std::string& text) { leagueNameText->SetText(text); });
    leagueFeeText->SetText(
        Worded("UIPrefabs", "LeagueSelectUI_LeagueFeeText", " ", std::to_string(leagueData->leagueFee)));
    // Emptied first, so that a reused card does not keep the last league's prize when this one has
    // no gain amounts.
    leaguePrizeText->SetText("");
    if (!leagueData->gainAmounts.empty())
        leaguePrizeText->SetText(Worded("UIPrefabs", "BossLeagueSelectUI_HeaderText", ": ",
                                        std::to_string(leagueData->gainAmounts.front())));
    needToPass->SetText("");
    needToPass->SetActive(write);
    if (portrait && leagueData->LeagueSprite)
        portrait->SetSprite(leagueData->LeagueSprite);
    SetColors(*leagueData);
}

void LeagueSelectUi::SetBossLegue(const ::LeagueData& leagueData)
{
    isBoss = true;
    const std::shared_ptr<BossScriptableObject>& boss = leagueData.boss;
    // The fee label of a boss card shows the boss's diamond amount, or 0 when the league has no
    // boss.
    const int diamonds = boss ? boss->bossRaceDiamondAmount : 0;
    leagueFeeText->SetText(Worded("UIPrefabs", "LeagueSelectUI_LeagueFeeText", " ", std::to_string(diamonds)));
    if (boss) {
        if (bossCharacterImage && boss->bossSprite)
            bossCharacterImage->SetSprite(boss->bossSprite);
        if (bossName)
            bossName->SetText(boss->bossName);
        if (personality)
            LocalizationController::GetTranslateText("Bosses", boss->bossName + "_Personality",
                                                     [this](const std::string& text) { personality->SetText(text); });
        if (age)
            age->SetText(boss->bossInfoData.age);
        if (from)
            from->SetText(boss->bossInfoData.from);
        if (const auto& car = boss->bossCar) {
            if (bossCarImage && !car->carSkins.empty() && car->carSkins.front().skinSprite)
                bossCarImage->SetSprite(car->carSkins.front().skinSprite);
            const auto record = PlayerProfile::GetPlayerCarData(car->CarID());
            // The player's own record of the car decides the rarity; the preset's value is the
            // fallback. The same number picks the name's colour and the backdrop.
            const int rarity = record ? int(record->playerCarRaretiyValue()) : int(car->carRarity);
            if (carName) {
                carName->SetText(car->CarName());
                carName->SetColor(GameData::GetCarRaretyColor(rarity));
            }
            if (bossCarBg)
                if (const auto backdrop = RarityBackdrop(rarity))
                    bossCarBg->SetSprite(backdrop);
        }
    }
    // Set in both directions, so a card reused for an unbeaten boss loses the marks of a beaten
    // one.
    const bool beaten = Lists::Contains(PlayerProfile::GetCompletedBossLeagues(), leagueData.leagueId);
    if (defeatParent)
        defeatParent->SetActive(beaten);
    if (prizeCollectedImage)
        prizeCollectedImage->SetActive(beaten);
    SetCarTypePos();
}

void LeagueSelectUi::SetCarTypePos()
{
    if (!carTypeSprites)
        return;
    const auto shown =
        std::ranges::count_if(carTypeIcons, [](const Ref<Object>& icon) { return icon->IsActiveSelf(); });
    // Three visible icons move the row to x = 20; with fewer it sits at x = 50.
    carTypeSprites->SetLocalPosition(shown == 3 ? Vec3{20, -5, 0} : Vec3{50, -5, 0});
}

// Shows the win directly, without asking the profile again, and opens the card.
void LeagueSelectUi::SetAsBossCompleted()
{
    if (prizeCollectedImage)
        prizeCollectedImage->SetActive(true);
    if (defeatParent)
        defeatParent->SetActive(true);
    SetLockedState(false);
}

void LeagueSelectUi::SetColors(const ::LeagueData& leagueData)
{
    // A locked card keeps its locked colour here, while the level text below is updated either
    // way.
    if (mainBg && !isLocked)
        mainBg->SetColor(leagueData.body);
    if (leagueLevelText)
        LocalizationController::GetTranslateText("Leagues", leagueData.leagueLevel,
                                                 [this](const std::string& text) { leagueLevelText->SetText(text); });
}

void LeagueSelectUi::SetLockedState(bool locked)
{
    // Stored for SetColors, which a later refill calls.
    isLocked = locked;
    lockImage->SetActive(locked);
    lockBgImage->SetActive(locked);
    // An open card keeps the background it has; the league's own tint comes back with the next fill.
    if (mainBg && locked) {
        mainBg->SetColor(lockedColor);
        if (lockedMaterial)
            mainBg->SetMaterial(lockedMaterial);
    } else if (mainBg && LeagueData) {
        // Before the first SetLegue there is no league to take a colour from, so this step is
        // skipped.
        mainBg->SetColor(LeagueData->body);
    }
    if (button)
        button->SetActive(!locked);
}

void LeagueSelectUi::MakeUnLockedAnimation(std::function<void()> completed, std::function<void()> closeAnimationBlocker)
{
    // Raised before the routine starts and lowered in MakeAnimation just before the completed
    // callback.
    animating = true;
    StartRoutine(MakeAnimation(std::move(completed), std::move(closeAnimationBlocker)));
}

Routine LeagueSelectUi::MakeAnimation(std::function<void()> completed, std::function<void()> closeAnimationBlocker)
{
    if (raceButton)
        raceButton->SetInteractable(false);
    // Puts the card into its locked look first, so the animation starts the same way whatever
    // state the card was in.
    SetLockedState(true);
    co_await Seconds(UnlockWait);
    Tween::ShakeRotation(lockImage, Vec3{0, 0, PadlockShakeDegrees}, ShakeTime, 10).OnComplete(this, [this] {
        ThrowPadlock();
    });
    if (const Ref<AudioSource> shake = lockImage->GetComponent<AudioSource>())
        shake->Play();
    // The league's colour and material come in as the shake starts, under the dark layer, not
    // after the padlock has gone.
    if (mainBg && LeagueData) {
        mainBg->SetColor(LeagueData->body);
        mainBg->SetMaterial(LeagueData->bodyMaterial);
    }
    co_await Seconds(AfterShakeWait);
    SetLockedState(false);
    // ThrowPadlock fades this layer to clear, so its saved colour is put back while it is hidden;
    // otherwise the next lock would show no shade. The search includes hidden objects because the
    // layer has just been switched off.
    if (const Ref<Image> shade = lockBgImage->GetComponentInChildren<Image>(Hidden::Include); shade && shadeColor)
        shade->SetColor(*shadeColor);
    if (raceButton)
        raceButton->SetInteractable(true);
    // Cleared before the callback, so that code called from it sees a card at rest.
    animating = false;
    if (completed)
        completed();
    // The blocker is released by a second callback after a further wait, so completed has already
    // run by then.
    co_await Seconds(BlockerWait);
    if (closeAnimationBlocker)
        closeAnimationBlocker();
}

void LeagueSelectUi::ThrowPadlock()
{
    lockImage->SetActive(false);
    if (reachLevelText)
        reachLevelText->SetActive(false);
    // Without the open padlock the flight and the fade are both left out, and shadeColor is not
    // touched.
    if (!unlockImage)
        return;
    // The open padlock takes over the closed one's place, turn and scale, so the swap does not
    // jump.
    unlockImage->SetPosition(lockImage->Position());
    unlockImage->SetRotation(lockImage->Rotation());
    unlockImage->SetLocalScale(lockImage->LocalScale());
    unlockImage->SetActive(true);
    if (const Ref<AudioSource> open = unlockImage->GetComponent<AudioSource>())
        open->Play();
    // The dark layer stays on for the fade; the open look hides it only once the shake has ended.
    if (const Ref<Image> shade = lockBgImage->GetComponentInChildren<Image>(Hidden::Include)) {
        // Read before the fade starts to change it; MakeAnimation restores the layer from this
        // value.
        shadeColor = shade->GetColor();
        lockBgImage->SetActive(true);
        Tween::Tint(shade, Color{0, 0, 0, 0}, ShadeFadeTime);
    }
    // The final callback captures this copy instead of the card, and tests it in case the padlock
    // has gone by then.
    const Ref<Object> padlock = unlockImage;
    // The steps run one after the other: a flight to a fixed point at the padlock's own depth,
    // then a move in y alone, each lasting PadlockFlightTime, and last the hiding.
    Tween::Sequence(this)
        .Append(Tween::Move(padlock, Vec3{PadlockFlightX, PadlockFlightY, padlock->Position().z}, PadlockFlightTime))
        .Append(Tween::MoveY(padlock, PadlockDropY, PadlockFlightTime))
        .AppendCallback([padlock] {
            if (padlock)
                padlock->SetActive(false);
        });
}
