#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;
struct ComponentType;

enum class Hidden { Skip, Include };

/// A node of a scene: a name, a pose, children and components. Its parent owns it; everything else holds a Ref.
class Object final : public Trackable {
public:
    /// An empty, active object, at the root of the active scene when there is no parent.
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    /// The names from the root down, for messages.
    std::string Path() const;

    /// The object's own switch, whatever its parents' say.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Wake, enable and disable hooks run before it returns. Hiding ends the routines of everything hidden.
    void SetActive(bool active);

    /// Empty for a root.
    Ref<Object> Parent() const { return ParentOrNull(); }
    Object* ParentOrNull() const { return parent && !parent->isHolder ? parent : nullptr; }
    Ref<Object> Root();
    /// The object becomes the last child; no parent makes it a root of its scene.
    void SetParent(Ref<Object> newParent, bool keepWorldPose = true);
    /// True for the object itself too.
    bool IsInside(const Object& ancestor) const;
    int ChildCount() const { return int(children.size()); }
    /// Throws for a bad index.
    Ref<Object> Child(int index) const { return children.at(size_t(index)).get(); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// A child by name, or "Child/Grandchild"; hidden ones too.
    Ref<Object> Find(std::string_view path) const;
    /// The first of that name at any depth.
    Ref<Object> FindDescendant(std::string_view descendantName) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return Math::EulerAngles(localRotation); }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3{uniform}); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Math::Euler(degrees)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Math::Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4{local, 1}; }
    /// An axis scaled to 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }
    void LookAt(Vec3 point, Vec3 up = Axis::Up) { SetRotation(Math::LookRotation(point - Position(), up)); }
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Math::Euler(degrees))); }

    /// On an active object the component wakes and is enabled before this returns.
    template <class T>
    Ref<T> AddComponent()
    {
        static_assert(std::is_same_v<typename T::Self, T>, "the class lacks its COMPONENT line");
        return static_cast<T*>(&AddComponent(T::StaticReflection()));
    }
    Component& AddComponent(const ComponentType& type);

    /// T may be a base class or an interface. Empty when there is none.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    /// The object itself is searched first, even when it is hidden.
    template <class T>
    Ref<T> GetComponentInChildren(Hidden hidden = Hidden::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Hidden hidden = Hidden::Skip) const;
    /// The object itself, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const;

    // For the engine's systems, which walk many objects a frame and call no game code while they do.
    const std::vector<std::unique_ptr<Object>>& ChildList() const { return children; }
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components; }
    /// Changes whenever the world pose may have.
    unsigned PoseVersion() const { return World().version; }
    /// Changes whenever any object is added, removed, moved among others, shown or hidden, or gains or loses a
    /// component.
    static unsigned HierarchyVersion() { return hierarchyVersion; }
    static int LiveCount() { return liveCount; }

private:
    friend class Cloner;
    friend class Destroyer;
    friend class Scenes;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale{1};
        unsigned version = 0;
    };

    explicit Object(std::string name);

    const WorldPose& World() const
    {
        if (poseIsStale)
            RefreshWorld();
        return world;
    }
    void RefreshWorld() const;
    void MarkPoseStale();

    Object& Holder();
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    Component& AttachAsleep(const ComponentType& type);
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& changed);

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Hidden hidden) const;

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    /// The unseen parent of a scene's roots or of the templates.
    bool isHolder = false;
    bool isDying = false;
    mutable bool poseIsStale = true;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPose world;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;

    inline static unsigned hierarchyVersion = 0;
    inline static int liveCount = 0;
};

/// At the end of the frame, or of the frame in which `delay` seconds of game time have passed. Disable hooks run first,
/// then destroy hooks. An empty handle, or a second call, is harmless. A component goes without its object.
void Destroy(Ref<Object> object, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);
void DestroyNow(Ref<Object> object);
void DestroyNow(Ref<Component> component);

// The templates above are defined there, where a Component is known.
#include "engine/scene/Component.h"
