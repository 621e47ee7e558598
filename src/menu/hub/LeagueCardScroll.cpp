/*
 * Runs the carousel of city cards and keeps seriazablePairs in step with its panels, so that a
 * panel's index also finds its city and card. SetScroll builds both and has to run before Init,
 * which refreshes each card's record and lock and then calls Evaluate. Evaluate updates the
 * selection before it sets the light, since the light comes from the selected city.
 */
#include "menu/hub/LeagueCardScroll.h"

#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "data/stages/CityScriptableObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "menu/hub/CityInfoPopup.h"
#include "menu/hub/LeagueCard.h"
#include "menu/hub/MenuPanel.h"
#include "menu/hub/RaceView.h"
#include "race/road/RoadController.h"
#include "vehicles/lighting/LightingManager.h"

REFLECT(LeagueCardScroll, FIELDS(leagueCardPrefab, simpleScrollSnap, cityIconTouch, focusScale, currentScale),
        HANDLERS(SetScroll, Init, Evaluate, EvaluateWithNoCityChange, SwipeToCity))

void LeagueCardScroll::OnWake()
{
    Time::SetTargetFrameRate(60);
}

void LeagueCardScroll::SetScroll()
{
    seriazablePairs.clear();
    // Taking panel 0 each time avoids indexes that shift as panels go.
    while (simpleScrollSnap->NumberOfPanels() > 0)
        simpleScrollSnap->Remove(0);

    for (const auto& city : GameData::GetAllCityScriptableObjects()) {
        const auto card = simpleScrollSnap->AddToBack(leagueCardPrefab->GetObject())->GetComponent<LeagueCard>();
        card->SetActive(true);
        card->SetLeagueCard(*city);
        // Locked for now; Init later asks RaceView about each city.
        card->SetLockedState(true);
        card->OnPressedLeagueInfo.Add(this, &LeagueCardScroll::HandlePressedInfo);
        card->raceButton->OnClick.Add(this, [] { MenuPanel::Instance()->raceView->HandlePressedRace(); });
        seriazablePairs.push_back({city, card});
    }
    SelectCurrentPanel();
}

void LeagueCardScroll::Init()
{
    for (const auto& [city, card] : seriazablePairs) {
        // The record comes first, since SetLockedState picks the open or completed frame from it.
        card->UpdateProfileDataView(*city);
        card->SetLockedState(RaceView::IsCityLock(city->cityId));
    }
    Evaluate();
}

void LeagueCardScroll::Evaluate()
{
    EvaluateWithNoCityChange();
    if (const auto road = RoadController::Instance())
        road->CreateInitialRoadPath();
    if (const auto lighting = LightingManager::Instance())
        lighting->SetTimeOfDay(GetCurrentSelectedCity()->menuLightCondition);
    FocusLeagueCard();
}

void LeagueCardScroll::EvaluateWithNoCityChange()
{
    // Until the lock tutorial is completed the first card is shown locked, even if Init has just
    // opened it.
    if (!ZorvathsProfile::IsCityLockTutorialCompleted())
        seriazablePairs.at(0).card->SetLockedState(true);
    SelectCurrentPanel();
    cityIconTouch->SetSprite(GetCurrentSelectedCity()->cityIcon);
}

void LeagueCardScroll::SelectCurrentPanel()
{
    // Throws std::out_of_range when there are no cards, so SetScroll needs at least one city.
    currentSelectedLeagueCard = seriazablePairs.at(size_t(simpleScrollSnap->SelectedPanel())).card;
}

void LeagueCardScroll::FocusLeagueCard()
{
    for (int i = 0; i < simpleScrollSnap->NumberOfPanels(); ++i)
        simpleScrollSnap->Panel(i)->SetLocalScale(i == simpleScrollSnap->SelectedPanel() ? focusScale : currentScale);
}

std::shared_ptr<CityScriptableObject> LeagueCardScroll::CityOf(const Ref<LeagueCard>& card) const
{
    for (const CityCard& pair : seriazablePairs)
        if (pair.card == card)
            return pair.city;
    throw std::runtime_error("the card is not on the carousel");
}

std::shared_ptr<CityScriptableObject> LeagueCardScroll::GetCurrentSelectedCity() const
{
    // With no cards made yet there is nothing to look up, so the first city is returned.
    return seriazablePairs.empty() ? GameData::GetAllCityScriptableObjects().at(0) : CityOf(currentSelectedLeagueCard);
}

void LeagueCardScroll::SwipeToCity(const std::string& unlockedCityId)
{
    // An id that is not on the carousel leaves it where it is.
    for (size_t i = 0; i < seriazablePairs.size(); ++i)
        if (seriazablePairs[i].city->cityId == unlockedCityId)
            return simpleScrollSnap->GoToPanel(int(i));
}

void LeagueCardScroll::HandlePressedInfo(Ref<LeagueCard> leagueCard)
{
    // Each press makes a new popup, which destroys itself when the player quits it.
    const Ref<CityInfoPopup> popup = MenuPanel::Instance()->GetCityInfoPopup();
    popup->SetCityInfo(*GameData::GetCityInfo(CityOf(leagueCard)->cityId));
    popup->SetActive(true);
}
