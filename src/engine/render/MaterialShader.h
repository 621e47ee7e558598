#pragma once

#include "engine/render/Gl.h"

class Material;
class MaterialProperties;

/// What a draw needs beyond its material's own features. Each is a word defined for the shader.
namespace Variant {
enum : unsigned { Gloss = 1, Shadows = 2, SoftShadows = 4, Spot = 8, Textured = 16, Faded = 32, Count = 64 };
}

/// A shader that reads the frame's block, and takes each uniform whose name begins with "_" from a material.
class MaterialShader {
public:
    static constexpr GLuint FrameBinding = 0;
    enum Unit { MainUnit, NoiseUnit, ShadowUnit, SecondUnit };

    /// Null when it does not compile, which is logged once.
    static const MaterialShader* Get(std::string_view name, std::string_view features = {}, unsigned variant = 0);

    explicit MaterialShader(const Shader& shader);

    GLuint Id() const { return shader.Id(); }
    const Shader& Use() const;
    /// Also sets the material's properties, but not its blending.
    const Shader& Use(const Material& material, const MaterialProperties* overrides = nullptr) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    const Shader& shader;
    std::vector<Uniform> uniforms;
    bool usesNoise;
};
