/*
 * Builds a row for each current mission and keeps the list in step with the mission profile
 * through events taken up in OnEnable and dropped in OnDisable. A row's buttons lead back here,
 * where claims and changes go on to MissionController. When the keys are full,
 * HandleCompletedKeyValue fills the bar under a raised time scale with the blocker on,
 * GiveKeyChest stores the chest and releases both, and AfterKeyChest brings the counters up to
 * date, called by the chest screen's close or by WaitForChestScreen. Leaving the screen destroys
 * the rows and passes mission trophies still waiting to the trophy bar.
 */
#include "missions/menu/MissionsScreen.h"

#include "core/profile/PlayerProfile.h"
#include "core/sound/SoundController.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "leagues/ProgressRibbon.h"
#include "leagues/RegimeProfile.h"
#include "leagues/road/RegimeTrophyUpdateMessagePopup.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/frame/TopHeader.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ProfileMessages.h"
#include "missions/menu/MissionCompletedTutorialMessageEventPopup.h"
#include "missions/menu/MissionController.h"
#include "missions/menu/MissionProfile.h"
#include "missions/menu/MissionTab.h"
#include "online/ads/AdvertisementController.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "rewards/chests/LootOpenedScreen.h"
#include "rewards/chests/LootProfile.h"
#include "services/clock/IndependentClock.h"

#include <algorithm>

REFLECT(MissionsScreen,
        FIELDS(MissionTabPrefab, scrollParent, warningStartPoint, warningTargetPoint, keySlider, warningDescription,
               currentKeyCountText, maximumKeyCountText, missionEndTime, lootImage, blocker),
        OPTIONAL(mainBG, topTitle, closeMissionPopupButton, targetScreen, keyTickSound),
        HANDLERS(OnPressedExitButton, OnPressedStarClaim))

namespace {

constexpr float CountSeconds = 0.3f;
constexpr float KeyBarDelay = 3;
constexpr float SequenceTimeScale = 2;
constexpr float WarningSpeed = 3;
constexpr float WarningShown = 2;
constexpr int KeysForSilverChest = 10;
constexpr float ChestPulse = 1.3f;
constexpr float ChestPulseSeconds = 0.5f;
// Panel size and title position for displays whose height is less than ShortScreenRatio times
// their width.
constexpr Vec2 ShortBackground{1000, 1225};
constexpr Vec3 ShortTitle{0, 380, 0};
/// The share of the room between the bars that the panel may take.
constexpr float FrameRoom = 0.93f;

// Reads the number back from the label, so that a count can start from the figure on screen; text
// that is no number gives the fallback.
int ShownInt(const Ref<Label>& label, int otherwise)
{
    return Text::ParseInt(label->Text()).value_or(otherwise);
}

// Null when there is no menu, so callers test the result before they use it.
Ref<PlayScreen> HomeTab()
{
    const Ref<MenuController> menu = MenuController::Existing();
    return menu ? menu->FindScreen<PlayScreen>() : nullptr;
}

void ShowSettingsButton()
{
    if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->topHeader)
        if (const Ref<Button> settings = menu->topHeader->settingsButton)
            settings->SetActive(true);
}

// Null when the menu or its popup is missing; GiveKeyChest then skips the wait for a close and
// updates the counters at once.
Ref<LootOpenedScreen> ChestScreen()
{
    const Ref<MenuController> menu = MenuController::Existing();
    return menu && menu->notifyPopup ? menu->notifyPopup->LootOpenedScreen : nullptr;
}

