// Draws the canvases when the renderer asks: those in the world after their camera, the overlays last.
#include "engine/render/Camera.h"
#include "engine/render/CameraClearing.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/TextPainting.h"

namespace {

constexpr float CapHeight = 32;
constexpr float CapPadding = 10;
constexpr float CapRadius = 8;
constexpr float CapFontSize = 20;
constexpr Color CapEdge{0.62f, 0.69f, 0.85f, 0.9f};
constexpr Color CapFace{0.043f, 0.063f, 0.125f, 0.92f};

// Stays null until the painter is first asked for, so the step after each frame can do nothing
// without bringing a painter, and its need for GL, into being.
Painter* madePainter = nullptr;

// Builds the painter at the first call instead of during static initialisation, since its
// constructor already makes a buffer.
Painter& ThePainter()
{
    static Painter painter;
    madePainter = &painter;
    return painter;
}

std::string CapText(Key key)
{
    switch (key) {
    case Key::Left: return "◀";
    case Key::Right: return "▶";
    case Key::Up: return "▲";
    case Key::Down: return "▼";
    case Key::Return: return "Enter";
    case Key::Escape: return "Esc";
    // Keys from Digit0 up are shown by their distance from it, so Digit0 + 7 reads 7; the rest go
    // by their enumerator.
    default: return key >= Key::Digit0 ? std::to_string(int(key) - int(Key::Digit0)) : EnumName(key);
    }
}

void PaintKeyHint(Painter& painter, const UiItem& item)
{
    static std::map<Key, TextBlock> captions;
    // The first key stands for all of them; the item must have a control and its list of keys must
    // not be empty.
    const Key key = item.control->key.keys.front();
    const auto [caption, isNew] = captions.try_emplace(key);
    if (isNew)
        caption->second = TextBlock::Shape(CapText(key), {.style = {.size = CapFontSize}, .capitals = true});

    const TextBlock& text = caption->second;
    // Short captions get a square cap: a text 8 wide needs 28 and is given 32, while one 30 wide
    // gets 50.
    const Vec2 half = Vec2{std::max(text.size.x + 2 * CapPadding, CapHeight), CapHeight} / 2.0f;
    Vec2 middle = item.rect.min + item.rect.Size() * item.control->keyHintAt.share;
    // A control at the edge of the screen keeps its cap in sight; one that has left the screen takes it along.
    if (const auto low = item.plane.ToLocal({}), high = item.plane.ToLocal(Display::Size()); low && high)
        if (const Rect room{*low + half + CapRadius, *high - half - CapRadius};
            HasArea(room) && Rect{*low, *high}.Contains(item.rect.Center()))
            middle = glm::clamp(middle, room.min, room.max);
    // Snapped once for both layers, so that face and edge cover the same pixels.
    const Rect cap = painter.Snap(Rect{middle - half, middle + half});
    painter.Rounded(cap, CapRadius, 0, {CapFace});
    painter.Rounded(cap, CapRadius, 2, {CapEdge});
    PaintText(painter, text, {cap.Center() - text.size / 2.0f, cap.Center() + text.size / 2.0f}, {});
}

void Paint(const std::vector<UiItem>& items)
{
    if (items.empty())
        return;
    Painter& painter = ThePainter();
    painter.TrimAtlas();
    for (const UiItem& item : items) {
        // Begin stands last in both conditions because it changes the painter's state for the
        // item; a graphic with no opacity left never gets that far.
        if (item.kind == UiItem::Kind::KeyHint && painter.Begin(item))
            PaintKeyHint(painter, item);
        else if (item.graphic && item.graphic->Alpha() * item.alpha > 0 && painter.Begin(item))
            item.graphic->Paint(painter);
    }
    // Quads left waiting here would turn up in the next pass, perhaps under another camera.
    painter.Flush();
}

void DrawOverlays()
{
    Paint(UiItems::Collect(UiItems::Purpose::DrawOverlay));
}

void DrawInWorld(Camera* camera, const Mat4&)
{
    auto items = UiItems::Collect(UiItems::Purpose::DrawWorld);
    std::erase_if(items, [camera](const UiItem& item) {
        return item.root->GetCamera() != camera || !camera->cullingMask.Has(item.root->GetObject()->Layer());
    });
    // Only canvases that stand in the world fade with the clearing. The factor multiplies the
    // item's own opacity, so 0.5 under a factor of 0.4 is painted at 0.2.
    if (const Ref<CameraClearing> clearing = camera->GetComponent<CameraClearing>())
        for (UiItem& item : items)
            if (item.root->Mode() == CanvasMode::World)
                item.alpha *= clearing->OpacityOfSign(*item.root->GetObject());
    Paint(items);
}

// Right after the frame's destruction, so that the pictures of a screen that has just closed are not held while the
// next one is first drawn.
const FrameSystem letGo{Phase::Commit, [] {
                            if (madePainter)
                                madePainter->Pictures().LetGoOfUnheld();
                        }};

// The value is of no interest; initialising it is what registers the handlers at program start.
[[maybe_unused]] const bool subscribed = [] {
    Renderer::OnOverlay.Add(&DrawOverlays);
    Renderer::OnCameraDrawn.Add(&DrawInWorld);
    Renderer::OnWarmUp.Add([] { ThePainter().WarmUp(); });
    return true;
}();

} // namespace
