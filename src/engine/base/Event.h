#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using Action = std::function<void()>;

/// What an event does whatever its arguments are.
class EventBase {
public:
    /// Removes every handler of this owner, lambdas included.
    void RemoveAll(const Trackable* owner);
    void Clear() { handlers.reset(); }
    int Count() const;
    explicit operator bool() const { return Count() > 0; }

protected:
    /// The bytes of a function or method pointer; all zero for a lambda.
    using Identity = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        Ref<const Trackable> owner;
        bool owned;
        Identity identity;
        std::shared_ptr<void> function;

        bool IsLive() const { return !owned || owner; }
    };

    template <class Function>
    static Identity Identify(const Function& function)
    {
        Identity identity{};
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>)
            std::memcpy(identity.data(), &function, sizeof function);
        return identity;
    }

    void Append(const Trackable* owner, Identity identity, std::shared_ptr<void> function);
    void RemoveLast(const Trackable* owner, Identity identity);

    /// Replaced rather than changed, so that a raise in progress keeps the list it began with.
    std::shared_ptr<const std::vector<Handler>> handlers;
};

/// Handlers run in the order they were added, and one may be added twice. A handler ends with its owner. A raise calls
/// those that were there when it began, whatever they add or remove, and one that throws does not stop the rest.
template <class... Args>
class Event : public EventBase {
public:
    /// `Add(this, &Panel::Refresh)` or `Add(this, [this] { ... })`. A handler may leave out all the arguments.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function)
    {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Append(owner, Identify(function), std::make_shared<Call>([owner, function](const Args&... args) {
                       if constexpr (std::is_invocable_v<Function, Owner*, const Args&...>)
                           (owner->*function)(args...);
                       else
                           (owner->*function)();
                   }));
        } else {
            const Identity identity = Identify(function);
            Append(owner, identity, Wrap(std::move(function)));
        }
    }

    template <class Owner, class Function>
    void Add(const Ref<Owner>& owner, Function function)
    {
        Add(&*owner, std::move(function));
    }

    /// A static function, or a lambda that captures nothing that can go away.
    template <class Function>
    void Add(Function function)
    {
        const Identity identity = Identify(function);
        Append(nullptr, identity, Wrap(std::move(function)));
    }

    /// Replaces all handlers with this one.
    template <class... Subscription>
    void Set(Subscription&&... subscription)
    {
        Clear();
        Add(std::forward<Subscription>(subscription)...);
    }

    /// Removes the latest such handler, if there is one.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(Ref<const Trackable> owner, Method method)
    {
        if (owner)
            RemoveLast(owner.Get(), Identify(method));
    }

    template <class Function>
    void Remove(Function* function)
    {
        RemoveLast(nullptr, Identify(function));
    }

    void SafeInvoke(Args... args) const
    {
        if (const auto current = handlers)
            for (const Handler& handler : *current)
                if (handler.IsLive())
                    Guarded("event handler", [&] { (*static_cast<Call*>(handler.function.get()))(args...); });
    }

private:
    using Call = std::function<void(const Args&...)>;

    template <class Function>
    static std::shared_ptr<Call> Wrap(Function function)
    {
        if constexpr (std::is_invocable_v<Function, const Args&...>)
            return std::make_shared<Call>(std::move(function));
        else
            return std::make_shared<Call>([function](const Args&...) mutable { function(); });
    }
};