// The mission's trophies join the gain that waits to be shown on the trophy bar.
void HandOverMissionXp(int missionXp)
{
    const std::string& street = GameData::StreetRegimeId;
    PlayerProfile::SetLastPlayedRegimeId(street);
    // The sum stops at the limit instead of wrapping. With a gain of 30 waiting and 20 from
    // missions, the bar is given 50.
    const int gain = MathExtentions::SaturatingAdd(PlayerProfile::GetMemoryXpOfRegime(street).second, missionXp);
    ProgressRibbon::plusXP = gain;
    // A step that counts the waiting gain is under way: the mission's trophies follow it in its chain, and are stored
    // with the waiting gain, which the step replaces by its rest only when it ends.
    if (RegimeTrophyUpdateMessagePopup::AddToStepUnderWay(missionXp)) {
        PlayerProfile::MergeMissionXp();
        return;
    }
    // With no step under way, the first LevelXpMessage in the queue is dropped, if there is one;
    // later ones stay.
    auto& queue = NotifyController::messages;
    if (const auto first = std::ranges::find_if(
            queue, [](const auto& message) { return bool(std::dynamic_pointer_cast<LevelXpMessage>(message)); });
        first != queue.end())
        queue.erase(first);
    // The trophies are now part of the waiting gain, so the mission amount goes to zero; otherwise
    // the next OnDisable would add them a second time.
    PlayerProfile::SetMissionXp(0);
    PlayerProfile::SetMemoryXpOfRegime(street, gain);
}

} // namespace

void MissionsScreen::OnWake()
{
    // A 1080 by 1920 display has a ratio of 1.78 and takes the short layout; 1080 by 2340 gives
    // 2.17 and keeps the layout as it is. Background and title are optional, so each is tested by
    // itself.
    if (Display::HeightOverWidth() < ShortScreenRatio) {
        if (mainBG)
            RectOf(mainBG)->SetSizeDelta(ShortBackground);
        if (topTitle)
            topTitle->SetLocalPosition(ShortTitle);
    }
    // The resting scale is taken once, before the first pulse, because the pulse multiplies it.
    // Reading it in the middle of a pulse would make the image grow from one chest to the next.
    lootImageScale = lootImage->GetObject()->LocalScale();
}

void MissionsScreen::OnEnable()
{
    std::vector<MissionData> current = MissionController::Instance()->CurrentMissionsOfPlayer();
    // Unfinished missions come first and both groups keep their order: done A, open B, done C,
    // open D become B, D, A, C.
    std::ranges::stable_partition(current, [](const MissionData& mission) { return !mission.IsMissionCompleted(); });
    for (const MissionData& mission : current)
        AddRow(mission);

    MissionProfile::OnMissionAdded.Add(this, &MissionsScreen::HandleAddedMission);
    MissionProfile::OnMissionDeleted.Add(this, &MissionsScreen::HandleDeletedMission);
    // This also subscribes the two key events, which is why OnDisable removes four handlers
    // although only two are added here directly.
    EvaluateMissionStar();

    // A key chest earned before the game was ended is granted now.
    if (MissionProfile::MissionReward() == 1)
        GiveKeyChest();
}

void MissionsScreen::OnDisable()
{
    // The handlers go before the rows, so that no mission or key event reaches the screen while
    // its rows are being taken down.
    MissionProfile::OnMissionAdded.RemoveAll(this);
    MissionProfile::OnMissionDeleted.RemoveAll(this);
    MissionProfile::MissionKeyValueChanged.RemoveAll(this);
    MissionProfile::MissionKeyCompleted.RemoveAll(this);

    for (const auto& [mission, row] : missions)
        if (row)
            Destroy(row->GetObject());
    // OnEnable builds the rows afresh from the current missions, so entries left here would show
    // up as duplicates that point to destroyed rows.
    missions.clear();
    HideWarning();

    if (const int missionXp = PlayerProfile::MissionXp(); missionXp > 0)
        HandOverMissionXp(missionXp);
    ShowSettingsButton();
}

// Scales the background's parent, which carries panel and title together, to fit inside its own
// parent. It runs each frame and so follows a change of the room's size.
void MissionsScreen::FitFrame() const
{
    Object* frame = mainBG ? mainBG->ParentOrNull() : nullptr;
    Object* room = frame ? frame->ParentOrNull() : nullptr;
    if (!room)
        return;
    const Vec2 space = RectOf(Ref<Object>(room))->Size();
    const Vec2 panel = RectOf(mainBG)->SizeDelta();
    // The title stands on the panel's top, its own top the highest point of the whole.
    const float top = topTitle ? topTitle->LocalPosition().y + RectOf(topTitle)->SizeDelta().y : panel.y / 2;
    // Measured from the panel's centre: the lower half plus whichever reaches higher, title or
    // panel. A panel 1225 high with a title 300 high at y 380 gives 612.5 + 680 = 1292.5.
    const float height = panel.y / 2 + std::max(top, panel.y / 2);
    // Both values are divisors below, so a panel without a size yet leaves the scale as it was.
    if (panel.x <= 0 || height <= 0)
        return;
    // The tighter direction decides, so that both fit. For a panel 1000 wide and 1292.5 high in a
    // room of 1080 by 1400, the width allows 1.004 and the height 1.007, and 1.004 is used.
    const float scale = std::min(space.x * FrameRoom / panel.x, space.y * FrameRoom / height);
    // Written only on a change, since this runs every frame.
    if (frame->LocalScale().x != scale)
        frame->SetLocalScale({scale, scale, 1});
}

