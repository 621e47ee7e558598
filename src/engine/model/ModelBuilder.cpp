/*
 * Runs the elements of a model file like a small program and gathers the shapes they make. Build
 * starts RunModel, which binds parameters and style and passes the root to RunChildren. There each
 * child either declares something in the scope or goes through Run to Place, which adds a shape or
 * opens a group, a repeat, a definition or another model, and these lead back to RunChildren.
 * Styles are copied on the way down, so an element's style does not reach its siblings, while the
 * geometry, the random stream and the depth are shared by the whole build.
 */
#include "engine/model/ModelBuilder.h"

#include "engine/base/Lists.h"
#include "engine/base/Text.h"
#include "engine/model/Model.h"
#include "engine/model/Projection.h"
#include "engine/model/Shapes.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace {

/// Deeper than this, a file or a definition is using itself.
constexpr int MaxDepth = 64;
// Holds for one Repeat; those inside each other multiply.
constexpr float MaxCopies = 100000;

std::string FileOf(const std::string& path)
{
    // "van@red" gives "van.model". Without a mark, find returns npos and the whole path is kept.
    return path.substr(0, path.find('@')).append(Model::Extension);
}

const XmlElement& ReadRoot(const std::string& path, const ModelElement* user)
{
    const XmlElement* root = ReadXmlFile(FileOf(path));
    // With a user, the error is reported at the element that asked for the model.
    if (!root && user)
        user->Fail("there is no model " + path);
    if (!root)
        throw MarkupError("there is no model " + path);
    if (root->tag != "Model")
        root->Fail("a model's root is <Model>");
    return *root;
}

/// Null for a path that names no variant.
const XmlElement* FindVariant(const XmlElement& root, const std::string& path)
{
    const size_t mark = path.find('@');
    if (mark == std::string::npos)
        return nullptr;
    // Only direct children of the root count as variants.
    for (const XmlElement& child : root.children)
        if (const std::string* id = child.Find("id"); child.tag == "Variant" && id && *id == path.substr(mark + 1))
            return &child;
    root.Fail("there is no variant " + path);
}

/// Gives each parameter that `defaults` still holds the value of the first source that has one, or else its default.
void BindParameters(ModelElement& defaults, std::initializer_list<ModelElement*> sources, ModelScope& scope)
{
    for (const auto& [name, text] : defaults.xml.attributes) {
        // Skips what the caller has already taken out, such as a definition's "id".
        if (!defaults.Has(name))
            continue;
        std::optional<ModelScope::Variable> value;
        // Every source is asked, even once a value is found, so that the parameter is taken out of
        // all of them; the first value wins.
        for (ModelElement* source : sources)
            if (auto given = source ? source->TakeVariable(name) : std::nullopt; !value)
                value = std::move(given);
        // Each value goes into the scope that `defaults` was made with before the next parameter
        // is looked at.
        scope.variables[name] = value ? *value : *defaults.TakeVariable(name);
    }
}

void ReadStyle(ModelElement& element, ShapeStyle& style)
{
    // Each step multiplies on the right, so a point is scaled first, then turned, then moved. With
    // "at" 5 0 0 and a scale of 2, the point (1, 0, 0) lands at (7, 0, 0).
    if (element.Has("at"))
        style.transform = glm::translate(style.transform, element.Vector3("at"));
    if (element.Has("rotate"))
        style.transform *= glm::mat4_cast(Math::Euler(element.Vector3("rotate")));
    if (element.Has("scale")) {
        const Vec3 scale = element.Vector3("scale");
        // A zero would leave a matrix without an inverse, which CornerTransform needs for normals.
        // Negative scales are allowed and mirror the shape.
        if (scale.x * scale.y * scale.z == 0)
            element.Fail("a scale must not be zero");
        style.transform = glm::scale(style.transform, scale);
    }
    style.surface.Read(element);
    // What the element does not give stays as inherited. A group's id thus passes to all its
    // shapes, and Find returns them together.
    style.shade = element.Vector2("shade", style.shade);
    style.id = element.Take("id").value_or(style.id);
    style.isHidden = element.Flag("hidden", style.isHidden);
}

} // namespace

