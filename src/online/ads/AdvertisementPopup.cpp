#include "online/ads/AdvertisementPopup.h"

REFLECT(AdvertisementPopup, HANDLERS(HandlePressedWatchAd, HandlePressedGoToShop, HandlePressedExit))

void AdvertisementPopup::HandlePressedWatchAd()
{
    if (OnPressedWatchAd)
        OnPressedWatchAd();
}

void AdvertisementPopup::HandlePressedGoToShop()
{
    if (OnPressedGotoShop)
        OnPressedGotoShop();
}

void AdvertisementPopup::HandlePressedExit()
{
    Destroy(GetObject());
}
