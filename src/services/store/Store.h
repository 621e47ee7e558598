#pragma once

#include "engine/base/Event.h"
#include "engine/base/Reflect.h"

/// One line of the store's product table.
struct StoreProduct {
    std::string id;
    /// "Consumable", "NonConsumable" or "Subscription".
    std::string kind;
    std::string title;
    /// In the store's currency, as the store writes it: "$4.99".
    std::string price;
    RECORD(StoreProduct, id, kind, title, price)
};

/// The app store, embedded: it sells the products of resources/Store/Products.json through a confirmation sheet of its
/// own, and no money moves. Every answer comes in a later frame than the call that asks for it.
namespace Store {

inline constexpr char ProductTable[] = "Store/Products.json";

/// The store is ready in the next frame, for those of `productIds` that its table lists.
void Initialize(const std::vector<std::string>& productIds);
/// Initialised, and the store can be reached.
bool IsReady();
/// Nothing while the store is not ready, or for a product it does not sell.
std::optional<StoreProduct> FindProduct(const std::string& productId);

/// Exactly one of the two is called, once and in a later frame, unless `owner` has gone by then: `completed` when
/// the player has bought it. It fails while the store is not ready, for an unknown product, while another purchase is
/// open, and when the player cancels.
void Purchase(const std::string& productId, const Trackable* owner,
              std::function<void(const std::string& productId)> completed, Action failed);
bool IsPurchaseOpen();

/// Asks the player to confirm and calls `closed` when they have chosen; returns false when it cannot ask.
using Presenter = std::function<bool(const StoreProduct& product, std::function<void(bool bought)> closed)>;
/// Without a presenter every purchase is confirmed at once.
void SetPresenter(Presenter presenter);

/// Forgets the ids it was handed, as a new run of the game would.
void Reset();

} // namespace Store
