/*
 * Checks that a pack view's ribbon and text follow a lookup by name in the shared list of
 * discounts.
 */
#include "engine/ui/Label.h"
#include "online/remote/DiscountRemote.h"
#include "support/Harness.h"

namespace {

TEST(PackDiscount, MarksOnlyThePackOfExactlyThatNameAndShowsItsFirstText)
{
    // Two entries named Master show that the first one wins, 30% over 50%. The lower-case entry
    // must not answer for "MASTER".
    DiscountRemote::packDatas = {{"Master", "30%"}, {"Master", "50%"}, {"master", "10%"}};
    const Ref<Object> view = Object::Create("BundleView");
    const Ref<DiscountRemote> discount = view->AddComponent<DiscountRemote>();
    discount->discountedRibbon = Object::Create("Ribbon", view);
    discount->discountText = Object::Create("Text", view)->AddComponent<Label>();

    // The marked name comes first, so the later cases also prove that the ribbon is hidden again
    // and the text falls back to NoValue.
    const std::pair<const char*, bool> cases[] = {{"Master", true}, {"Starter", false}, {"MASTER", false}};
    for (const auto& [name, marked] : cases) {
        discount->CheckDiscount(name);
        discount->GetDiscountValue(name);
        EXPECT_EQ(discount->discountedRibbon->IsActiveSelf(), marked) << name;
        EXPECT_EQ(discount->discountText->Text(), std::string("SAVE ") + (marked ? "30%" : DiscountRemote::NoValue))
            << name;
    }
}

} // namespace
