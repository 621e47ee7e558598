/*
 * Plays the reveals for a new car, an unlocked car and an unlocked booster. Each view has a setter
 * that looks its subject up by id, fills the labels and pictures, and stores the id for the later
 * steps. The new car then runs a timed routine started by OnEnable, while the two unlock views
 * chain callbacks: OpenLock, then Continue, then the end of a tint from black to white. The car
 * views hide the home car when enabled and show it again on OK. The views leave through Close.
 */
#include "menu/reveals/CarRevealViews.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarEnums.h"
#include "data/cars/CarPreset.h"
#include "data/content/PerkScriptableObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/league/CarCardsScreen.h"
#include "garage/league/LeagueRarityColors.h"
#include "garage/setup/SortRibbon.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/NotifyPopupController.h"
#include "tutorial/RuzoveNotificationManager.h"
#include "vehicles/physics/CarController.h"
#include "vehicles/sound/HapticsManager.h"

#include <algorithm>

REFLECT(HaveNewCarMessageBox,
        FIELDS(soundTwo, soundFour, carNameText, carRarityText, speedText, accText, handlingText, carRarityImage,
               carImage, speedTab, accelerationTab, handlingTab, carTypesPair, perkInfoBaloon, perkIcon, perkMainIcon,
               perkInfoText, lootDoneButton),
        OPTIONAL(tutorialHand, passAnimations), HANDLERS(OnPressedOk, TogglePerkBaloon))
REFLECT(UnLockedCarMessageView,
        FIELDS(carSpeedText, carAccelerationText, carHandlingText, nameText, perkInfo, speedSlider, accelerationSlider,
               handlingSlider, lockImage, unlockImage, carInfoImage, perkImage, perkInfoImage, okButton, perkInfoBalon,
               carTypesPair),
        HANDLERS(OnPressedOk, OnPressedPerKInfo))
REFLECT(BoosterUnLockedMessageView,
        FIELDS(okButton, boosterSource, boosterInfoImage, lockImage, unlockImage, coolDownText, effectText,
               durationText, durationOppponentText, lenghtText, typeText, aboutText, boosterName,
               boosterDeafultAmountText, boosterVideoPlayer),
        HANDLERS(OnPressedOk))

namespace {

// Stats at which a bar is full: a speed of 250 fills 250 / 500 = 0.5 of its bar, and an
// acceleration of 350 fills 350 / 700 = 0.5. Both car views share them, so their bars can be
// compared.
constexpr float FullSpeed = 500;
constexpr float FullAcceleration = 700;
constexpr float BarTime = 0.5f;

// Returns a copy, so a later change to the player's record does not show in it. Without a record
// for the id the result is empty, and callers must test it.
std::optional<PlayerCarData> RecordOf(const std::string& carId)
{
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.carId == carId)
            return car;
    return std::nullopt;
}

// Only the first default perk counts. The result is null when the car has none or when its id
// matches no known perk.
std::shared_ptr<PerkScriptableObject> PerkOf(const CarPreset& preset)
{
    if (preset.defaultPerkIds.empty())
        return nullptr;
    for (const auto& perk : GameData::GetAllPerks())
        if (perk->perkId == preset.defaultPerkIds.front())
            return perk;
    return nullptr;
}

// Without a perk the images and the text keep whatever they held before. The label is tested
// inside the callback, at the moment the words arrive, and not when they are asked for.
void ShowPerk(const CarPreset& preset, const std::vector<Ref<Image>>& images, const Ref<Label>& text)
{
    const auto perk = PerkOf(preset);
    if (!perk)
        return;
    for (const Ref<Image>& image : images)
        image->SetSprite(perk->perkSprite);
    LocalizationController::GetTranslateText("Perks", perk->perkId, [text](const std::string& words) {
        if (text)
            text->SetText(words);
    });
}

// Takes the last wheel found in the car's template. The template must have at least one
// WheelCollider, since back() has no meaning on an empty list.
float WheelRadius(const CarPreset& preset)
{
    return preset.TemplateCar().GetComponentsInChildren<WheelCollider>().back()->radius;
}

// Under a NotifyPopupController the view is handed over to it; anywhere else the view destroys its
// own object. Callers make this their last step.
void Close(Component& view)
{
    if (const auto popup = view.GetComponentInParent<NotifyPopupController>())
        popup->SkipNewNonCollectableMessage(view.GetObject(), true);
    else
        Destroy(view.GetObject());
}

