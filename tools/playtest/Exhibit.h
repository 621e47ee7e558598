#pragma once

#include <string>

struct ExhibitView {
    float yaw = 145;
    float pitch = 14;
    float zoom = 1;
    /// A material under Materials/Sky; empty keeps the present one.
    std::string sky;
};

/// Clears the scene and shows one template, model, sprite or scene in it. Throws when there is none at that path.
void Exhibit(const std::string& path, const ExhibitView& view);
