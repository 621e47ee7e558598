/*
 * Keeps the tree of objects, its activity flags and its lazily computed world poses. Changes to
 * the tree go through Adopt and Detach, which hand over ownership and bump the hierarchy version.
 * RefreshActivity then spreads the flags downwards and settles the affected components. Local
 * setters only mark poses stale; World recomputes them on the next read, ancestors first.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Hooks.h"
#include "engine/scene/ParentWatcher.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <stdexcept>

namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

} // namespace

Object::Object(std::string name) : name(std::move(name))
{
    ++liveCount;
}

Object::~Object()
{
    --liveCount;
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent)
{
    Object& home = parent ? *parent : Scenes::ActiveHolder();
    Object& object = home.Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
    // The new object is switched on and has no components, so copying the flag is enough and no
    // hook has to run.
    object.activeInHierarchy = home.activeInHierarchy;
    return &object;
}

std::string Object::Path() const
{
    return ParentOrNull() ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool active)
{
    if (std::exchange(activeSelf, active) != active)
        RefreshActivity();
}

// Every flag is set before any hook runs, so a hook sees the hierarchy as it will be and may change it again.
void Object::RefreshActivity()
{
    std::vector<Ref<Component>> changed;
    SpreadActivity(changed);
    ++hierarchyVersion;
    // A stable sort keeps parents ahead of their children among components of equal order.
    std::ranges::stable_sort(changed, {}, [](const Ref<Component>& c) { return c->Reflection().order; });
    // A hook may destroy a component further down the list, so each Ref is tested just before use.
    for (const Ref<Component>& component : changed)
        if (component)
            Hooks::Settle(*component);
}

void Object::SpreadActivity(std::vector<Ref<Component>>& changed)
{
    const bool active = activeSelf && !isDying && (!parent || parent->activeInHierarchy);
    // Descendants depend on this flag alone from above, so if it stays the same the whole branch
    // can be skipped. Switching an object under a hidden parent therefore runs no hooks.
    if (std::exchange(activeInHierarchy, active) == active)
        return;
    for (const auto& component : components) {
        if (!active)
            component->StopAllRoutines();
        changed.emplace_back(component.get());
    }
    for (const auto& child : children)
        child->SpreadActivity(changed);
}

Ref<Object> Object::Root()
{
    return ParentOrNull() ? parent->Root() : this;
}

Object& Object::Holder()
{
    return parent ? parent->Holder() : *this;
}

Object& Object::Adopt(std::unique_ptr<Object> child)
{
    ++hierarchyVersion;
    child->parent = this;
    // A child with a fresh pose may arrive under a stale parent; marking it keeps the rule that
    // MarkPoseStale relies on.
    child->MarkPoseStale();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach()
{
    ++hierarchyVersion;
    // The place is found before the pointer is moved out, since the search compares pointers. The
    // object must have a parent, and the caller then owns it.
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Object::SetParent(Ref<Object> newParent, bool keepWorldPose)
{
    Object& home = newParent ? *newParent : Holder();
    // An object already under this parent keeps its place among the siblings. A holder, having no
    // parent, cannot be moved.
    if (&home == parent || isDying || !parent)
        return;
    if (home.IsInside(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");

    // Copied while the old ancestors still apply, because the move makes the pose stale.
    const WorldPose before = World();
    home.Adopt(Detach());
    if (parentWatcher)
        parentWatcher(*this);
    if (keepWorldPose) {
        SetPose(before.matrix[3], before.rotation);
        // World scale is a product, so the new parent's share is divided out: 2 under a parent of
        // scale 4 becomes 0.5.
        SetLocalScale(DivideOrZero(before.scale, home.WorldScale()));
    }
    RefreshActivity();
}

bool Object::IsInside(const Object& ancestor) const
{
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::vector<Ref<Object>> Object::Children() const
{
    std::vector<Ref<Object>> copy;
    for (const auto& child : children)
        copy.emplace_back(child.get());
    return copy;
}

Ref<Object> Object::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    // Only the first child of that name is followed; a later namesake is not searched for the rest
    // of the path.
    for (const auto& child : children)
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    return nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view descendantName) const
{
    // Depth first: a match deep under the first child comes before a direct child further on.
    for (const auto& child : children)
        if (Ref<Object> found = child->name == descendantName ? child.get() : child->FindDescendant(descendantName))
            return found;
    return nullptr;
}

int Object::SiblingIndex() const
{
    if (!parent)
        return 0;
    return int(std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get) - parent->children.begin());
}

void Object::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to)
        return;
    ++hierarchyVersion;
    // Either rotation shifts the siblings between the two places by one. In A B C D, moving A to 2
    // gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void Object::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Object::SetLocalPosition(Vec3 value)
{
    if (std::exchange(localPosition, value) != value)
        MarkPoseStale();
}

void Object::SetLocalRotation(Quat value)
{
    if (std::exchange(localRotation, value) != value)
        MarkPoseStale();
}

void Object::SetLocalScale(Vec3 value)
{
    if (std::exchange(localScale, value) != value)
        MarkPoseStale();
}

void Object::SetPosition(Vec3 value)
{
    SetLocalPosition(ParentOrNull() ? parent->InverseTransformPoint(value) : value);
}

void Object::SetRotation(Quat value)
{
    // For unit quaternions the conjugate is the inverse, so this takes the parent's rotation off
    // the left.
    SetLocalRotation(ParentOrNull() ? glm::normalize(glm::conjugate(parent->Rotation()) * value) : value);
}

void Object::SetPose(Vec3 position, Quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Object::InverseTransformPoint(Vec3 point) const
{
    const Vec3 inParent = ParentOrNull() ? parent->InverseTransformPoint(point) : point;
    // Undoes position, rotation and scale in that order, the reverse of how the matrix applies
    // them. Unrotated at x = 1 with scale 2, a point at x = 5 gives (5 - 1) / 2 = 2.
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Object::RefreshWorld() const
{
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    world.matrix = {Vec4{axes[0] * localScale.x, 0}, Vec4{axes[1] * localScale.y, 0}, Vec4{axes[2] * localScale.z, 0},
                    Vec4{localPosition, 1}};
    world.rotation = localRotation;
    world.scale = localScale;
    if (ParentOrNull()) {
        // Reading the parent's pose refreshes it first if it is stale, so a fresh object never has
        // a stale parent other than the holder.
        const WorldPose& above = parent->World();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * localRotation;
        world.scale *= above.scale;
    }
    ++world.version;
    poseIsStale = false;
}

// The descendants of a stale object are stale already.
void Object::MarkPoseStale()
{
    if (!std::exchange(poseIsStale, true))
        for (const auto& child : children)
            child->MarkPoseStale();
}

Component& Object::AttachAsleep(const ComponentType& type)
{
    if (!type.create)
        throw std::logic_error(fmt::format("{} is abstract", type.name));
    ++hierarchyVersion;
    Component& component = *components.emplace_back(type.create());
    // The owner is set before AddComponent settles the component, so its hooks can already reach
    // their object.
    component.object = this;
    return component;
}

Component& Object::AddComponent(const ComponentType& type)
{
    Component& component = AttachAsleep(type);
    Hooks::Settle(component);
    return component;
}
