#pragma once

#include "engine/model/Geometry.h"
#include "engine/model/ModelElement.h"

/// Walks a model file and gathers its shapes. A path is that of the file, or "path@id" for one of its variants.
class ModelBuilder {
public:
    /// Throws a MarkupError for a missing or broken model.
    static std::vector<ModelPart> Build(const std::string& path);
    static bool Exists(const std::string& path);
    /// The paths of the variants that a file declares.
    static std::vector<std::string> Variants(const std::string& path);

private:
    void RunChildren(const XmlElement& parent, ModelScope& scope, const ShapeStyle& style);
    /// False for an element that is not one of those that only declare something.
    bool Declare(const XmlElement& xml, ModelScope& scope, const ShapeStyle& style);
    void Run(const XmlElement& xml, const ModelScope& scope, const ShapeStyle& style);
    void Place(ModelElement& element, ShapeStyle style);
    void Repeat(ModelElement& element, const ShapeStyle& style);
    /// `user` is the include that passes the parameters; null for the model being built.
    void RunModel(const std::string& path, ModelElement* user, ShapeStyle style);
    void RunDefinition(const XmlElement& definition, ModelElement& user, ShapeStyle style);
    Shape MakeShape(ModelElement& element, const ShapeStyle& style);

    Geometry geometry;
    RandomStream random{1};
    int depth = 0;
};
