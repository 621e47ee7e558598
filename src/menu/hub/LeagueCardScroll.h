#pragma once

#include "engine/scene/Template.h"

class Image;
class LeagueCard;
class ScrollSnap;
struct CityScriptableObject;

/// The carousel of cities. Choosing one changes the hub's light, not the stage that the race button starts.
class LeagueCardScroll : public Component {
    COMPONENT(LeagueCardScroll, Component)

public:
    /// Makes a locked card for each city.
    void SetScroll();
    /// Opens the first card and each one that follows a completed city.
    void Init();
    /// Both take the carousel's current card as the selection; the first also lays the road and sets the light.
    void Evaluate();
    void EvaluateWithNoCityChange();
    void FocusLeagueCard();

    std::shared_ptr<CityScriptableObject> GetCurrentSelectedCity() const;
    void SwipeToCity(const std::string& unlockedCityId);
    void HandlePressedInfo(Ref<LeagueCard> leagueCard);

private:
    struct CityCard {
        std::shared_ptr<CityScriptableObject> city;
        Ref<LeagueCard> card;
    };

    void OnWake() override;
    std::shared_ptr<CityScriptableObject> CityOf(const Ref<LeagueCard>& card) const;
    void SelectCurrentPanel();

    Prefab<LeagueCard> leagueCardPrefab;
    Ref<ScrollSnap> simpleScrollSnap;
    Ref<Image> cityIconTouch;
    /// Of the current card, and of the others.
    float focusScale = 1;
    float currentScale = 1;

    /// In the order of the panels.
    std::vector<CityCard> seriazablePairs;
    Ref<LeagueCard> currentSelectedLeagueCard;
};
