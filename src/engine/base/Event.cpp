/*
 * Keeps the handler list behind Event. Each change builds a new vector and swaps the pointer, so a
 * raise that holds the old one can go on walking it.
 */
#include "engine/base/Event.h"

#include <algorithm>

void EventBase::RemoveAll(const Trackable* owner)
{
    if (!handlers)
        return;
    auto rest = std::make_shared<std::vector<Handler>>(*handlers);
    // Testing `owned` keeps functions added without an owner when `owner` is null.
    std::erase_if(*rest, [&](const Handler& handler) { return handler.owned && handler.owner == owner; });
    handlers = rest;
}

int EventBase::Count() const
{
    return handlers ? int(std::ranges::count_if(*handlers, &Handler::IsLive)) : 0;
}

void EventBase::Append(const Trackable* owner, Identity identity, std::shared_ptr<void> function)
{
    auto grown = std::make_shared<std::vector<Handler>>();
    // Handlers whose owner is gone are dropped here, so the list does not grow with them.
    if (handlers)
        std::ranges::copy_if(*handlers, std::back_inserter(*grown), &Handler::IsLive);
    grown->push_back({owner, owner != nullptr, identity, std::move(function)});
    handlers = grown;
}

void EventBase::RemoveLast(const Trackable* owner, Identity identity)
{
    // Walks from the back, so that of two equal handlers the later goes.
    for (size_t i = handlers ? handlers->size() : 0; i-- > 0;) {
        const Handler& handler = (*handlers)[i];
        if (handler.IsLive() && handler.owner == owner && handler.identity == identity) {
            auto rest = std::make_shared<std::vector<Handler>>(*handlers);
            rest->erase(rest->begin() + std::ptrdiff_t(i));
            handlers = rest;
            return;
        }
    }
}
