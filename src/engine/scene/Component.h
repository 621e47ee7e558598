#pragma once

#include "engine/base/Event.h"
#include "engine/base/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

class Collider;
struct Contact;

/// Behaviour attached to an object. A subclass has a COMPONENT line in its class and a REFLECT line in its source file:
///
///     class GiftPopup : public Component {
///         COMPONENT(GiftPopup, Component)
///         ...
///     };
///     REFLECT(GiftPopup, FIELDS(amountText, closeDelay), OPTIONAL(icon), HANDLERS(OnPressedClaim))
///
/// A copy of an object carries the reflected fields and nothing else.
class Component : public Trackable {
public:
    using Self = Component;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static const ComponentType& StaticReflection();
    virtual const ComponentType& Reflection() const { return StaticReflection(); }

    /// Not yet set in a constructor.
    Object* GetObject() const { return object; }
    /// Shows or hides the whole object.
    void SetActive(bool active) { object->SetActive(active); }
    Vec3 Position() const { return object->Position(); }

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no start, step or frame hooks; its routines go on.
    void SetEnabled(bool value);
    /// Between its enable and disable hooks.
    bool IsActiveAndEnabled() const { return running; }
    bool HasWoken() const { return woken; }

    template <class T>
    Ref<T> GetComponent() const
    {
        return object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Hidden hidden = Hidden::Skip) const
    {
        return object->GetComponentInChildren<T>(hidden);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Hidden hidden = Hidden::Skip) const
    {
        return object->GetComponentsInChildren<T>(hidden);
    }
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return object->GetComponentInParent<T>();
    }

    /// Runs at once up to its first wait, and ends when the object is hidden. On a hidden object it does not run.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineGeneration; }

    /// Delayed calls, in game time. Unlike routines they go on while the object is hidden.
    RoutineHandle CallAfter(float delay, Action action);
    RoutineHandle CallRepeatedly(float delay, float interval, Action action);
    void CancelCalls() { ++callGeneration; }

    /// Logs an exception caught from this component, with its type and its object's path.
    void Report(std::string_view during, const std::exception& error) const;

private:
    friend class Object;
    friend class Cloner;
    friend class Destroyer;
    friend class Hooks;

    // The hooks. They are private because nothing is gained by calling these from an override, and the three periodic
    // ones take a component that does not override them off their list.

    /// Once, when the object is first active in the hierarchy, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame hook.
    virtual void OnStart() {}
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    Object* object = nullptr;
    unsigned routineGeneration = 0;
    unsigned callGeneration = 0;
    /// One bit for each periodic hook.
    std::uint8_t wantedHooks = 0xFF;
    std::uint8_t listedHooks = 0;
    bool enabled = true;
    bool woken = false;
    bool waking = false;
    bool running = false;
    bool started = false;
    bool dying = false;
};

/// A method that markup may name, with no argument or one that has a text form.
struct Handler {
    std::string_view name;
    bool (*accepts)(std::string_view argument);
    void (*call)(Component& target, std::string_view argument);
};

struct ComponentType : RecordType {
    const ComponentType* baseType = nullptr;
    std::vector<Handler> handlers;
    /// Lower runs first, for every hook. A subclass inherits it.
    int order = 0;
    /// Null for an abstract class.
    Component* (*create)() = nullptr;
    void* (*recordOf)(Component* component) = nullptr;

    static const ComponentType* Named(std::string_view name);
    static bool Register(std::string_view name, const ComponentType& (*type)());

    bool IsA(const ComponentType& other) const;
    const Handler* FindHandler(std::string_view handlerName) const;
    std::vector<BoundField> FieldsOf(Component& component) const { return Bind(recordOf(&component)); }

    // What REFLECT's arguments expand to.
    struct FieldList {
        bool optional;
        std::vector<Field> fields;
    };
    struct Order {
        int value;
    };
    void Add(const FieldList& list);
    void Add(const std::vector<Handler>& list) { handlers.insert(handlers.end(), list.begin(), list.end()); }
    void Add(Order trait) { order = trait.value; }
};

namespace detail {

template <class T, class... Traits>
ComponentType DescribeComponent(std::string_view name, const Traits&... traits)
{
    using Base = typename T::Base::Self;
    ComponentType type;
    type.name = name;
    type.base = type.baseType = &Base::StaticReflection();
    type.toBase = [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); };
    type.recordOf = [](Component* component) -> void* { return static_cast<T*>(component); };
    type.order = type.baseType->order;
    if constexpr (!std::is_abstract_v<T>)
        type.create = []() -> Component* { return new T(); };
    (type.Add(traits), ...);
    return type;
}

template <class Result, class Owner, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Owner::*)(Argument));

