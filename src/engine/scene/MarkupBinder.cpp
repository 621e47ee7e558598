/*
 * Writes attribute text and XML elements into component fields through reflection. Set queues
 * closures; Finish runs them in order, then looks for references still empty. A closure finds its
 * field with Descend and passes it to WriteText or WriteElement, which branch on the kind of type
 * and call themselves for list items and nested elements. Ids are looked up only while Finish
 * runs, so the scopes must be complete by then, and the queued components, elements and scopes
 * must still be alive.
 */
#include "engine/scene/MarkupBinder.h"

#include "engine/base/Text.h"
#include "engine/scene/Calls.h"

namespace Markup {
namespace {

using Kind = ValueType::Kind;

// An untyped address with the type that can read and write it. It owns nothing, and a null type
// means that no field was found.
struct Slot {
    const ValueType* type = nullptr;
    void* value = nullptr;

    /// What a nullable value holds, made if need be.
    Slot Content() const
    {
        if (type->kind != Kind::Nullable)
            return *this;
        // A nullable is used like a list: size 0 means empty, and a reset to 1 makes the content
        // that Element(0) points at.
        if (type->size(value) == 0)
            type->reset(value, 1);
        return Element(0);
    }

    Slot Element(size_t index) const { return {&type->element(), type->at(value, index)}; }
};

/// Follows "CarConfig.MaxRPM" down from a record. The slot has no type when there is no such field.
Slot Descend(const RecordType& record, void* value, std::string_view path)
{
    const size_t dot = path.find('.');
    const BoundField field = record.Find(value, path.substr(0, dot));
    if (!field)
        return {};
    const Slot slot{&field.Type(), field.value};
    if (dot == path.npos)
        return slot;
    // Passing through an empty nullable fills it, so naming one inner field is enough to create
    // the record around it. The last field of a path has already been returned, unopened.
    const Slot inner = slot.Content();
    return inner.type->kind == Kind::Record ? Descend(inner.type->record(), inner.value, path.substr(dot + 1)) : Slot{};
}

Object& FindById(std::string_view reference, const Attribute& attribute)
{
    const Scope::Named* named = reference.starts_with('#') ? attribute.scope->Find(reference.substr(1)) : nullptr;
    if (!named)
        attribute.Fail(fmt::format("\"{}\" is not the #id of an object", reference));
    return *named->object;
}

void WriteLink(Slot slot, std::string_view text, const Attribute& attribute, Object& owner)
{
    Object& target = text == "self" ? owner : FindById(text, attribute);
    if (slot.type->bind(slot.value, &target))
        return;
    // The object itself did not fit, so its components are tried in list order and the first that
    // bind accepts is linked.
    for (const auto& component : target.ComponentList())
        if (slot.type->bind(slot.value, component.get()))
            return;
    attribute.Fail(fmt::format("{} has no component of the field's type", text));
}

// Finds the target of a call that gives no id. The nearest object with the component wins, from
// the owner upwards, even if the file holds several.
Object& FindListener(const std::string& typeName, const Attribute& attribute, Object& owner)
{
    for (Object* above = &owner; above; above = above->ParentOrNull())
        if (FindComponentNamed(*above, typeName))
            return *above;

    std::vector<Object*> candidates;
    const ComponentType* type = ComponentType::Named(typeName);
    for (const auto& component : attribute.scope->root->GetComponentsInChildren<Component>(Hidden::Include))
        if (type && component->Reflection().IsA(*type))
            candidates.push_back(component->GetObject());
    // Components are counted, not objects, so two on one object are refused as well. An unknown
    // type name leaves the count at 0.
    if (candidates.size() != 1)
        attribute.Fail(fmt::format("the file has {} components of type {}", candidates.size(), typeName));
    return *candidates.front();
}

Calls::Call ReadCall(std::string_view text, const Attribute& attribute, Object& owner)
{
    Calls::Call call;
    // The argument comes off before the split at dots, so it may contain dots. In "Door.Open(0.5)"
    // the bracket is at 9 and the size is 14, which leaves 14 - 9 - 2 = 3 characters. Empty
    // brackets give an empty argument, not a missing one.
    if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        call.argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    const auto parts = Text::Split(text, '.');
    if (parts.size() != 2 && parts.size() != 3)
        attribute.Fail("expected Type.Method or #id.Type.Method");
    call.method = parts.back();
    call.type = parts[parts.size() - 2];

    if (call.type == "Object") {
        call.target = parts.size() == 3 ? &FindById(parts[0], attribute) : &owner;
        if (call.method != "SetActive" || (call.argument && !TextForm<bool>::Parse(*call.argument)))
            attribute.Fail("an object's only handler is SetActive(true|false)");
        return call;
    }

    call.target = parts.size() == 3 ? &FindById(parts[0], attribute) : &FindListener(call.type, attribute, owner);
    // An object named by id may lack the component; that ends in the same failure as an unknown
    // method.
    const Component* component = FindComponentNamed(*call.target, call.type);
    const Handler* handler = component ? component->Reflection().FindHandler(call.method) : nullptr;
    if (!handler)
        attribute.Fail(fmt::format("{} has no handler {}.{}", call.target->Name(), call.type, call.method));
    if (call.argument && !handler->accepts(*call.argument))
        attribute.Fail("the handler cannot take that argument");
    return call;
}

/// Commas part the items of a list; so does white space, unless an item could hold it.
std::vector<std::string> SplitList(const std::string& text, Kind itemKind)
{
    // Numbers written "1, 2 3" give three items, while the texts "red car, bus" give "red car" and
    // "bus".
    if (itemKind != Kind::Text)
        return Text::Words(Text::Replace(text, ",", " "));
    std::vector<std::string> items;
    if (!text.empty())
        for (const std::string& item : Text::Split(text, ','))
            items.emplace_back(Text::Trim(item));
    return items;
}

void WriteText(Slot slot, const std::string& text, const Attribute& attribute, Object& owner)
{
    slot = slot.Content();
    // Calls is recognised by the address of its type, before the tests by kind. Semicolons are
    // split first, so an argument cannot contain one. Blank pieces, as after a trailing semicolon,
    // are skipped, and empty text clears the list.
    if (slot.type == &TypeOf<Calls>()) {
        auto& list = static_cast<Calls*>(slot.value)->list;
        list.clear();
        for (const std::string& call : Text::Split(text, ';'))
            if (!Text::Trim(call).empty())
                list.push_back(ReadCall(Text::Trim(call), attribute, owner));
    } else if (slot.type->kind == Kind::Link) {
        WriteLink(slot, text, attribute, owner);
    } else if (slot.type->kind == Kind::List) {
        const auto items = SplitList(text, slot.type->element().kind);
        // The list gets its final size before any element's address is taken, and the new items
        // replace the old ones.
        slot.type->reset(slot.value, items.size());
        for (size_t i = 0; i < items.size(); ++i)
            WriteText(slot.Element(i), items[i], attribute, owner);
    } else if (slot.type->kind == Kind::Record) {
        attribute.Fail("a record is written as an element, or field by field");
    } else if (!slot.type->parse(slot.value, text)) {
        attribute.Fail(slot.type->kind == Kind::Asset ? "no such asset of the field's type: " + text : "bad value");
    }
}

void WriteAttribute(const RecordType& record, void* value, const Attribute& attribute, Object& owner)
{
    const Slot slot = Descend(record, value, attribute.name);
    if (!slot.type)
        attribute.Fail(fmt::format("{} has no such field", record.name));
    WriteText(slot, attribute.value, attribute, owner);
}

void WriteElement(Slot slot, const XmlElement& element, const Scope& scope, Object& owner)
{
    slot = slot.Content();
    const auto attributes = scope.Resolve(element);
    std::vector<const XmlElement*> children;
    for (const XmlElement& child : element.children)
        if (scope.Includes(child))
            children.push_back(&child);

    if (slot.type->kind == Kind::Record) {
        const RecordType& record = slot.type->record();
        // Attributes go first, so a child element that names the same field is written over them.
        // Fields named by neither keep their values.
        for (const Attribute& attribute : attributes)
            WriteAttribute(record, slot.value, attribute, owner);
        for (const XmlElement* child : children) {
            const Slot member = Descend(record, slot.value, child->tag);
            if (!member.type)
                child->Fail(fmt::format("{} has no field {}", record.name, child->tag));
            WriteElement(member, *child, scope, owner);
        }
    } else if (attributes.size() == 1 && attributes[0].name == "value" && children.empty()) {
        WriteText(slot, attributes[0].value, attributes[0], owner);
    } else if (slot.type->kind == Kind::List && attributes.empty()) {
        // Children ruled out by "if" or "unless" are already gone, so they leave no gaps. With no
        // children left the list becomes empty.
        slot.type->reset(slot.value, children.size());
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i]->tag != "Item")
                children[i]->Fail("a list holds only <Item> elements");
            WriteElement(slot.Element(i), *children[i], scope, owner);
        }
    } else {
        element.Fail("expected a \"value\" attribute or <Item> elements");
    }
}