void MissionsScreen::OnFrame()
{
    FitFrame();
    // An end time that can't be parsed leaves the label's last text standing.
    const auto end = DateTime::TryParse(MissionProfile::MissionEndTime());
    if (!end)
        return;
    const TimeSpan left = *end - IndependentClock::Now();
    missionEndTime->SetText(fmt::format("{0}H {1}M", left.Hours(), left.Minutes()));
}

void MissionsScreen::AddRow(const MissionData& mission)
{
    const Ref<MissionTab> row = Instantiate(MissionTabPrefab, scrollParent);
    row->SetMissionTab(mission);
    // The list holds its own copy of the mission beside the row, and the handlers find an entry by
    // either of them.
    missions.emplace_back(mission, row);
    row->SetActive(true);
    row->OnClaimButtonPressed.Add(this, &MissionsScreen::HandleClaimPressedMissionTab);
    row->OnPressedChangeButton.Add(this, &MissionsScreen::HandlePressedChangeButton);
    row->OnPressedComplteButton.Add(this, &MissionsScreen::HandleCompletedMission);
    // A finished mission can't be exchanged for another one; its reward is there to be claimed.
    if (mission.IsMissionCompleted())
        row->SetAsNotChangable();
}

// Null when no row has that id, which HandleAddedMission relies on to avoid a second row for the
// same mission.
Ref<MissionTab> MissionsScreen::RowOf(const std::string& missionId) const
{
    const auto found = std::ranges::find(missions, missionId, [](const auto& entry) { return entry.first.missionId; });
    return found == missions.end() ? nullptr : found->second;
}

void MissionsScreen::HandleClaimPressedMissionTab(Ref<MissionTab> missionTab)
{
    // The event brings only the row, so the mission is looked up by it; a row that is no longer in
    // the list is ignored.
    const auto found = std::ranges::find(missions, missionTab, [](const auto& entry) { return entry.second; });
    if (found == missions.end())
        return;
    // A reference into the list, not a copy: the claimed check below reads the stored state, and
    // whatever the reward call writes to the mission stays in the list.
    MissionData& mission = found->first;
    if (mission.missionClaimed)
        return;
    // Nothing is granted for an unfinished mission; the player is told what is still needed.
    if (!mission.IsMissionCompleted()) {
        GiveWarning(mission.GetNeedElementsToCompleted());
        return;
    }
    missionTab->claimButton->SetActive(false);
    missionTab->completedIcon->SetActive(true);
    if (const Ref<SoundController> sounds = SoundController::Instance(); sounds && sounds->missionAudioSource)
        sounds->missionAudioSource->Play();

    MissionController::Instance()->GiveMissionReward(mission, {});
    // The row keeps a mission of its own, so it is given the state after the reward before the
    // fly-in is shown.
    missionTab->mission = mission;
    missionTab->ShowRewardFlyIn();
    if (const Ref<PlayScreen> home = HomeTab(); home && home->regimeSelect)
        home->regimeSelect->EvaluteMissionButton();
}

void MissionsScreen::HandlePressedChangeButton(Ref<MissionTab> missionTab)
{
    // The advertisement's callback takes no argument, so the row has to be remembered here until
    // ChangeMissionAdCompleted runs.
    changeMissionTab = missionTab;
    AnalyticController::Instance()->AdClick("MissionReset");
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    // Without a video the player gets a notice and the mission stays; the callback below is not
    // set in that case.
    if (!ads->IsRewardedVideoAvailable()) {
        auto notice = std::make_shared<NoAdMessage>();
        notice->dontPassNextMessage = true;
        NotifyController::PlayerProfileEventListenerAddFirst(notice, true);
        return;
    }
    // Set before the video is shown, so that the callback is in place however soon the video ends.
    ads->RewardQualify.Set(this, &MissionsScreen::ChangeMissionAdCompleted);
    ads->ShowRewardedQualify("MissionReset", "MissionPopup", "missionReset");
}