// Serves both as a translation key and as the file name of the rarity picture, so 2 leads to
// "Epic" and "Sprites/NewCarRarity/Epic". Any value outside 0 to 2 gives "Legend".
const char* RarityName(int rarity)
{
    switch (rarity) {
    case 0: return "Common";
    case 1: return "Rare";
    case 2: return "Epic";
    default: return "Legend";
    }
}

} // namespace

// Works byte by byte: "İz" is the three bytes C4 B0 7A and becomes the two letters "IZ".
std::string CarReveal::UpperName(const std::string& name)
{
    std::string upper;
    for (size_t i = 0; i < name.size(); ++i) {
        // "İ" is two bytes in UTF-8.
        if (name.compare(i, 2, "\xC4\xB0") == 0) {
            upper += 'I';
            // Skips the second byte of the pair, which would otherwise be copied as a stray byte
            // after the "I".
            ++i;
            continue;
        }
        // The cast matters because toupper is undefined for negative values, and the bytes of
        // non-ASCII letters are negative where char is signed.
        upper += char(std::toupper(static_cast<unsigned char>(name[i])));
    }
    return upper;
}

void CarReveal::ShowCarTypes(const std::vector<Ref<Image>>& icons, const std::string& carId)
{
    // All icons go off first, so a view filled a second time does not keep the classes of the
    // previous car. An unknown car therefore shows none.
    for (const Ref<Image>& icon : icons)
        icon->SetActive(false);
    const auto preset = GameData::FindCar(carId);
    if (!preset)
        return;
    // The enum value is the index into the icons. A class beyond the end of the list is passed
    // over, so the prefab may hold fewer icons than there are classes.
    for (const CarType type : preset->carTypes)
        if (size_t(type) < icons.size())
            icons[size_t(type)]->SetActive(true);
}

// Does nothing when the menu, its play screen or the carousel is absent, so the reveals also work
// where no home screen exists.
void CarReveal::ShowHomeCar(bool shown)
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu)
        return;
    if (const Ref<PlayScreen> play = menu->FindScreen<PlayScreen>())
        if (play->regimeSelect && play->regimeSelect->kesit)
            play->regimeSelect->kesit->SetActive(shown);
}

// The returned tween covers only the shake; the flight is a separate sequence started when the
// shake ends. With three steps of 0.5 seconds, `then` runs about 1.5 seconds after the call.
Tween CarReveal::OpenLock(Component& owner, const Ref<Image>& lockImage, const Ref<Image>& unlockImage, Action then)
{
    const Ref<Object> lock = lockImage->GetObject();
    const Ref<Object> open = unlockImage->GetObject();
    return Tween::ShakeRotation(lock, Vec3{0, 0, 1} * 20.f, 0.5f, 10).OnComplete(&owner, [&owner, lock, open, then] {
        lock->SetActive(false);
        // The open lock takes over the pose of the closed one, so the swap does not jump. This
        // must precede reading `at`, from which the flight is measured: up 1, then down to 25
        // below the start.
        open->SetPosition(lock->Position());
        open->SetLocalScale(lock->LocalScale());
        open->SetLocalRotation(lock->LocalRotation());
        open->SetActive(true);
        const Vec3 at = open->Position();
        Tween::Sequence(&owner)
            .Append(Tween::MoveY(open, at.y + 1, 0.5f))
            .Append(Tween::MoveY(open, at.y - 25, 0.5f))
            .AppendCallback(then);
    });
}

// The new car.

void HaveNewCarMessageBox::SetHaveNewCarMessageBox(const std::string& carId)
{
    // The player's record must exist before this call. Without it, or without the preset, nothing
    // is filled and newCarId is not set.
    const auto preset = GameData::FindCar(carId);
    const auto record = RecordOf(carId);
    if (!preset || !record)
        return;
    CarReveal::ShowCarTypes(carTypesPair, carId);
    ShowPerk(*preset, {perkIcon, perkMainIcon}, perkInfoText);
    // Kept for ShowStats, which runs seconds later and looks the car up again.
    newCarId = carId;
    carImage->SetSprite(GameData::GetCarSprite(carId, record->currentSkinId));
    carImage->SetMaterial(CarCard::PictureMaterial(preset, *record));
    const int rarity = int(record->playerCarRaretiyValue());
    carNameText->SetText(CarReveal::UpperName(preset->m_carName));
    carNameText->SetColor(LeagueRarityColor(rarity));
    LocalizationController::GetTranslateText("GeneralTables", RarityName(rarity),
                                             [this](const std::string& text) { carRarityText->SetText(text); });
    // A picture that cannot be loaded leaves the one already on the image.
    if (const auto sprite = Assets::Load<Sprite>(std::string("Sprites/NewCarRarity/") + RarityName(rarity)))
        carRarityImage->SetSprite(sprite);
}

