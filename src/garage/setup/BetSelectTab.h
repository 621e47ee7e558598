#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class BoosterSelectTab;
class Button;
class Label;
class SelectedCarTab;
class SortCarInfo;
class SortRibbon;
class StackView;
struct Racer;

/// The qualifying step of a league race: the grid rolls to the player's pole, the player may qualify again for an
/// ad, and accept pays the fee and hands the race over.
class BetSelectTab : public Component {
    COMPONENT(BetSelectTab, Component)

public:
    static constexpr int QualifyLimit = 3;
    /// Set by the showroom when it returns with the car the set-up had chosen.
    inline static bool fastSorting = false;
    static constexpr float HandOverDelay = 1.2f;
    static constexpr int ShortageAdCoins = 1000;

    /// The hand-over: stores the set-up as accepted, readies the race record and loads the race. `firstRace` skips
    /// nothing but marks the route the first league race takes.
    static void HandOver(bool firstRace);

    void OnPressedAcceptButton();
    void OnPressedBetAd();
    void OnPressedQualifyAgainButton();
    void OnPressedSortRibbon(std::shared_ptr<Racer> racer);
    void OnPressedBack();
    /// The boss-faster mark tells why.
    void OnPressedBossFast();
    void PassToRace();
    void BetBack();
    void StackSelected();
    void OnCoinAdCompleted() { OnPressedAcceptButton(); }
    int GetQualifyCount(bool isBoss) const { return isBoss ? bossQualifyCount : normalQualifyCount; }
    /// The grid: every racer's row in its pole's place, the rest hidden.
    void ActivateSortRibbons();
    Routine SlotCoroutine();

    Ref<Button> betAcceptButton;
    Ref<Button> raceButton;
    Ref<Button> backButton;
    Ref<Button> qualifyAgain;
    Ref<Object> bossFastWarningButton;
    Ref<Label> raceHeaderText;
    Ref<Label> remainQualifyCountText;
    Ref<Label> diamondText;
    Ref<Label> coinText;
    Ref<Object> diamondParent;
    Ref<Object> coinParent;
    Ref<Object> qualified;
    Ref<Label> qualifyingTextAnimated;
    std::vector<Ref<StackView>> stackViews;
    bool stackClickable = false;
    Ref<Object> mask;
    std::vector<Ref<SortRibbon>> sortRibbons;
    Ref<SortCarInfo> SortCarInfo;
    Ref<SelectedCarTab> selectedCarTab;
    Ref<BoosterSelectTab> boosterSelectedTab;
    bool searchFinished = false;
    int bossQualifyCount = 1;
    int normalQualifyCount = 0;
    Event<> PressedQualifyAgain;
    bool passupgradePopup = false;
    /// Set by a lesson: the next qualify-again needs no ad.
    bool noAd = false;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine DotsRoutine();
    Routine HandOverRoutine();
    void ShowWallet(const Ref<Label>& label, int value);
    void ShowControls(bool shown);
    bool Boss() const;

    RoutineHandle slot;
    RoutineHandle dots;
    bool handOverBegun = false;
};

/// Warns that the boss's car is faster: race anyway, or go and change the car.
class UpgradeYourCarPopup : public Component {
    COMPONENT(UpgradeYourCarPopup, Component)

public:
    void HandlePressedRace() { OnPressedRace.SafeInvoke(); }
    void HandlePressedGarage() { OnPressedGarage.SafeInvoke(); }
    void ONPressedClose();

    Event<> OnPressedRace;
    Event<> OnPressedGarage;
};