void MissionsScreen::ChangeMissionAdCompleted()
{
    if (changeMissionTab) {
        const auto found =
            std::ranges::find(missions, changeMissionTab, [](const auto& entry) { return entry.second; });
        // The row may have gone while the video ran, for instance through OnDisable, which empties
        // the list; then no mission is changed.
        if (found != missions.end()) {
            // A copy, because a deletion event raised during the change would erase this entry in
            // HandleDeletedMission and leave a reference dangling.
            const MissionData changed = found->first;
            MissionController::Instance()->ChangeMission(changed);
        }
    }
    // Cleared whether or not a mission was changed, so that a video watched for another purpose
    // can't set off a second change.
    AdvertisementController::Instance()->RewardQualify.Clear();
}

void MissionsScreen::HandleCompletedMission(Ref<MissionTab> missionTab)
{
    const auto found = std::ranges::find(missions, missionTab, [](const auto& entry) { return entry.second; });
    if (found != missions.end())
        MissionController::Instance()->CompleteMission(found->first);
}

// Updates the stored mission and the row together, matched by id, so that a later claim decides on
// the same state as the row shows.
void MissionsScreen::HandleCompletedMissionView(const MissionData& missionData)
{
    for (auto& [mission, row] : missions)
        if (mission.missionId == missionData.missionId) {
            mission = missionData;
            row->SetMissionTab(missionData);
        }
}

void MissionsScreen::HandleAddedMission(const MissionData& missionData)
{
    if (!RowOf(missionData.missionId))
        AddRow(missionData);
}

void MissionsScreen::HandleDeletedMission(const MissionData& missionData)
{
    const auto found =
        std::ranges::find(missions, missionData.missionId, [](const auto& entry) { return entry.first.missionId; });
    if (found == missions.end()) {
        Log::Info("Not Mission");
        return;
    }
    // The row's object goes first, because the iterator is no longer valid after the erase.
    if (found->second)
        Destroy(found->second->GetObject());
    missions.erase(found);
}

void MissionsScreen::EvaluateMissionStar()
{
    const int keys = MissionProfile::MissionKeys(), target = MissionProfile::MaximumKeyCount();
    // Converted before the division, since whole numbers would give 0 until the bar is full: 3
    // keys of 10 make 0.3.
    keySlider->SetValue(float(keys) / float(target));
    maximumKeyCountText->SetText(std::to_string(target));
    currentKeyCountText->SetText(std::to_string(keys));
    // Each call subscribes again, so this belongs to OnEnable, with OnDisable as its counterpart,
    // and not to a mere refresh of the numbers.
    MissionProfile::MissionKeyValueChanged.Add(this, &MissionsScreen::HandleChangedKeyValue);
    MissionProfile::MissionKeyCompleted.Add(this, &MissionsScreen::HandleCompletedKeyValue);
}

void MissionsScreen::CountKeys(int from, int to)
{
    // No tick when the number stays the same. The sound is optional.
    if (keyTickSound && from != to)
        keyTickSound->Play();
    Tween::Counter(currentKeyCountText, from, to, CountSeconds);
}

void MissionsScreen::HandleChangedKeyValue()
{
    // The count runs from the figure on screen to the profile's. If the label holds no number,
    // neither the counter nor the bar moves.
    const auto shown = Text::ParseInt(currentKeyCountText->Text());
    if (!shown)
        return;
    const int keys = MissionProfile::MissionKeys();
    CountKeys(*shown, keys);
    Tween::SliderValue(keySlider, float(keys) / float(MissionProfile::MaximumKeyCount()), CountSeconds);
}