template <class T, auto Method>
Handler DescribeHandler(std::string_view name)
{
    if constexpr (std::is_invocable_v<decltype(Method), T&>) {
        return {name, [](std::string_view) { return true; },
                [](Component& target, std::string_view) { (static_cast<T&>(target).*Method)(); }};
    } else {
        using Form = TextForm<decltype(ArgumentOf(Method))>;
        return {name, [](std::string_view text) { return Form::Parse(text).has_value(); },
                [](Component& target, std::string_view text) {
                    (static_cast<T&>(target).*Method)(Form::Parse(text).value());
                }};
    }
}

} // namespace detail

/// The first line of a component's class. What follows it is private.
#define COMPONENT(Name, BaseName)                                                                                      \
public:                                                                                                                \
    using Self = Name;                                                                                                 \
    using Base = BaseName;                                                                                             \
    static const ComponentType& StaticReflection();                                                                    \
    const ComponentType& Reflection() const override                                                                   \
    {                                                                                                                  \
        return StaticReflection();                                                                                     \
    }                                                                                                                  \
                                                                                                                       \
private:

/// In the component's source file, with any of FIELDS, OPTIONAL, HANDLERS and ORDER. The types that the fields refer to
/// must be complete there.
#define REFLECT(Name, ...)                                                                                             \
    const ComponentType& Name::StaticReflection()                                                                      \
    {                                                                                                                  \
        static const ComponentType componentType = detail::DescribeComponent<Name>(#Name __VA_OPT__(, ) __VA_ARGS__);  \
        return componentType;                                                                                          \
    }                                                                                                                  \
    [[maybe_unused]] static const bool registered##Name = ComponentType::Register(#Name, &Name::StaticReflection);

/// Markup must bind each Ref, Prefab and asset among these.
#define FIELDS(...) (ComponentType::FieldList{false, {FIVELANE_EACH(FIVELANE_FIELD, __VA_ARGS__)}})
/// Fields that markup may leave unbound.
#define OPTIONAL(...) (ComponentType::FieldList{true, {FIVELANE_EACH(FIVELANE_FIELD, __VA_ARGS__)}})
#define FIVELANE_HANDLER(method) detail::DescribeHandler<Self, &Self::method>(#method)
#define HANDLERS(...) (std::vector<::Handler>{FIVELANE_EACH(FIVELANE_HANDLER, __VA_ARGS__)})
#define ORDER(value) (ComponentType::Order{value})

namespace detail {

/// The component as a T, or null. For a class with a COMPONENT line of its own this follows the chain of reflected
/// bases, each of which the compiler holds to be a real base, so it answers as dynamic_cast does; that one compares
/// type names along the whole hierarchy, which made a walk through a car's parts cost as much as its physics step.
template <class T>
concept Reflected = std::same_as<typename T::Self, T>;

template <class T>
T* ComponentAs(Component* component)
{
    if constexpr (Reflected<T>)
        return component->Reflection().IsA(T::StaticReflection()) ? static_cast<T*>(component) : nullptr;
    else
        return dynamic_cast<T*>(component);
}

} // namespace detail

template <class T>
Ref<T> Object::GetComponent() const
{
    for (const auto& component : components)
        if (T* match = detail::ComponentAs<T>(component.get()))
            return Ref<T>(match, *component);
    return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::GetComponents() const
{
    std::vector<Ref<T>> found;
    for (const auto& component : components)
        if (T* match = detail::ComponentAs<T>(component.get()))
            found.emplace_back(match, *component);
    return found;
}

template <class T>
Ref<T> Object::GetComponentInChildren(Hidden hidden) const
{
    if (Ref<T> own = GetComponent<T>())
        return own;
    for (const auto& child : children)
        if (hidden == Hidden::Include || child->activeSelf)
            if (Ref<T> found = child->GetComponentInChildren<T>(hidden))
                return found;
    return nullptr;
}

template <class T>
void Object::Collect(std::vector<Ref<T>>& found, Hidden hidden) const
{
    // Straight into `found`, without a list of its own for each object walked.
    for (const auto& component : components)
        if (T* match = detail::ComponentAs<T>(component.get()))
            found.emplace_back(match, *component);
    for (const auto& child : children)
        if (hidden == Hidden::Include || child->activeSelf)
            child->Collect(found, hidden);
}

template <class T>
std::vector<Ref<T>> Object::GetComponentsInChildren(Hidden hidden) const
{
    std::vector<Ref<T>> found;
    Collect(found, hidden);
    return found;
}

template <class T>
Ref<T> Object::GetComponentInParent() const
{
    for (const Object* at = this; at; at = at->parent)
        if (Ref<T> found = at->GetComponent<T>())
            return found;
    return nullptr;
}