bool IsUnbound(const BoundField& field)
{
    // Only a field that is itself a link or an asset is tested; an empty list, or an empty link
    // inside one, passes.
    const ValueType& type = field.Type();
    return (type.kind == Kind::Link && !type.target(field.value)) ||
           (type.kind == Kind::Asset && type.format(field.value).empty());
}

} // namespace

void Binder::Track(Component& component, const XmlElement& element)
{
    components.emplace_back(&component, &element);
}

void Binder::Set(Component& component, Attribute attribute)
{
    writes.emplace_back([&component, attribute = std::move(attribute)] {
        const ComponentType& type = component.Reflection();
        WriteAttribute(type, type.recordOf(&component), attribute, *component.GetObject());
    });
}

void Binder::Set(Component& component, const XmlElement& element, const Scope& scope)
{
    // The captures refer to the caller's objects, not to this call's parameters, so they outlast
    // the call but not those objects.
    writes.emplace_back([&] {
        const ComponentType& type = component.Reflection();
        const Slot slot = Descend(type, type.recordOf(&component), element.tag);
        if (!slot.type)
            element.Fail(fmt::format("{} has no field {}", type.name, element.tag));
        WriteElement(slot, element, scope, *component.GetObject());
    });
}

void Binder::Finish()
{
    for (const Action& write : writes)
        write();
    // This waits for every write, because a field that is empty now may be filled by a later one.
    for (const auto& [component, element] : components)
        for (const BoundField& field : component->Reflection().FieldsOf(*component))
            if (!field.field->optional && IsUnbound(field))
                element->Fail(fmt::format("{}.{} is not bound", element->tag, field.field->name));
}

} // namespace Markup