void MissionsScreen::HandleCompletedKeyValue()
{
    // Time scale and blocker stay raised through the whole sequence. Both ways out give them back:
    // GiveKeyChest when a reward is due, the end of the callback below when none is.
    Time::SetScale(SequenceTimeScale);
    blocker->SetActive(true);
    CountKeys(ShownInt(currentKeyCountText, 0), MissionProfile::MaximumKeyCount());
    // The counter starts at once, while the bar waits for KeyBarDelay; whether a chest is due is
    // asked only when the bar has filled.
    Tween::SliderValue(keySlider, 1, CountSeconds).SetDelay(KeyBarDelay).OnComplete(this, [this] {
        if (MissionProfile::MissionReward() == 1) {
            // Out and back once: two loops of half a second.
            Tween::Scale(lootImage, lootImageScale * ChestPulse, ChestPulseSeconds)
                .SetLoops(2, LoopType::Yoyo)
                .OnComplete(this, [this] { GiveKeyChest(); });
            return;
        }
        Time::SetScale(1);
        blocker->SetActive(false);
        MissionProfile::SetMissionGivedRewardCount(MissionProfile::MissionGivedRewardCount() + 1);
    });
}

// Reached from the end of the pulse and from OnEnable for a chest still owed, so it can't count on
// the sequence having run before it.
void MissionsScreen::GiveKeyChest()
{
    if (ShowTutorial) {
        // The lesson hands over to its second part once the chest's screen closes.
        if (const auto lesson = Scenes::Find<MissionCompletedTutorialMessageEventPopup>(Hidden::Include)) {
            lesson->StopAllRoutines();
            lesson->SetActive(false);
        }
        if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->notifyPopup) {
            menu->notifyPopup->SetBackgroundEnabled(true);
            menu->notifyPopup->SetActive(false);
        }
    }
    // The chest, the spent keys and the raised target are saved in this one frame, together or not at all.
    MissionProfile::SetMissionReward(0);
    MissionProfile::SetMissionGivedRewardCount(MissionProfile::MissionGivedRewardCount() + 1);
    // The street regime's trophy level, held between 1 and the highest level, so a level of 0
    // still finds a chest of level 1.
    const int level = std::clamp(
        RegimeProfile::GetRegimeTrophyLevel(RegimeProfile::GetRegimeData(GameData::StreetRegimeId).regimeTrophy), 1,
        RegimeProfile::MaxLevelOfRegime);
    // The contents are those of a silver chest of that level; the lines below only mark it as a
    // mission reward and a key chest.
    LootData chest = GameData::GetCertainChestData(level, ChestType::Silver);
    chest.rewardType = "MISSION";
    chest.ChestType = ChestType::KeyChest;
    chest.chestType = "KeyChest";
    const Ref<LootOpenedScreen> chestScreen = ChestScreen();
    // The flag goes up before the chest is saved, so that it already holds when the chest's
    // message comes up.
    if (chestScreen)
        chestScreen->dontSkipNewMessage = true;
    LootProfile::SaveGiftLoot(chest, true, true, true);
    blocker->SetActive(false);
    Time::SetScale(1);
    if (!chestScreen) {
        AfterKeyChest();
        return;
    }
    // Two ways lead to AfterKeyChest from here, the screen's close and the routine. The routine
    // gives way if the screen is showing and otherwise removes this handler first, so the two
    // don't both run it.
    chestScreen->ClosedEvent.Add(this, &MissionsScreen::AfterKeyChest);
    StartRoutine(WaitForChestScreen(chest.lootId));
}

// The id is taken by value, because the routine goes on after GiveKeyChest has returned and its
// chest is gone.
Routine MissionsScreen::WaitForChestScreen(std::string lootId)
{
    // The chest's notification waits its turn; once it has had it without the chest screen showing, nothing will
    // raise the screen's close, and the counters go on at once.
    const auto queued = [lootId] {
        return std::ranges::any_of(NotifyController::messages, [&](const NotifyController::Message& message) {
            const auto chest = dynamic_cast<const LootOpenedMessage*>(message.get());
            return chest && chest->lootData.lootId == lootId;
        });
    };
    // The message gets a frame to reach the queue; a look taken at once could find none and take
    // it for one already handled.
    co_await NextFrame();
    co_await Until([queued] { return !queued(); });
    // One more frame for the screen to become active after its message has left the queue.
    co_await NextFrame();
    const Ref<LootOpenedScreen> chestScreen = ChestScreen();
    if (chestScreen && chestScreen->GetObject()->IsActiveInHierarchy())
        co_return;
    if (chestScreen) {
        chestScreen->ClosedEvent.RemoveAll(this);
        chestScreen->dontSkipNewMessage = false;
    }
    AfterKeyChest();
}