// The tweens here run unscaled and Pause counts real time, so the reveal goes on even when the
// game's time is stopped. Clearing passAnimations makes a reopened box play at full length.
void HaveNewCarMessageBox::OnEnable()
{
    CarReveal::ShowHomeCar(false);
    passAnimations = false;
    Tween::Scale(carRarityText->GetObject(), 1, 0.5f).SetEase(Ease::OutBounce).SetUnscaled();
    StartRoutine(Reveal());
}

// Setting passAnimations ends the current wait and makes the later ones end at once. It does not
// finish tweens already under way.
Wait HaveNewCarMessageBox::Pause(float seconds)
{
    const float end = Time::RealNow() + seconds;
    return Until([this, end] { return passAnimations || Time::RealNow() >= end; });
}

// Counted from the start, the name grows at 1.5 seconds, the car lights up at 1.75, the stats
// follow at 2.75 and the done button at 4.75. That sum is DoneButtonAfter, so a changed pause must
// be changed there as well.
Routine HaveNewCarMessageBox::Reveal()
{
    co_await Pause(1.5f);
    Tween::Scale(carNameText->GetObject(), 1, 0.25f).SetEase(Ease::InFlash).SetUnscaled();
    co_await Pause(0.25f);
    soundFour->Play();
    Tween::Tint(carImage, Colors::White, 0.5f).SetEase(Ease::Linear).SetUnscaled().OnComplete(this, [] {
        HapticsManager::TriggerHaptics(HapticsManager::RevealEffect);
    });
    co_await Pause(1);
    soundTwo->Play();
    ShowStats();
    co_await Pause(2);
    DoneButtonStep();
    co_await Pause(0.5f);
}

// Shows the car at its current level, unlike the unlock view, which uses the base torque for speed
// and acceleration. The three stats start 0.25 seconds apart, so the last bar is full after 0.5 +
// 0.5 = 1 second, within the 2-second pause that follows.
void HaveNewCarMessageBox::ShowStats()
{
    const auto preset = GameData::FindCar(newCarId);
    const auto record = RecordOf(newCarId);
    if (!preset || !record)
        return;
    const CarConfig& config = GameData::GetCarConfigWithId(newCarId);
    const float torque = float(GameData::GetLevelTorque(config.MaxMotorTorque, record->carLevel));
    // Acceleration needs the wheel radius besides the torque, while speed is worked out from
    // torque and MaxRPM.
    const int acceleration = int(GameData::GetCarAcceleration(torque, WheelRadius(*preset)));
    const int speed = GameData::GetCarSpeed(torque, config.MaxRPM);
    Tween::TypeText(speedText, std::to_string(speed), BarTime).SetUnscaled();
    Tween::Fill(speedTab, float(speed) / FullSpeed, BarTime).SetUnscaled();
    Tween::TypeText(accText, std::to_string(acceleration), BarTime).SetDelay(0.25f).SetUnscaled();
    Tween::Fill(accelerationTab, float(acceleration) / FullAcceleration, BarTime).SetDelay(0.25f).SetUnscaled();
    Tween::TypeText(handlingText, preset->GetUIHandlingLabelValue(record->carLevel), BarTime)
        .SetDelay(0.5f)
        .SetUnscaled();
    Tween::Fill(handlingTab, preset->GetUIHandlingSliderValue(record->carLevel), BarTime).SetDelay(0.5f).SetUnscaled();
}

// While the new-car guide is still to be completed, it is shown first and the button waits for its
// end. Setting dontShowTutorial skips the guide; the flag is cleared once the button is shown
// without it.
void HaveNewCarMessageBox::DoneButtonStep()
{
    if (!PlayerProfile::IsRuzoveCompletedNotification(GameData::RuzoveNewCarDropChestNotificationId) &&
        !dontShowTutorial) {
        const Ref<HaveNewCarMessageBox> self(this);
        // This assignment replaces any callback set before, and it comes ahead of ShowWithDelay so
        // that it is in place when the guide ends. The reference is tested because the box may be
        // gone by then.
        RuzoveNotificationManager::completed = [self] {
            if (!self)
                return;
            self->lootDoneButton->SetActive(true);
            if (self->tutorialHand)
                self->tutorialHand->SetActive(true);
        };
        RuzoveNotificationManager::ShowWithDelay(GameData::RuzoveNewCarDropChestNotificationId, 0.3f);
        return;
    }
    dontShowTutorial = false;
    lootDoneButton->SetActive(true);
}

