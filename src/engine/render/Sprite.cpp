#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Gl.h"
#include "engine/render/Picture.h"

#include <future>
#include <utility>

#include <pugixml.hpp>

namespace {

constexpr std::string_view FlagPrefix = "Flags/";
const std::filesystem::path FlagFolder = "/usr/share/iso-flags-png-320x240";

class SvgSprite : public Sprite {
public:
    Vec2 Size() const override { return Measures().size; }
    Vec4 Border() const override { return Measures().border; }
    Bitmap Rasterize(int width, int height) const override
    {
        Bitmap bitmap = Bitmap::FromSvg(Source(), width, height);
        if (!bitmap.IsEmpty())
            return bitmap;
        Log::Error("{}.svg cannot be drawn", AssetPath());
        return {width, height};
    }

    void PrepareWorldTexture() const override
    {
        if (worldTexture || prepared.valid())
            return;
        const glm::ivec2 pixels(glm::ceil(Size()));
        prepared = std::async(std::launch::async, &Bitmap::FromSvg, Source(), pixels.x, pixels.y);
    }

private:
    Bitmap WorldBitmap() const override
    {
        if (Bitmap bitmap = prepared.valid() ? prepared.get() : Bitmap{}; !bitmap.IsEmpty())
            return bitmap;
        return Sprite::WorldBitmap();
    }

    struct RootAttributes {
        Vec2 size;
        Vec4 border;
    };

    std::string Source() const { return Resources::Read(AssetPath() + ".svg").value_or(""); }

    const RootAttributes& Measures() const
    {
        if (!measures)
            measures = ReadRoot();
        return *measures;
    }

    RootAttributes ReadRoot() const
    {
        pugi::xml_document document;
        const bool parsed = document.load_string(Source().c_str());
        const pugi::xml_node root = document.child("svg");
        const auto numbers = [&](const char* name) {
            return TextForm<Vec4>::Parse(Text::Replace(root.attribute(name).value(), ",", " ")).value_or(Vec4{});
        };
        const Vec4 viewBox = numbers("viewBox");
        const Vec2 size{root.attribute("width").as_float(viewBox.z), root.attribute("height").as_float(viewBox.w)};
        if (parsed && size.x > 0 && size.y > 0)
            return {size, numbers("data-border")};
        Log::Error("{}.svg is broken or has no size", AssetPath());
        return {Vec2{1}, {}};
    }

    mutable std::optional<RootAttributes> measures;
    mutable std::future<Bitmap> prepared;
};

class FlagSprite : public Sprite {
public:
    explicit FlagSprite(std::filesystem::path file) : file(std::move(file)) {}

    static std::shared_ptr<Sprite> Find(std::string_view country)
    {
        const std::string code = Text::Lower(country);
        const bool isCode = code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
        const std::filesystem::path file = FlagFolder / (code + ".png");
        return isCode && std::filesystem::exists(file) ? std::make_shared<FlagSprite>(file) : nullptr;
    }

    Vec2 Size() const override { return {320, 240}; }
    Bitmap Rasterize(int width, int height) const override { return Bitmap::FromPng(file).Resized(width, height); }

private:
    std::filesystem::path file;
};

} // namespace

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& path)
{
    if (Resources::Locate(path + ".svg"))
        return std::make_shared<SvgSprite>();
    if (path.starts_with(FlagPrefix))
        return FlagSprite::Find(path.substr(FlagPrefix.size()));
    return Picture::Load(path);
}

Bitmap Sprite::Rasterize(float scale) const
{
    const Vec2 pixels = glm::max(glm::ceil(Size() * scale), Vec2{1});
    return Rasterize(int(pixels.x), int(pixels.y));
}

const Texture& Sprite::WorldTexture() const
{
    isWorldTextureDrawn = true;
    if (!worldTexture)
        worldTexture = std::make_shared<Texture>(WorldBitmap(), TextureOptions{.mipmaps = true, .repeat = true});
    return *worldTexture;
}

void Sprite::Trim() const
{
    constexpr int LargePixels = 256 * 1024;
    if (!std::exchange(isWorldTextureDrawn, false) && worldTexture &&
        worldTexture->Width() * worldTexture->Height() >= LargePixels)
        worldTexture.reset();
}
