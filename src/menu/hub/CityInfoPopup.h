/*
 * Declares a popup meant for one city: SetCityInfo adds rows and removes none.
 */
#pragma once

#include "engine/scene/Template.h"

class Image;
class InfoUnit;
struct CityInfoScriptableObject;

/// Tells a city's facts, one a second.
class CityInfoPopup : public Component {
    COMPONENT(CityInfoPopup, Component)

public:
    void SetCityInfo(const CityInfoScriptableObject& cityInfo);
    void OnPressedQuit();

    // Shared by all popups, so a listener can subscribe before one exists.
    inline static Event<> OnCityInfoPopupClosed;

private:
    void OnWake() override;

    Prefab<InfoUnit> infoUnitPrefab;
    Ref<Object> infoLayoutParent;
    Ref<Image> cityLogo;
    Ref<Object> cityCircle;
    Ref<Object> CloseButton;
};