void HaveNewCarMessageBox::TogglePerkBaloon()
{
    const Ref<Object> balloon = perkInfoBaloon;
    // Stops a growth or shrinking under way, so that two tweens do not pull at the same scale.
    Tween::KillOn(balloon);
    if (balloon->IsActiveSelf()) {
        // The balloon stays active until the shrinking ends, or it would vanish at once. A press
        // during that time therefore starts another shrinking and does not reopen it.
        Tween::Scale(balloon, 0, 0.15f).SetEase(Ease::OutSine).OnComplete(this, [balloon] {
            balloon->SetActive(false);
        });
        return;
    }
    balloon->SetActive(true);
    Tween::Scale(balloon, 1, 0.15f).SetEase(Ease::OutSine);
}

void HaveNewCarMessageBox::OnPressedOk()
{
    CarReveal::ShowHomeCar(true);
    Close(*this);
}

// The unlocked car.

void UnLockedCarMessageView::OnEnable()
{
    CarReveal::ShowHomeCar(false);
}

void UnLockedCarMessageView::SetUnLockedCarView(const std::string& id)
{
    // Stored before the lookups because Continue finds the car by it after the lock has opened.
    carId = id;
    const auto preset = GameData::FindCar(id);
    const auto record = RecordOf(id);
    if (!preset || !record)
        return;
    CarReveal::ShowCarTypes(carTypesPair, id);
    carInfoImage->SetSprite(preset->carSkins.empty() ? nullptr : preset->carSkins.front().skinSprite);
    carInfoImage->SetMaterial(CarCard::PictureMaterial(preset, *record));
    // Black turns the picture into a silhouette, which Continue later tints to white.
    carInfoImage->SetColor(Colors::Black);
    okButton->SetActive(false);
    lockImage->SetActive(true);
    nameText->SetText(CarReveal::UpperName(preset->m_carName));
    nameText->SetColor(LeagueRarityColor(int(record->playerCarRaretiyValue())));
    ShowPerk(*preset, {perkImage, perkInfoImage}, perkInfo);
    CarReveal::OpenLock(*this, lockImage, unlockImage, [this] { Continue(); });
}

void UnLockedCarMessageView::Continue()
{
    unlockImage->SetActive(false);
    const auto preset = GameData::FindCar(carId);
    const auto record = RecordOf(carId);
    // The preset and record are captured by value, so the callback works on what was found when
    // the tint began.
    Tween::Tint(carInfoImage, Colors::White, 1).OnComplete(this, [this, preset, record] {
        HapticsManager::TriggerHaptics(HapticsManager::RevealEffect);
        // Comes before the test for missing data, so the view can be left even when there are no
        // stats to show. After CloseButtons the button stays hidden until OpenButtons is called.
        if (!notActiveButton)
            okButton->SetActive(true);
        if (!preset || !record)
            return;
        // The base torque's stats, as the balance gives them.
        const CarConfig& config = preset->GetCarConfig();
        const int speed = GameData::GetCarSpeed(config.MaxMotorTorque, config.MaxRPM);
        const int acceleration = int(GameData::GetCarAcceleration(config.MaxMotorTorque, WheelRadius(*preset)));
        carSpeedText->SetText(std::to_string(speed));
        carAccelerationText->SetText(std::to_string(acceleration));
        carHandlingText->SetText(preset->GetUIHandlingLabelValue(record->carLevel));
        Tween::Fill(speedSlider, float(speed) / FullSpeed, BarTime);
        Tween::Fill(accelerationSlider, float(acceleration) / FullAcceleration, BarTime);
        Tween::Fill(handlingSlider, preset->GetUIHandlingSliderValue(record->carLevel), BarTime);
    });
}

void UnLockedCarMessageView::OpenButtons()
{
    okButton->SetActive(true);
}