std::vector<ModelPart> ModelBuilder::Build(const std::string& path)
{
    ModelBuilder builder;
    builder.RunModel(path, nullptr, {});
    return builder.geometry.Bake();
}

bool ModelBuilder::Exists(const std::string& path)
{
    const size_t mark = path.find('@');
    // Comes first because Variants throws when there is no file.
    if (!Resources::Locate(FileOf(path)))
        return false;
    if (mark == std::string::npos)
        return true;
    // Variants returns full paths, such as "van@red", so the path is compared whole.
    const auto variants = Variants(path.substr(0, mark));
    return Lists::Contains(variants, path);
}

std::vector<std::string> ModelBuilder::Variants(const std::string& path)
{
    std::vector<std::string> paths;
    for (const XmlElement& child : ReadRoot(path, nullptr).children)
        if (const std::string* id = child.Find("id"); child.tag == "Variant" && id)
            paths.push_back(path + "@" + *id);
    return paths;
}

void ModelBuilder::RunChildren(const XmlElement& parent, ModelScope& scope, const ShapeStyle& style)
{
    // Counts every level of groups, repeats, definitions and models alike: the 65th fails.
    if (++depth > MaxDepth)
        parent.Fail("this uses itself without end");
    for (const XmlElement& child : parent.children) {
        // RunModel has read these already. An Import also comes here with a <Model>, whose
        // parameters are then not bound.
        const bool isHeader = parent.tag == "Model" && (child.tag == "Params" || child.tag == "Variant");
        if (!isHeader && !Declare(child, scope, style))
            Run(child, scope, style);
    }
    --depth;
}

// Returns whether the element was a declaration. Declarations go into the scope as they are met,
// so they serve only what comes after them, and a later one replaces an earlier one of the same
// name.
bool ModelBuilder::Declare(const XmlElement& xml, ModelScope& scope, const ShapeStyle& style)
{
    if (xml.tag != "Let" && xml.tag != "Surface" && xml.tag != "Define" && xml.tag != "Import")
        return false;
    ModelElement element(xml, scope, random);
    // Still true when left out, or RunChildren would go on to run it as a shape.
    if (!element.IsIncluded())
        return true;
    if (xml.tag == "Define") {
        // Only a pointer is kept, so the file's elements must outlive the build. It returns
        // without Finish because the other attributes are parameters, which RunDefinition reads at
        // each use.
        scope.definitions[element.String("id")] = &xml;
        return true;
    }
    if (xml.tag == "Let") {
        element.TakeRest(scope);
    } else if (xml.tag == "Surface") {
        // Starts from a plain surface, not from the one in the inherited style.
        Surface surface;
        surface.Read(element);
        scope.surfaces[element.String("id")] = std::move(surface);
    } else {
        // Runs in this same scope, so what the other file declares stays here for the elements
        // that follow.
        RunChildren(ReadRoot(element.String("model"), &element), scope, style);
    }
    element.Finish();
    return true;
}

void ModelBuilder::Run(const XmlElement& xml, const ModelScope& scope, const ShapeStyle& style)
{
    ModelElement element(xml, scope, random);
    if (!element.IsIncluded())
        return;
    std::optional<RandomStream> outerRandom;
    // The element and all inside it draw from a stream of their own. The outer one is put back at
    // the end, so what follows draws the same numbers whatever happens in here. The seed passes
    // through a signed integer because converting a negative float straight to an unsigned one is
    // undefined.
    if (element.Has("seed"))
        outerRandom = std::exchange(random, RandomStream(std::uint64_t(std::int64_t(element.Number("seed")))));
    std::vector<Vec3> reflections{Vec3(1)};
    for (const std::string& axis : Text::Words(element.Take("mirror").value_or(""))) {
        if (axis != "x" && axis != "y" && axis != "z")
            element.Fail("\"mirror\" takes x, y and z");
        // Loops over a copy, as the vector grows meanwhile. Each axis doubles the list: "x z"
        // gives four reflections, the first of them unchanged.
        for (Vec3 reflection : std::vector(reflections)) {
            reflection[axis[0] - 'x'] *= -1;
            reflections.push_back(reflection);
        }
    }
    for (const Vec3& reflection : reflections) {
        ShapeStyle reflected = style;
        // Applied before the element's own "at", so the place is mirrored too: across x, a shape
        // at 2 0 0 gets a twin at -2 0 0.
        reflected.transform = glm::scale(style.transform, reflection);
        // Place takes attributes out of the element, so each reflection needs a full set.
        ModelElement copy = element;
        Place(copy, std::move(reflected));
        copy.Finish();
    }
    random = outerRandom.value_or(random);
}

