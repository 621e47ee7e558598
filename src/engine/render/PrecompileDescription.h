#pragma once

// The first stage's draws as the game keeps them, named without GL objects, so that contexts of their own on other
// threads can make them alike.

#include "engine/render/Precompile.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Precompile {

/// The program that a described draw uses, by what it is compiled from.
struct NamedProgram {
    std::string shader;
    std::string defines;
    /// Which unit each sampler reads, and which binding each uniform block, as the game sets them.
    std::vector<std::pair<std::string, GLint>> samplers;
    std::vector<std::pair<std::string, GLint>> blocks;
    bool operator==(const NamedProgram&) const = default;
};

/// A variant of a draw that names no GL object, with what its targets are made of.
struct Named {
    NamedProgram program;
    /// Its variant, without a program.
    Draw draw;
    /// Of the colour, depth and stencil targets, which `draw` knows only by their sizes.
    std::array<GLint, 3> internalFormats{};
    /// Two of the same program and variant are made with the same code.
    bool Same(const Named& other) const
    {
        return program.shader == other.program.shader && program.defines == other.program.defines && draw == other.draw;
    }
};

/// Null for a draw that another context could not make alike: one into the display's own picture, of a program that
/// the game did not make by name, or with a texture whose format GL could not tell.
/// Without `full`, only what tells two apart.
std::optional<Named> NameOf(const Draw& draw, bool full);
/// The draws that the game keeps described, less the lines that an older game wrote or that were damaged. None where
/// it keeps no description.
std::vector<Named> ReadDescription();

} // namespace Precompile
