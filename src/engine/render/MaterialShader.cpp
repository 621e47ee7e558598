/*
 * Compiles each variant of a material's shader when it is first asked for, and feeds it the values
 * of materials. Get finds the family of a name and its features, then the variant within it. The
 * constructor sets once what the program keeps: its texture units, its block binding and the list
 * of uniforms to fill. Use makes the program current and, given a material, writes all the listed
 * uniforms of float types.
 */
#include "engine/render/MaterialShader.h"

#include "engine/base/Log.h"
#include "engine/render/BuiltInTextures.h"
#include "engine/render/Material.h"

namespace {

struct Family {
    std::string name;
    std::string features;
    std::array<std::optional<MaterialShader>, Variant::Count> variants;
    bool isBroken = false;
};

Family& FamilyOf(std::string_view name, std::string_view features)
{
    // A deque leaves its elements in place as it grows, so the pointers that Get has handed out
    // stay valid.
    static std::deque<Family> families;
    for (Family& family : families)
        if (family.name == name && family.features == features)
            return family;
    return families.emplace_back(Family{std::string(name), std::string(features)});
}

std::string DefinesOf(unsigned variant)
{
    std::string defines;
    // The words follow the order of the bits in Variant. For 9, which is Gloss and Spot, bits 0
    // and 3 give " GLOSS SPOT"; the leading space parts them from the features.
    for (const char* word : {" GLOSS", " SHADOWS", " SOFT_SHADOWS", " SPOT", " TEXTURED", " FADED"}) {
        if (variant & 1)
            defines += word;
        variant >>= 1;
    }
    return defines;
}

Vec4 ValueOf(const std::string& name, const Material& material, const MaterialProperties* overrides)
{
    // Overrides come first, then the material, then the globals. Find is used for the first two
    // because GetVector would answer with a default and hide the globals.
    const MaterialProperties::Property* property = overrides ? overrides->Find(name) : nullptr;
    if (!property)
        property = material.Find(name);
    return property ? property->value : Material::Globals().GetVector(name);
}

} // namespace

const MaterialShader* MaterialShader::Get(std::string_view name, std::string_view features, unsigned variant)
{
    Family& family = FamilyOf(name, features);
    // The variant is an index, so it must be below Variant::Count.
    std::optional<MaterialShader>& slot = family.variants[variant];
    // One failure marks the whole family, so its other variants are not tried either. Those that
    // were compiled before are still returned.
    if (!slot && !family.isBroken) {
        Guarded("compiling", [&] { slot.emplace(Shader::Get(family.name, family.features + DefinesOf(variant))); });
        family.isBroken = !slot;
    }
    return slot ? &*slot : nullptr;
}

MaterialShader::MaterialShader(const Shader& shader) : shader(shader), usesNoise(shader.Location("uNoise") >= 0)
{
    // Set writes to the program in use, so this must come first.
    shader.Use();
    if (const GLuint block = glGetUniformBlockIndex(shader.Id(), "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(shader.Id(), block, FrameBinding);
    // Samplers that are not named here keep GL's initial 0, which is MainUnit.
    shader.Set("uNoise", NoiseUnit);
    shader.Set("uShadowMap", ShadowUnit);
    shader.Set("uSecond", SecondUnit);

    GLint count = 0;
    glGetProgramiv(shader.Id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLuint index = 0; index < GLuint(count); ++index) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(shader.Id(), index, name.size(), nullptr, &size, &type, name.data());
        // Skips the uniforms that the engine sets itself, such as uNoise.
        if (name[0] == '_')
            uniforms.push_back({name.data(), shader.Location(name.data()), type});
    }
}

const Shader& MaterialShader::Use() const
{
    shader.Use();
    if (usesNoise)
        BuiltInTextures::Noise().Bind(NoiseUnit);
    return shader;
}

const Shader& MaterialShader::Use(const Material& material, const MaterialProperties* overrides) const
{
    Use();
    for (const Uniform& uniform : uniforms) {
        // Every value is written each time, since the program still holds those of the material
        // before.
        const Vec4 value = ValueOf(uniform.name, material, overrides);
        if (uniform.type == GL_FLOAT)
            glUniform1f(uniform.location, value.x);
        else if (uniform.type == GL_FLOAT_VEC2)
            glUniform2fv(uniform.location, 1, &value.x);
        else if (uniform.type == GL_FLOAT_VEC3)
            glUniform3fv(uniform.location, 1, &value.x);
        else if (uniform.type == GL_FLOAT_VEC4)
            glUniform4fv(uniform.location, 1, &value.x);
    }
    return shader;
}
