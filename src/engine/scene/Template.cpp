/*
 * Builds the objects of a markup file once, as a prototype, and makes working objects by copying
 * such trees. Cloner copies a tree while noting which copy belongs to which original, then turns
 * the links within it to the copies, and wakes the result last. Template lists itself in Built
 * when its prototype is made; ReleaseIdle goes through that list, destroys idle prototypes and
 * requests one trim of the assets.
 */
#include "engine/scene/Template.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Markup.h"
#include "engine/scene/ParentWatcher.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <unordered_map>

namespace {

/// Those whose prototype is built.
std::vector<Template*>& Built()
{
    static auto* built = new std::vector<Template*>;
    return *built;
}

bool isTrimDue = false;

/// After the frame's destruction, so that the prototypes and whatever else was let go that frame are gone.
void TrimAssets()
{
    if (std::exchange(isTrimDue, false))
        Assets::Trim();
}

const FrameSystem trimSystem{Phase::Commit, &TrimAssets, 1};

} // namespace

class Cloner {
public:
    Ref<Object> Clone(const Object& original, const Placement& placement)
    {
        Object& home = placement.parent ? *placement.parent : Scenes::ActiveHolder();
        // The tree is copied in full before it joins its parent, so an object can be copied under
        // itself without the walk meeting the copy.
        Object& copy = home.Adopt(CopyTree(original));
        // Links wait until the whole tree exists, since one may point to an object that is copied
        // later.
        for (const BoundField& field : copiedFields)
            Remap(field.Type(), field.value);
        if (parentWatcher)
            parentWatcher(copy);
        if (placement.position)
            copy.SetPose(*placement.position, placement.rotation);
        // Waking comes last, so hooks see the links and the pose in place.
        copy.RefreshActivity();
        return &copy;
    }

private:
    std::unique_ptr<Object> CopyTree(const Object& original)
    {
        std::unique_ptr<Object> copy(new Object(original.name));
        copy->tag = original.tag;
        copy->layer = original.layer;
        copy->activeSelf = original.activeSelf;
        copy->localPosition = original.localPosition;
        copy->localRotation = original.localRotation;
        copy->localScale = original.localScale;
        copies[&original] = copy.get();
        for (const auto& component : original.components)
            CopyComponent(*component, *copy);
        for (const auto& child : original.children)
            copy->Adopt(CopyTree(*child));
        return copy;
    }

    void CopyComponent(Component& original, Object& home)
    {
        const ComponentType& type = original.Reflection();
        Component& copy = home.AttachAsleep(type);
        copies[&original] = &copy;
        // Both bound into lists that the whole copy shares, since a template has many components.
        originalFields.clear();
        type.BindInto(type.recordOf(&original), originalFields);
        // Both lists hold a component's fields in the same order. If earlier components bound
        // three fields, first is 3, and originalFields[0] is copied into copiedFields[3].
        const size_t first = copiedFields.size();
        type.BindInto(type.recordOf(&copy), copiedFields);
        for (size_t i = 0; i < originalFields.size(); ++i)
            copiedFields[first + i].Type().copy(copiedFields[first + i].value, originalFields[i].value);
    }

    void Remap(const ValueType& type, void* value) const
    {
        // A link to something outside the tree is not in the table and keeps its target.
        if (type.kind == ValueType::Kind::Link) {
            if (const auto copy = copies.find(type.target(value)); copy != copies.end())
                type.bind(value, copy->second);
        } else if (type.kind == ValueType::Kind::Record) {
            for (const BoundField& field : type.record().Bind(value))
                Remap(field.Type(), field.value);
        } else if (type.element) {
            for (size_t i = 0; i < type.size(value); ++i)
                Remap(type.element(), type.at(value, i));
        }
    }

    std::unordered_map<const Trackable*, Trackable*> copies;
    std::vector<BoundField> copiedFields;
    std::vector<BoundField> originalFields;
};

std::shared_ptr<Template> Template::LoadAsset(const std::string& path)
{
    return Resources::Locate(path + ".xml") ? std::make_shared<Template>() : nullptr;
}

Template::~Template()
{
    // The list holds bare pointers, which ReleaseIdle follows.
    std::erase(Built(), this);
}

Object& Template::Prototype()
{
    isAskedFor = true;
    if (!prototype) {
        // Prefab::Fits accepts a template that is being built, so templates that name each other
        // do not build without end when prefabs are checked early.
        isBuilding = true;
        try {
            prototype = Markup::BuildObject(AssetPath(), Scenes::TemplateHolder());
        } catch (...) {
            isBuilding = false;
            throw;
        }
        isBuilding = false;
        if (std::ranges::find(Built(), this) == Built().end())
            Built().push_back(this);
    }
    return *prototype;
}

void Template::ReleaseIdle()
{
    std::erase_if(Built(), [](Template* source) {
        // The mark is cleared here even for a kept prototype. One that was asked for once survives
        // the first call and goes at the second, unless it was asked for in between.
        if (std::exchange(source->isAskedFor, false) || source->isKept)
            return false;
        Destroy(std::exchange(source->prototype, nullptr));
        return true;
    });
    isTrimDue = true;
}

Ref<Object> Instantiate(Ref<Object> original, const Placement& placement)
{
    return Cloner().Clone(*original, placement);
}
