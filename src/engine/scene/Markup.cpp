/*
 * Builds objects and components from XML files. A Builder walks the elements, and each file it
 * enters gets a Scope with that file's parameters, ids, root and slot, so a file used inside
 * another keeps its names apart. Attributes are consumed as they are understood: arguments of a
 * used file, then id and slot, component fields and object attributes; one left over is an error.
 * Field values go to the Binder, whose Finish is called once the whole tree stands.
 */
#include "engine/scene/Markup.h"

#include "engine/base/Lists.h"
#include "engine/scene/Layers.h"
#include "engine/scene/MarkupBinder.h"

#include <algorithm>
#include <deque>

namespace Markup {
namespace {

constexpr int MaxUseDepth = 24;

using ApplyAttribute = bool (*)(Object&, std::string_view);

template <class T, void (Object::*Setter)(T)>
bool ApplyParsed(Object& object, std::string_view text)
{
    const auto value = TextForm<T>::Parse(text);
    if (value)
        (object.*Setter)(*value);
    return value.has_value();
}

bool ApplyLayer(Object& object, std::string_view text)
{
    const auto layer = Layers::Find(text);
    if (layer)
        object.SetLayer(*layer);
    return layer.has_value();
}

// Created on the first call, so that a static ObjectAttribute elsewhere can register early. Fill
// applies the entries in list order, not in the order of the markup.
auto& ObjectAttributes()
{
    static std::vector<std::pair<std::string_view, ApplyAttribute>> attributes{
        {"name", &ApplyParsed<std::string, &Object::SetName>},
        {"tag", &ApplyParsed<std::string, &Object::SetTag>},
        {"layer", &ApplyLayer},
        {"active", &ApplyParsed<bool, &Object::SetActive>},
        {"position", &ApplyParsed<Vec3, &Object::SetLocalPosition>},
        {"rotation", &ApplyParsed<Vec3, &Object::SetLocalEulerAngles>},
        {"scale", &ApplyParsed<Vec3, &Object::SetLocalScale>}};
    return attributes;
}

// Removes what it returns, so that the attributes left at the end are those that nothing
// understood.
std::optional<Attribute> Take(std::vector<Attribute>& attributes, std::string_view name)
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return std::nullopt;
    Attribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

bool DeclaresField(const RecordType& type, std::string_view name)
{
    // Only the part before the first dot counts: "size.x" looks for "size", and a name without a
    // dot is kept whole.
    name = name.substr(0, name.find('.'));
    return Lists::Contains(type.fields, name, &Field::name) || (type.base && DeclaresField(*type.base, name));
}

const ComponentType& TypeNamedBy(const XmlElement& element)
{
    const ComponentType* type = ComponentType::Named(element.tag);
    if (!type || !type->create)
        element.Fail(fmt::format("unknown element <{}>", element.tag));
    return *type;
}

class Builder {
public:
    Object& BuildRoot(const XmlElement& root, const std::string& path, Object& parent)
    {
        // The outermost file gets no arguments, so its parameters take their defaults.
        std::vector<Attribute> noArguments;
        Object& object = *BuildFile(root, path, noArguments, parent).root;
        binder.Finish();
        return object;
    }

    void BuildScene(const XmlElement& root, Object& holder)
    {
        if (root.tag != "Scene" || !root.attributes.empty())
            root.Fail("a scene starts with a bare <Scene>");
        Scope& scope = scopes.emplace_back();
        // With the root set beforehand, BuildElement takes no child for the root of the file.
        scope.root = &holder;
        for (const XmlElement& child : root.children)
            BuildElement(child, scope, holder);
        binder.Finish();
    }

private:
    /// Takes the file's parameters out of `arguments`.
    const Scope& BuildFile(const XmlElement& root, const std::string& path, std::vector<Attribute>& arguments,
                           Object& parent)
    {
        if (++useDepth > MaxUseDepth)
            root.Fail("the file uses itself");
        Scope& scope = scopes.emplace_back();
        for (const XmlElement& child : root.children) {
            if (child.tag != "Param")
                continue;
            const std::string* name = child.Find("name");
            const std::string* fallback = child.Find("default");
            if (!name || child.attributes.size() != (fallback ? 2 : 1))
                child.Fail("<Param> takes a name and, optionally, a default");
            const Attribute unset{*name, fallback ? *fallback : "", &child, &scope};
            // An argument from the using element wins over the default. Taking it out keeps it
            // from being read later as a field or an object attribute.
            scope.parameters.emplace(*name, Take(arguments, *name).value_or(unset));
        }
        // "ui/Button" passes "Button"; without a slash, npos plus one wraps to 0 and the whole
        // path is kept.
        BuildElement(root, scope, parent, path.substr(path.rfind('/') + 1));
        --useDepth;
        return scope;
    }

