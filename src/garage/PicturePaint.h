#pragma once

#include <memory>

class Material;

/// A car picture's paint for the interface: the balance data's paint is meant for the race's sprite shader, and an
/// image takes only its colour. Null when there is no paint, and the picture shows as it is.
std::shared_ptr<Material> InterfacePaint(const std::shared_ptr<Material>& spritePaint);