void ModelBuilder::Place(ModelElement& element, ShapeStyle style)
{
    const std::string& tag = element.xml.tag;
    if (!element.xml.children.empty() && tag != "Group" && tag != "Repeat" && tag != "Loft")
        element.Fail("<" + tag + "> holds no elements");
    // Looked up before the built-in elements, so a definition named "Box" replaces the box from
    // there on.
    if (const auto* definition = element.scope.Find(&ModelScope::definitions, tag))
        return RunDefinition(**definition, element, std::move(style));
    if (tag == "Include")
        return RunModel(element.String("model"), &element, std::move(style));

    // What is thrown onto a shape does not become part of it unless it says so.
    if (tag == "Decal" || tag == "Cut")
        style.id.clear();
    // Follows the clearing above, so that an id written on the element itself counts. Definitions
    // and Include have returned by now: they must take their parameters first, as one may share
    // its name with a style attribute.
    ReadStyle(element, style);
    if (tag == "Group") {
        // What is declared inside the group ends with it.
        ModelScope inner{&element.scope};
        RunChildren(element.xml, inner, style);
    } else if (tag == "Repeat") {
        Repeat(element, style);
    } else {
        Shape shape = MakeShape(element, style);
        // Moves the shape in its own space until its lowest point is at y = 0: a sphere reaching
        // down to -1 rises by 1. Being innermost, the move is scaled and turned with the shape.
        if (element.Flag("stand"))
            style.transform = glm::translate(style.transform, Vec3(0, -shape.Extent().min.y, 0));
        geometry.Add(std::move(shape), style);
    }
}

void ModelBuilder::Repeat(ModelElement& element, const ShapeStyle& style)
{
    auto counts = element.Numbers("count", 1, 3);
    const bool isGrid = counts.size() > 1;
    // Missing counts become 1, so a row and a grid share the loop below.
    counts.resize(3, 1);
    const Vec3 size = glm::floor(Vec3(counts[0], counts[1], counts[2]));
    // Tested before the conversion to int, which a huge float would overflow. Each count is tested
    // besides the product, since "0 1000000" multiplies to 0. A count of 0 is allowed and makes
    // nothing.
    if (std::ranges::min(counts) < 0 || std::max(size.x * size.y * size.z, std::ranges::max(counts)) > MaxCopies)
        element.Fail("\"count\" is out of range");
    const glm::ivec3 count(size);
    const Vec3 step = element.Vector3("step", Vec3(0)), turn = element.Vector3("turn", Vec3(0));
    const Vec3 jitter = element.Vector3("jitter", Vec3(0));
    // Four copies stand at -1.5, -0.5, 0.5 and 1.5 steps.
    const Vec3 first = element.Flag("centered") ? (1.0f - size) / 2.0f : Vec3(0);
    const float chance = element.Number("chance", 1);
    const auto names = Text::Words(element.Take("index").value_or(isGrid ? "i j k" : "i"));

    for (int n = 0; n < count.x * count.y * count.z; ++n) {
        // Draws a number only when there is a chance to miss, so a plain repeat leaves the stream
        // where it was.
        if (chance < 1 && random.Value() >= chance)
            continue;
        // x runs fastest: with "3 2", n = 4 gives (1, 1, 0).
        const Vec3 index(n % count.x, n / count.x % count.y, n / (count.x * count.y));
        ModelScope inner{&element.scope};
        // The names hold whole numbers from 0, even when the copies are centred.
        for (int axis = 0; axis < std::min(int(names.size()), 3); ++axis)
            inner.variables[names[axis]] = {std::to_string(int(index[axis])), index[axis]};
        const Vec3 place = first + index;
        // A row moves along all three axes at once: step "1 0.5 0" puts its third copy at (2, 1,
        // 0). In a grid each axis counts for itself.
        Vec3 offset = step * (isGrid ? place : Vec3(place.x));
        for (int axis = 0; axis < 3; ++axis)
            offset[axis] += jitter[axis] == 0 ? 0 : random.Range(-jitter[axis], jitter[axis]);
        ShapeStyle copy = style;
        // A copy turns about its own origin and is then moved. The turn grows with x only, in a
        // grid too.
        copy.transform = glm::translate(style.transform, offset) * glm::mat4_cast(Math::Euler(turn * place.x));
        RunChildren(element.xml, inner, copy);
    }
}

