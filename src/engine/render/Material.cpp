/*
 * Loads materials from JSON and looks up their named shader values. LoadAsset splits the text into
 * members and gives each to ReadMember, which passes names with a leading underscore on to
 * ReadProperty and matches the rest against the material's own settings. One member that is
 * refused makes the whole load fail. Numbers that a material lacks come from a shared defaults
 * material, which is loaded at the first lookup.
 */
#include "engine/render/Material.h"

#include "engine/assets/RequiredAsset.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Sprite.h"

namespace {

const MaterialProperties::Property* FindOrDefault(const MaterialProperties& properties, std::string_view name)
{
    static const std::shared_ptr<Material> defaults = RequiredAsset<Material>("Materials/Defaults");
    const auto* own = properties.Find(name);
    // Asks the defaults through Find, because GetVector would come back here for a name that they
    // lack too.
    return own ? own : defaults->Find(name);
}

template <class T>
bool Parse(T& value, std::string_view text)
{
    return TypeOf<T>().parse(&value, text);
}

bool ReadProperty(Material& material, const std::string& name, const std::string& text)
{
    // The first type that accepts the text wins, so the order matters: text that fits both a
    // vector and a colour is stored as a vector. Shorter vectors are filled up with zeros.
    if (float number = 0; Parse(number, text))
        material.SetFloat(name, number);
    else if (Vec4 vector; Parse(vector, text))
        material.SetVector(name, vector);
    else if (Vec3 direction; Parse(direction, text))
        material.SetVector(name, {direction, 0});
    else if (Vec2 pair; Parse(pair, text))
        material.SetVector(name, {pair, 0, 0});
    else if (Color color; Parse(color, text))
        material.SetColor(name, color);
    else if (std::shared_ptr<Sprite> sprite; Parse(sprite, text))
        material.SetTexture(name, sprite);
    else
        return false;
    return true;
}

bool ReadMember(Material& material, const std::string& name, const std::string& text)
{
    static const std::map<std::string_view, bool Material::*> switches{{"twoSided", &Material::twoSided},
                                                                       {"alwaysOnTop", &Material::alwaysOnTop},
                                                                       {"nearestOnly", &Material::nearestOnly},
                                                                       {"decal", &Material::decal},
                                                                       {"castShadows", &Material::castShadows},
                                                                       {"wholeModel", &Material::wholeModel},
                                                                       {"late", &Material::late}};

    if (name.starts_with('_'))
        return ReadProperty(material, name, text);
    if (const auto found = switches.find(name); found != switches.end())
        return Parse(material.*found->second, text);
    // Copies every setting and property of the base over this material, so whatever was read
    // before it is lost. Members read after it override the base.
    if (name == "base") {
        const auto base = Assets::Load<Material>(text);
        if (base)
            material = *base;
        return base != nullptr;
    }
    // Also looks for the fragment stage, so that a misspelt shader fails here with the material's
    // name in the log, not at its first draw.
    if (name == "shader")
        return Parse(material.shader, text) && Resources::Locate("Shaders/" + text + ".frag");
    if (name == "features")
        return Parse(material.features, text);
    if (name == "blend")
        return Parse(material.blend, text);
    if (name == "order")
        return Parse(material.order, text);
    // A comment is accepted and ignored; any other name is refused.
    return name == "comment";
}

} // namespace

const MaterialProperties::Property* MaterialProperties::Find(std::string_view name) const
{
    for (const Property& property : properties)
        if (property.name == name)
            return &property;
    return nullptr;
}

MaterialProperties::Property& MaterialProperties::Slot(std::string_view name)
{
    // Numbers and a texture of the same name share one slot, and setting one leaves the other as
    // it was. The reference holds only until another property is added, which may move them all.
    for (Property& property : properties)
        if (property.name == name)
            return property;
    return properties.emplace_back(Property{std::string(name)});
}

Vec4 MaterialProperties::GetVector(std::string_view name) const
{
    const Property* property = FindOrDefault(*this, name);
    return property ? property->value : Vec4{};
}

Color MaterialProperties::GetColor(std::string_view name) const
{
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

std::shared_ptr<Sprite> MaterialProperties::GetTexture(std::string_view name) const
{
    // Unlike the numbers, a texture is not sought in the defaults. Null means that none is set
    // here, even if the name has a number.
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

std::shared_ptr<Material> Material::LoadAsset(const std::string& path)
{
    const auto text = Resources::Read(path + ".json");
    // A missing file gives null without a message, while one that cannot be understood is logged.
    if (!text)
        return nullptr;
    const auto members = Json::SplitObject(*text);
    if (!members) {
        Log::Error("{}.json is not a JSON object", path);
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    for (const auto& [name, value] : *members)
        if (!ReadMember(*material, name, value)) {
            Log::Error("{}.json: a material cannot have \"{}\": {}", path, name, value);
            return nullptr;
        }
    return material;
}

const std::shared_ptr<Material>& Material::Standard()
{
    static const std::shared_ptr<Material> standard = RequiredAsset<Material>("Materials/Lit");
    return standard;
}

MaterialProperties& Material::Globals()
{
    // Starts empty. MaterialShader asks it after the overrides and the material, and its GetVector
    // then falls back on the defaults.
    static MaterialProperties globals;
    return globals;
}
