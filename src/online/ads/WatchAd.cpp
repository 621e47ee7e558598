#include "online/ads/WatchAd.h"

#include "engine/ui/Button.h"

REFLECT(WatchAd, FIELDS(watchAdButton, shopButton))

void WatchAd::OnStart()
{
    for (const Ref<Button>& button : {watchAdButton, shopButton}) {
        // What code put on them goes; its template gives them no listeners of their own.
        button->OnClick.Clear();
        button->OnClick.Add(this, [this] { SetActive(false); });
    }
}