    void BuildElement(const XmlElement& element, Scope& scope, Object& parent, const std::string& fileName = {})
    {
        auto attributes = scope.Resolve(element);
        const Scope* used = nullptr;
        bool hasName = false;
        if (const auto use = Take(attributes, "use")) {
            const XmlElement* file = ReadXmlFile(use->value + ".xml");
            if (!file)
                use->Fail("no such template");
            hasName = file->Find("name") != nullptr;
            used = &BuildFile(*file, use->value, attributes, parent);
        }
        // The using element stands for the root of the used file, so no second object is made. Its
        // child objects go into that file's slot, while its components and attributes go to the
        // root.
        Object& object = used ? *used->root : *Object::Create(element.tag, &parent);
        Object& content = used && used->slot ? *used->slot : object;

        if (const auto id = Take(attributes, "id")) {
            if (!scope.ids.emplace(id->value, Scope::Named{&object, used}).second)
                id->Fail("the id is used twice");
            if (!hasName)
                object.SetName(id->value);
        }
        // The first element built in a scope is the file's root. This must be set before Fill
        // builds the children, or a child would claim the place. A name attribute is applied later
        // and so overrides the file name.
        if (!scope.root) {
            scope.root = &object;
            scope.inherited = used;
            scope.slot = &content;
            object.SetName(fileName);
        }
        if (Take(attributes, "slot"))
            scope.slot = &content;

        Component* component = element.tag == "Object" ? nullptr : &Attach(element, scope, object, attributes);
        Fill(element, scope, object, content, component, std::move(attributes), used);
    }

    /// Takes the component's fields out of `attributes`. A component that came with a used file is changed, not
    /// doubled.
    Component& Attach(const XmlElement& element, const Scope& scope, Object& object, std::vector<Attribute>& attributes)
    {
        const ComponentType& type = TypeNamedBy(element);
        Component* component = nullptr;
        // A component with another scope as author came with a used file; one with no author was
        // added without an element. Both are changed in place. Two elements of one type on an
        // object in the same file give two components, since the first already has this scope as
        // its author.
        for (const auto& existing : object.ComponentList())
            if (!component && &existing->Reflection() == &type && authors[existing.get()] != &scope)
                component = existing.get();
        if (!component) {
            component = &object.AddComponent(type);
            authors[component] = &scope;
            binder.Track(*component, element);
        }
        // The predicate also does the binding: each field is handed over just before it is erased.
        std::erase_if(attributes, [&](const Attribute& attribute) {
            const bool isField = DeclaresField(type, attribute.name);
            if (isField)
                binder.Set(*component, attribute);
            return isField;
        });
        return *component;
    }

    void Fill(const XmlElement& element, Scope& scope, Object& object, Object& content, Component* component,
              std::vector<Attribute> attributes, const Scope* used)
    {
        // A component field of the same name was already taken by Attach, and so hides the
        // object's attribute.
        for (const auto& [name, apply] : ObjectAttributes())
            if (const auto attribute = Take(attributes, name); attribute && !apply(object, attribute->value))
                attribute->Fail("bad value");
        if (!attributes.empty())
            attributes.front().Fail(fmt::format("<{}> has no such attribute", element.tag));

        for (const XmlElement& child : element.children) {
            // BuildFile has already read the parameters under a file's root.
            if ((child.tag == "Param" && &object == scope.root) || !scope.Includes(child))
                continue;
            // Fields are tested first because their tags need not name a component type, and
            // IsObject fails on such a tag.
            if (component && DeclaresField(component->Reflection(), child.tag))
                binder.Set(*component, child, scope);
            else if (child.tag == "With")
                ChangePart(child, scope, used);
            else if (IsObject(child, scope))
                BuildElement(child, scope, content);
            else
                AddTo(object, child, scope);
        }
    }

    void AddTo(Object& object, const XmlElement& element, Scope& scope)
    {
        auto attributes = scope.Resolve(element);
        Component& component = Attach(element, scope, object, attributes);
        Fill(element, scope, object, object, &component, std::move(attributes), nullptr);
    }

    void ChangePart(const XmlElement& element, Scope& scope, const Scope* used)
    {
        auto attributes = scope.Resolve(element);
        const auto part = Take(attributes, "part");
        const Scope::Named* named = used && part ? used->Find(part->value) : nullptr;
        if (!named)
            element.Fail("<With> needs part=\"id\" of the file that its parent uses");
        // Passing on the part's inner scope lets a nested With reach into the file that the part
        // itself uses.
        Fill(element, scope, *named->object, *named->object, nullptr, std::move(attributes), named->inner);
    }

    /// A component's element stands for an object of its own when it says anything that only an object can.
    static bool IsObject(const XmlElement& element, const Scope& scope)
    {
        if (element.tag == "Object")
            return true;
        const ComponentType& type = TypeNamedBy(element);
        const auto isField = [&](std::string_view name) { return DeclaresField(type, name); };
        // An element with nothing but fields becomes a component of the parent's object. Adding an
        // id or a position makes it a child object, unless the type declares a field of that name.
        return !std::ranges::all_of(scope.Resolve(element), isField, &Attribute::name) ||
               !std::ranges::all_of(element.children, isField, &XmlElement::tag);
    }

    Binder binder;
    // A deque, because growing it at the end leaves references and pointers to earlier scopes
    // valid.
    std::deque<Scope> scopes;
    std::map<const Component*, const Scope*> authors;
    int useDepth = 0;
};

const XmlElement& ReadRoot(const std::string& path)
{
    const XmlElement* root = ReadXmlFile(path + ".xml");
    if (!root)
        throw MarkupError(path + ".xml: no such file");
    return *root;
}

} // namespace

Ref<Object> BuildObject(const std::string& path, Object& parent)
{
    return &Builder().BuildRoot(ReadRoot(path), path, parent);
}

void BuildScene(const std::string& path, Object& holder)
{
    Builder().BuildScene(ReadRoot(path), holder);
}

ObjectAttribute::ObjectAttribute(std::string_view name, bool (*apply)(Object&, std::string_view))
{
    // Only a view of the name is kept, so its characters must live as long as the list, as a
    // literal's do.
    ObjectAttributes().emplace_back(name, apply);
}

} // namespace Markup
