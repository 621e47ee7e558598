#pragma once

#include "engine/base/Reflect.h"

/// An object lies on one of 32 layers. Their names are in the resource "Layers.json".
namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr int UI = 5;

/// By name or by number.
std::optional<int> Find(std::string_view name);

} // namespace Layers

/// In markup and JSON: names or numbers between spaces, "All" or "None"; "-Name" takes one out.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct TextForm<LayerMask> {
    static std::optional<LayerMask> Parse(std::string_view text);
};
