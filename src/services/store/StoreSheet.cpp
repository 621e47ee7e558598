/*
 * Shows a confirmation sheet that freezes game time until it is destroyed; both buttons merely
 * destroy it, and OnDestroy gives the time scale back before it reports the answer.
 */
#include "services/store/StoreSheet.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

REFLECT(StoreSheet, FIELDS(titleText, priceText), HANDLERS(OnPressedBuy, OnPressedCancel))

bool StoreSheet::Present(const StoreProduct& product, std::function<void(bool)> closed)
{
    const auto prefab = Prefab<StoreSheet>::Load("Store/StoreSheet");
    if (!prefab)
        return false;
    const Ref<StoreSheet> sheet = Instantiate(prefab);
    Scenes::KeepAcrossScenes(*sheet->GetObject());
    sheet->titleText->SetText(product.title);
    sheet->priceText->SetText(product.price);
    sheet->closed = std::move(closed);
    sheet->HoldGameTime();
    return true;
}

void StoreSheet::OnPressedBuy()
{
    bought = true;
    Destroy(GetObject());
}

void StoreSheet::OnPressedCancel()
{
    Destroy(GetObject());
}

void StoreSheet::OnFrame()
{
    if (closed)
        HoldGameTime();
}

void StoreSheet::HoldGameTime()
{
    if (Time::Scale() == 0)
        return;
    // If other code sets the scale to 0.5 while the sheet is up, the next frame takes that over,
    // so OnDestroy gives back 0.5 and not the older value.
    heldTimeScale = Time::Scale();
    Time::SetScale(0);
}

void StoreSheet::OnDestroy()
{
    if (heldTimeScale > 0 && Time::Scale() == 0)
        Time::SetScale(heldTimeScale);
    if (closed)
        std::exchange(closed, {})(bought);
}