void ModelBuilder::RunModel(const std::string& path, ModelElement* user, ShapeStyle style)
{
    const XmlElement& root = ReadRoot(path, user);
    // Linked to the user's scope, so the file can also find what is declared there.
    ModelScope scope{user ? &user->scope : nullptr};
    std::optional<ModelElement> variant;
    if (const XmlElement* xml = FindVariant(root, path))
        variant.emplace(*xml, scope, random).Take("id");
    for (const XmlElement& child : root.children)
        if (child.tag == "Params") {
            ModelElement defaults(child, scope, random);
            // The user goes before the variant, and both before the default: with 4 as default, 6
            // in the variant and 5 from the user, the value is 5.
            BindParameters(defaults, {user, variant ? &*variant : nullptr}, scope);
        }
    if (variant)
        variant->Finish();
    // After the parameters, so that an attribute the file declares as one is not read as style as
    // well.
    if (user)
        ReadStyle(*user, style);
    // The root's own style is read last, with the parameters bound. Its transform lies inside the
    // user's, and its other values win over the user's.
    ModelElement element(root, scope, random);
    ReadStyle(element, style);
    element.Finish();
    RunChildren(root, scope, style);
}

void ModelBuilder::RunDefinition(const XmlElement& definition, ModelElement& user, ShapeStyle style)
{
    // The parent is the scope of the use, not of the definition, so free names in the body mean
    // what they mean to the user.
    ModelScope scope{&user.scope};
    ModelElement defaults(definition, scope, random);
    // These belong to the <Define> itself and must not become parameters.
    for (const std::string_view own : {"id", "if", "unless"})
        defaults.Take(own);
    BindParameters(defaults, {&user}, scope);
    ReadStyle(user, style);
    RunChildren(definition, scope, style);
}

Shape ModelBuilder::MakeShape(ModelElement& element, const ShapeStyle& style)
{
    static const std::map<std::string_view, Shape (*)(ModelElement&)> Solids{
        {"Box", Shapes::Box},     {"Quad", Shapes::Quad}, {"Cylinder", Shapes::Cylinder}, {"Sphere", Shapes::Sphere},
        {"Lathe", Shapes::Lathe}, {"Tube", Shapes::Tube}, {"Loft", Shapes::Loft}};
    const std::string& tag = element.xml.tag;
    if (const auto solid = Solids.find(tag); solid != Solids.end())
        return solid->second(element);
    if (tag == "Flat")
        return Shapes::Flat(element, style.IsMirrored());
    if (tag == "Extrude")
        return Shapes::Extrude(element, style.IsMirrored());
    // Works with the geometry gathered so far, so decals and cuts must come after the shapes they
    // name.
    if (tag == "Decal")
        return Projection::Decal(element, style, geometry);
    if (tag == "Cut")
        return Projection::Cut(element, style, geometry);
    // A misspelt element ends up here, as does a definition used before it is declared.
    element.Fail("there is no element <" + tag + ">");
}
