#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

/// A markup file from which objects are made.
class Template : public Asset {
public:
    static constexpr std::string_view Extension = ".xml";
    static std::shared_ptr<Template> LoadAsset(const std::string& path);
    ~Template() override;

    /// The objects as authored, built at first use. They never wake: read them, but do not change them. Throws a
    /// MarkupError for a broken file.
    Object& Prototype();

    /// Takes down the prototypes that nobody has asked for since the last call, so that one used now and then, such as
    /// a city's scenery or a boss's popup, is not kept for good; its next use builds it again. They go at the end of
    /// the frame, and then the assets release what they can build again (Assets::Trim). Call it when a stretch of play
    /// ends, such as a race, behind a fade.
    static void ReleaseIdle();
    /// Keeps the prototype for the process: for one that is changed after it is built, or that is pointed into.
    void KeepPrototype() { isKept = true; }

    /// Makes markup and JSON check, as they load, that a Prefab<T> has a T. That builds every template they name, so
    /// only tests ask for it.
    inline static bool checkPrefabsEarly = false;

private:
    template <class T>
    friend class Prefab;

    Ref<Object> prototype;
    bool isBuilding = false;
    bool isAskedFor = false;
    bool isKept = false;
};

/// A template whose root has a T. Two are equal when they are the same file.
template <class T = Object>
class Prefab {
public:
    Prefab() = default;
    Prefab(std::nullptr_t) {}
    Prefab(std::shared_ptr<Template> source) : source(std::move(source)) {}
    /// Empty when there is no such file.
    static Prefab Load(const std::string& path) { return Assets::Load<Template>(path); }

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Prefab&) const = default;
    const std::shared_ptr<Template>& Source() const { return source; }

    /// The authored component, to be read without making an object.
    Ref<T> Original() const
    {
        if constexpr (std::is_same_v<T, Object>)
            return source ? &source->Prototype() : nullptr;
        else
            return source ? source->Prototype().template GetComponent<T>() : nullptr;
    }
    const T* operator->() const { return &*Original(); }

private:
    friend struct ValueTraits<Prefab>;
    bool Fits() const { return !Template::checkPrefabsEarly || source->isBuilding || Original(); }

    std::shared_ptr<Template> source;
};

template <class T>
struct ValueTraits<Prefab<T>> {
    static ValueType Describe()
    {
        return {.kind = ValueType::Kind::Asset,
                .parse =
                    [](void* value, std::string_view path) {
                        auto& prefab = *static_cast<Prefab<T>*>(value);
                        prefab = path.empty() ? nullptr : Prefab<T>::Load(std::string(path));
                        return path.empty() || (prefab && prefab.Fits());
                    },
                .format =
                    [](const void* value) {
                        const auto& prefab = *static_cast<const Prefab<T>*>(value);
                        return prefab ? prefab.Source()->AssetPath() : std::string{};
                    }};
    }
};

/// Where a new object goes. Without a pose it keeps the original's local one; a pose is in world space.
struct Placement {
    Placement() = default;
    Placement(Ref<Object> parent) : parent(std::move(parent)) {}
    Placement(Object* parent) : parent(parent) {}
    Placement(Vec3 position, Quat rotation, Ref<Object> parent = nullptr)
        : parent(std::move(parent)), position(position), rotation(rotation)
    {}

    Ref<Object> parent;
    std::optional<Vec3> position;
    Quat rotation;
};

/// Copies an object with all beneath it; references within it point into the copy. Under an active parent the copy has
/// woken and been enabled when this returns. An empty original throws.
Ref<Object> Instantiate(Ref<Object> original, const Placement& placement = {});

template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement = {})
{
    return Instantiate(Ref<Object>(original->GetObject()), placement)->template GetComponent<T>();
}

/// `Instantiate(popupPrefab, popupParent)` or `Instantiate(coinPrefab, {position, rotation})`.
template <class T>
Ref<T> Instantiate(const Prefab<T>& prefab, const Placement& placement = {})
{
    return Instantiate(prefab.Original(), placement);
}

template <class T = Object>
Ref<T> Instantiate(const std::string& path, const Placement& placement = {})
{
    const auto prefab = Prefab<T>::Load(path);
    if (!prefab)
        throw std::runtime_error("there is no template " + path);
    return Instantiate(prefab, placement);
}
