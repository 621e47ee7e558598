/*
 * Puts one asset on view by trying its path as a scene, a template, a model and then a sprite, so
 * the earlier kind wins where a path fits several. Solid objects are framed with the view's angles
 * and zoom. Interface pieces and sprites are drawn flat on a canvas, where those settings have no
 * effect.
 */
#include "playtest/Exhibit.h"

#include "engine/assets/XmlFile.h"
#include "engine/model/Model.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Showcase.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

constexpr std::string_view ScenesFolder = "Scenes/";
constexpr Color Backdrop{0.16f, 0.2f, 0.3f};

Ref<Object> NewScreen()
{
    const auto screen = Object::Create("Screen");
    // Far below the usual orders, so that the backdrop stays behind a template that brings its own
    // canvas.
    screen->AddComponent<Canvas>()->sortingOrder = -1000;
    const auto backdrop = Object::Create("Backdrop", screen);
    RectOf(backdrop)->Stretch();
    backdrop->AddComponent<Image>()->SetColor(Backdrop);
    return screen;
}

// A canvas, where there is one, decides by its mode; without one, any graphic counts as interface.
// A single mesh makes the whole template a solid object. Hidden parts are searched too, since a
// template may be stored switched off.
bool IsInterface(const Object& object)
{
    const auto canvas = object.GetComponentInChildren<Canvas>(Hidden::Include);
    const bool flat =
        canvas ? canvas->Mode() == CanvasMode::Overlay : bool(object.GetComponentInChildren<Graphic>(Hidden::Include));
    return flat && !object.GetComponentInChildren<MeshRenderer>(Hidden::Include);
}

void ShowTemplate(const Prefab<>& prefab, const ExhibitView& view)
{
    if (IsInterface(*prefab.Original())) {
        const auto screen = NewScreen();
        const auto canvas = prefab->GetComponentInChildren<Canvas>(Hidden::Include);
        // A template whose canvas does not override sorting stands on its own. Anything else hangs
        // under the new screen, because graphics need a canvas above them to be drawn.
        Instantiate(prefab, canvas && !canvas->overrideSorting ? nullptr : screen)->SetActive(true);
        return;
    }
    const auto object = Instantiate(prefab);
    object->SetActive(true);
    // The floor is only a picture.
    if (const auto body = object->GetComponent<Rigidbody>())
        body->SetKinematic(true);
    Showcase::Frame(*object, view.yaw, view.pitch, view.zoom);
}

void ShowModel(std::shared_ptr<Model> model, const ExhibitView& view)
{
    const auto object = Object::Create("Model");
    object->AddComponent<MeshRenderer>()->SetModel(std::move(model));
    Showcase::Frame(*object, view.yaw, view.pitch, view.zoom);
}

void ShowSprite(std::shared_ptr<Sprite> sprite)
{
    const auto image = Object::Create("Sprite", NewScreen())->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    // Comes after the sprite is set, since the size is taken from it.
    image->SetNativeSize();
}

} // namespace

void Exhibit(const std::string& path, const ExhibitView& view)
{
    // Clears away what was shown before, so that it does not appear beside the new object.
    Scenes::UnloadAll();
    if (!view.sky.empty())
        Environment::SetSky(Assets::Load<Material>("Materials/Sky/" + view.sky));

    if (path.starts_with(ScenesFolder))
        Scenes::LoadNow(path.substr(ScenesFolder.size()));
    else if (const auto prefab = Prefab<>::Load(path))
        ShowTemplate(prefab, view);
    else if (auto model = Assets::Load<Model>(path))
        ShowModel(std::move(model), view);
    else if (auto sprite = Assets::Load<Sprite>(path))
        ShowSprite(std::move(sprite));
    else
        throw std::runtime_error("there is no template, model or sprite " + path);
}
