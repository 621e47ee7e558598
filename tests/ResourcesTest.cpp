/*
 * Loads each XML resource as what its root tag says, a scene or a template, and reports those that
 * throw.
 */
#include "engine/scene/Markup.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/Harness.h"

namespace {

/// A template with a parameter that has no default is checked through those that use it.
bool StandsAlone(const XmlElement& root)
{
    // Only direct children are looked at, and one Param without a default is enough to skip the
    // template.
    return std::ranges::none_of(root.children,
                                [](const XmlElement& child) { return child.tag == "Param" && !child.Find("default"); });
}

TEST(Resources, EverySceneAndTemplateLoads)
{
    Template::checkPrefabsEarly = true;
    const auto paths = Resources::List("", ".xml");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        try {
            const XmlElement& root = *ReadXmlFile(path + ".xml");
            if (root.tag == "Scene")
                Markup::BuildScene(path, Scenes::TemplateHolder());
            else if (root.tag != "Styles" && StandsAlone(root))
                Assets::Load<Template>(path)->Prototype();
        } catch (const std::exception& error) {
            // The failure is recorded without leaving the loop, so one run names all the files
            // that fail to load.
            ADD_FAILURE() << error.what();
        }
    }
}

} // namespace
