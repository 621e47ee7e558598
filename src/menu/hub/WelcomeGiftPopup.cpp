/*
 * Pays the welcome coins on a claim, gives the coin flight 1.5 seconds, then turns on the garage
 * lesson. The popup hides its parts but lives on through the lesson, because it listens for the
 * lesson's end to destroy itself.
 */
#include "menu/hub/WelcomeGiftPopup.h"

#include "core/profile/ZorvathsProfile.h"
#include "core/util/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "garage/GarageView.h"
#include "menu/hub/HubAnimations.h"
#include "menu/hub/MenuPanel.h"
#include "race/stage/CoinCollector.h"
#include "tutorial/GarageOnboarding.h"

REFLECT(WelcomeGiftPopup, FIELDS(claimButton, coinAmount, HandPanel, objects, moneyAnimIcon), HANDLERS(OnPressedClaim))

namespace {

constexpr float FlightSeconds = 1.5f;

} // namespace

void WelcomeGiftPopup::OnEnable()
{
    coinAmount->SetText(WithThousands(ZorvathsProfile::GiftCoinAmount));
    InOnboarding = true;
}

void WelcomeGiftPopup::OnPressedClaim()
{
    MenuPanel::Instance()->garageView->fastRaceButton->SetActive(false);
    for (const Ref<Object>& part : objects)
        part->SetActive(false);
    // Disabled before the payment, so a second press during the flight cannot pay again.
    claimButton->SetInteractable(false);
    HandPanel->SetActive(false);
    // In one frame, and so in one save: paid once, and never lost.
    CoinCollector::SetCoin(CoinCollector::Coin() + ZorvathsProfile::GiftCoinAmount);
    ZorvathsProfile::SetIsWelcomeGiftDue(false);
    HubAnimations::FlyCoins(moneyAnimIcon, moneyAnimIcon);
    StartRoutine(HandOverToLesson());
}

Routine WelcomeGiftPopup::HandOverToLesson()
{
    co_await Seconds(FlightSeconds);
    moneyAnimIcon->SetActive(false);

    // Added before the lesson is activated, so a report made during activation is not missed.
    GarageOnboarding::OnUpgradeFadeCompleted.Add(this, [this] { Destroy(GetObject()); });
    MenuPanel::Instance()->GarageOnboarding->SetActive(true);
    // A lesson that has been seen hides itself and never reports.
    if (GarageOnboarding::OnboardingShowed()) {
        // With no report to come, the flag would otherwise stay up and RaceView would go on
        // treating the gift as under way.
        InOnboarding = false;
        Destroy(GetObject());
    }
}