void MissionsScreen::AfterKeyChest()
{
    if (const Ref<PlayScreen> home = HomeTab(); home && home->regimeSelect && home->regimeSelect->acceptButton)
        if (const Ref<Object> area = home->regimeSelect->acceptButton->GetObject()->Parent())
            area->SetActive(true);
    if (ShowTutorial) {
        auto second = std::make_shared<MissionCompletedTutorialEvent>();
        second->secondPartOfTutorial = true;
        NotifyController::PlayerProfileEventListenerAddFirst(second, false);
        // GiveKeyChest switched this popup off for the lesson; it comes back only after the second
        // part has been queued.
        if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->notifyPopup)
            menu->notifyPopup->SetActive(true);
        // Lowered so that the next key chest doesn't start the lesson's second part again.
        ShowTutorial = false;
    }
    // Read afresh, since granting the chest has changed both the keys and the target.
    const int keys = MissionProfile::MissionKeys(), target = MissionProfile::MaximumKeyCount();
    maximumKeyCountText->SetText(std::to_string(target));
    Tween::Counter(maximumKeyCountText, 0, target, CountSeconds);
    currentKeyCountText->SetText(std::to_string(keys));
    Tween::SliderValue(keySlider, float(keys) / float(target), CountSeconds);
}

void MissionsScreen::OnPressedStarClaim()
{
    const int keys = MissionProfile::MissionKeys();
    if (keys < KeysForSilverChest) {
        // With 7 keys the notice asks for 3 more.
        GiveWarning("You Have to Complet " + std::to_string(KeysForSilverChest - keys) + " Mission");
        return;
    }
    // The level stays at 1 when the last league is not among the normal ones.
    int level = 1;
    const std::string lastLeague = Leagues::GetLastLeagueId();
    for (const auto& league : GameData::GetLeagues()->NormalLeagues())
        if (league->leagueId == lastLeague) {
            level = league->LeagueLevel;
            break;
        }
    LootData chest = GameData::GetCertainChestData(level, ChestType::Silver);
    chest.rewardType = "MISSION";
    LootProfile::SaveGiftLoot(chest, true, false, true);
    // The count goes to zero and not down by ten, so 12 keys leave none over.
    MissionController::Instance()->SetMissionKey(0);
}

void MissionsScreen::OnPressedExitButton()
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu)
        return;
    // A target screen takes precedence over the play tab.
    if (targetScreen) {
        menu->OpenScreen(targetScreen);
        return;
    }
    if (const Ref<PlayScreen> home = HomeTab())
        menu->OpenScreen(home);
    ShowSettingsButton();
}

void MissionsScreen::HideWarning()
{
    // A tween still running on the label would go on changing it after it has been hidden or given
    // a new text.
    Tween::KillOn(warningDescription);
    warningDescription->SetActive(false);
}

void MissionsScreen::GiveWarning(const std::string& text)
{
    HideWarning();
    warningDescription->SetText(text);
    warningDescription->GetObject()->SetPosition(warningStartPoint->Position());
    warningDescription->SetActive(true);
    // The previous notice's routine must end first, or it would move the label as well and hide
    // the new text too early.
    routine.Stop();
    routine = StartRoutine(MoveWarning());
}

Routine MissionsScreen::MoveWarning()
{
    const Ref<Object> label = warningDescription->GetObject();
    // MoveTowards stops at the target instead of passing it, so the distance does fall under the
    // tolerance and the loop ends. At 60 frames a second a step is 3 / 60 = 0.05 units.
    while (std::abs(label->Position().y - warningTargetPoint->Position().y) > 1e-3f) {
        label->SetPosition(
            Math::MoveTowards(label->Position(), warningTargetPoint->Position(), WarningSpeed * Time::Delta()));
        co_await NextFrame();
    }
    co_await Seconds(WarningShown);
    warningDescription->SetActive(false);
}
