/*
 * Sells products from a table held in resources, with one process-wide state behind all calls.
 * Initialize picks the rows to sell and posts them into that state, and until then lookups find
 * nothing and purchases fail. A purchase runs as posted work: it looks up the product, marks the
 * purchase open, asks the presenter, and posts the outcome, which closes the purchase and calls
 * one of the caller's functions.
 */
#include "services/store/Store.h"

#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "engine/base/Lists.h"
#include "services/Services.h"

#include <utility>

namespace Store {
namespace {

struct Table {
    std::vector<StoreProduct> products;
    RECORD(Table, products)
};

struct State {
    std::vector<StoreProduct> selling;
    bool initialized = false;
    bool purchaseOpen = false;
    Presenter presenter;
};

State& TheStore()
{
    static State state;
    return state;
}

// A missing table is logged and gives an empty list, so Initialize then warns about each id but
// still makes the store ready.
std::vector<StoreProduct> ReadTable()
{
    Table table;
    const auto text = Resources::Read(ProductTable);
    if (!text)
        Log::Error("{} is missing", ProductTable);
    else if (const auto fault = Json::Read(*text, TypeOf<Table>(), &table, Json::Members::RefuseUnknown))
        Log::Error("{}: {}", ProductTable, *fault);
    return table.products;
}

/// Calls `closed` once at most, however often the presenter calls back.
std::function<void(bool)> Once(std::function<void(bool)> closed)
{
    // Copies of a std::function copy its captures, so the flag sits behind a shared pointer;
    // otherwise each copy of the callback could answer once.
    return [closed = std::move(closed), called = std::make_shared<bool>(false)](bool bought) {
        if (!std::exchange(*called, true))
            closed(bought);
    };
}

} // namespace

void Initialize(const std::vector<std::string>& productIds)
{
    std::vector<StoreProduct> selling;
    const std::vector<StoreProduct> table = ReadTable();
    // Keeps the order of productIds and takes a repeated id once: a, b, a sells a and b.
    for (const std::string& id : productIds) {
        const auto found = std::ranges::find(table, id, &StoreProduct::id);
        if (found == table.end())
            Log::Warning("the store does not sell \"{}\"", id);
        else if (!Lists::Contains(selling, id, &StoreProduct::id))
            selling.push_back(*found);
    }
    Services::Post(nullptr, [selling = std::move(selling)] {
        TheStore().selling = selling;
        TheStore().initialized = true;
    });
}

bool IsReady()
{
    return TheStore().initialized && Services::IsReachable(Service::Store);
}

std::optional<StoreProduct> FindProduct(const std::string& productId)
{
    if (!IsReady())
        return std::nullopt;
    const auto& selling = TheStore().selling;
    const auto found = std::ranges::find(selling, productId, &StoreProduct::id);
    return found == selling.end() ? std::nullopt : std::optional(*found);
}

void Purchase(const std::string& productId, const Trackable* owner, std::function<void(const std::string&)> completed,
              Action failed)
{
    // An empty owner reference could mean one that has gone or one never given. hadOwner tells
    // them apart, so a purchase without an owner is still answered.
    const auto answer = [productId, owner = Ref<const Trackable>(owner), hadOwner = owner != nullptr, completed,
                         failed](bool bought) {
        if (hadOwner && !owner)
            return;
        if (bought && completed)
            completed(productId);
        if (!bought && failed)
            failed();
    };
    Services::Post(nullptr, [productId, answer] {
        State& store = TheStore();
        const auto product = FindProduct(productId);
        // A refusal leaves purchaseOpen alone, because the flag may belong to another purchase
        // that is still open.
        if (!product || store.purchaseOpen)
            return Services::Post(nullptr, [answer] { answer(false); });

        store.purchaseOpen = true;
        const auto closed = Once([answer](bool bought) {
            // Posted without an owner, so the flag is cleared even when the buyer has gone. It is
            // cleared before the answer, so the callbacks already see the purchase as closed.
            Services::Post(nullptr, [answer, bought] {
                TheStore().purchaseOpen = false;
                // A store that went away while the sheet was up sells nothing.
                answer(bought && Services::IsReachable(Service::Store));
            });
        });
        bool asked = false;
        if (store.presenter)
            Guarded("store sheet", [&] { asked = store.presenter(*product, closed); });
        else
            closed(true);
        // Without this, a presenter that could not ask would leave the purchase open for good. If
        // it had already called closed, that first choice stands.
        if (store.presenter && !asked)
            closed(false);
    });
}

bool IsPurchaseOpen()
{
    return TheStore().purchaseOpen;
}

void SetPresenter(Presenter presenter)
{
    TheStore().presenter = std::move(presenter);
}

void Reset()
{
    // The presenter is moved out first because the assignment below replaces the whole state.
    Presenter presenter = std::move(TheStore().presenter);
    TheStore() = {};
    TheStore().presenter = std::move(presenter);
}

} // namespace Store
