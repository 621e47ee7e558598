#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace detail {

/// Shared between a Trackable and its handles, and freed by the last of them.
struct Lifeline {
    int holders = 1;
    bool alive = true;

    void Release()
    {
        if (--holders == 0)
            delete this;
    }
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

} // namespace detail

/// Something that a Ref can point to, and that can own subscriptions and tweens. Objects and components are; a plain
/// class derives from it to be the same.
class Trackable {
public:
    Trackable() = default;
    /// A copy is a new identity.
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

protected:
    /// Empties every Ref now, although the memory stays.
    void Expire() { lifeline->alive = false; }

private:
    template <class T>
    friend class Ref;

    detail::Lifeline* lifeline = new detail::Lifeline;
};

/// A weak handle: it tests false once its target is destroyed, and using it then throws. T may be incomplete wherever
/// the handle is only stored or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : Ref(target, target ? static_cast<const Trackable*>(target)->lifeline : nullptr)
    {}
    /// For an interface that `holder` implements.
    Ref(T* part, const Trackable& holder) : Ref(part, holder.lifeline) {}
    Ref(const Ref& other) : Ref(other.target, other.lifeline) {}
    Ref(Ref&& other) noexcept
        : target(std::exchange(other.target, nullptr)), lifeline(std::exchange(other.lifeline, nullptr))
    {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get(), other.lifeline)
    {}
    ~Ref()
    {
        if (lifeline)
            lifeline->Release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(target, other.target);
        std::swap(lifeline, other.lifeline);
        return *this;
    }

    /// Null when the handle is empty.
    T* Get() const { return lifeline && lifeline->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        T* live = Get();
        if (!live)
            detail::ThrowEmptyRef(typeid(T*));
        return live;
    }

    /// Empty when the target is no U.
    template <class U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(Get()), lifeline);
    }

    /// All empty handles are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    Ref(T* target, detail::Lifeline* line) : target(target), lifeline(target ? line : nullptr)
    {
        if (lifeline)
            ++lifeline->holders;
    }

    T* target = nullptr;
    detail::Lifeline* lifeline = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