void UnLockedCarMessageView::OnPressedPerKInfo()
{
    const Ref<Object> balloon = perkInfoBalon;
    Tween::KillOn(balloon);
    balloon->SetActive(true);
    // Each press starts the growth from zero, even when the balloon is already open.
    balloon->SetLocalScale(0);
    Tween::Scale(balloon, 1, 0.5f).SetEase(Ease::Linear);
    Tween::DelayedCall(this, 3, [balloon] {
        Tween::Scale(balloon, 0, 0.5f);
        balloon->SetActive(false);
    });
}

void UnLockedCarMessageView::OnPressedOk()
{
    // A press anywhere on the view also lands here, even while okButton is hidden. The exchange
    // lets only the first call through, so the view is closed once.
    if (std::exchange(closed, true))
        return;
    CarReveal::ShowHomeCar(true);
    Close(*this);
}

// The unlocked booster.

std::string BoosterUnLockedMessageView::VideoPath(const std::string& abilityName)
{
    // An ability named "Nitro" gives "Videos/BoosterVideos/Nitro_VideoClip".
    return "Videos/BoosterVideos/" + abilityName + "_VideoClip";
}

void BoosterUnLockedMessageView::SetBoosterUnlocked(const std::string& id)
{
    boosterId = id;
    const auto preset = GameData::FindBooster(id);
    if (!preset)
        return;
    // A counted booster with a default amount of 3 shows "+3"; for the others the label is hidden.
    if (preset->countedBooster)
        boosterDeafultAmountText->SetText("+" + std::to_string(preset->defaultAmount));
    else
        boosterDeafultAmountText->SetActive(false);
    boosterInfoImage->SetSprite(preset->abilitySprite);
    boosterInfoImage->SetColor(Colors::Black);
    // A missing clip shows nothing behind the picture.
    if (const auto clip = Prefab<Object>::Load(VideoPath(preset->AbilityName)); clip.Original())
        Instantiate(clip, boosterVideoPlayer)->SetActive(true);
    // The button and the three labels stay hidden until Continue turns them on again, so nothing
    // names the booster while the lock is closed.
    okButton->SetActive(false);
    boosterName->SetActive(false);
    aboutText->SetActive(false);
    typeText->SetActive(false);
    lockImage->SetActive(true);
    CarReveal::OpenLock(*this, lockImage, unlockImage, [this] { Continue(); });
}

void BoosterUnLockedMessageView::Continue()
{
    unlockImage->SetActive(false);
    boosterSource->Play();
    const auto preset = GameData::FindBooster(boosterId);
    if (!preset)
        return;
    // The title has a key of its own, built by BoosterTitleKey, while the description further down
    // uses the plain AbilityName in the same table.
    LocalizationController::GetTranslateText("Abilities", BoosterTitleKey(preset->AbilityName),
                                             [this](const std::string& text) { boosterName->SetText(text); });
    boosterName->SetActive(true);
    Tween::Tint(boosterInfoImage, Colors::White, 0.5f).OnComplete(this, [this, preset] {
        HapticsManager::TriggerHaptics(HapticsManager::RevealEffect);
        // The values come from the player's own record, not the preset. Without a record the five
        // labels keep their text, but the type, the description and the button still appear.
        std::optional<PlayerBoosterData> record;
        for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
            if (booster.boosterID == boosterId)
                record = booster;
        if (record) {
            // The casts cut the fraction off, so 7.9 is shown as 7.
            coolDownText->SetText(std::to_string(int(record->abilityRenewTime)));
            effectText->SetText(std::to_string(int(record->abilityEffectPower)));
            durationText->SetText(std::to_string(int(record->abilityEffectTime)));
            durationOppponentText->SetText(std::to_string(int(record->abilityEffectTimeAtOpponent)));
            lenghtText->SetText(std::to_string(int(record->abilityEffectDistance)));
        }
        switch (preset->boosterType) {
        case BoosterType::DirectSelf: typeText->SetText("DirectSelf"); break;
        case BoosterType::AOE: typeText->SetText("AOE"); break;
        default: typeText->SetText("DirectOpponent");
        }
        LocalizationController::GetTranslateText("Abilities", preset->AbilityName,
                                                 [this](const std::string& text) { aboutText->SetText(text); });
        aboutText->SetActive(true);
        typeText->SetActive(true);
        okButton->SetActive(true);
    });
}

// Unlike the car views, this one has no home car to bring back, since it did not hide it.
void BoosterUnLockedMessageView::OnPressedOk()
{
    Close(*this);
}
