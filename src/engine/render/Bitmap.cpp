/*
 * Turns SVG and PNG sources into premultiplied bitmaps, and resizes, crops, flips and saves them.
 * Both loaders end in FromSurface, which owns the SDL surface, settles the byte order, drops row
 * padding and multiplies colour by alpha. Resized can then average the four channels alike, and
 * SavePng divides the alpha out again on a copy, since PNG holds straight alpha.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes null as well: unique_ptr does not call its deleter then, so a failed SDL call can be
// wrapped first and tested later.
Surface Own(SDL_Surface* surface)
{
    return {surface, &SDL_FreeSurface};
}

Bitmap FromSurface(Surface rgba)
{
    // The converted surface is made before the assignment frees the old one. If the conversion
    // fails, rgba becomes null and the next test catches it.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba = Own(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return {};
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::uint8_t* pixel = bitmap.At(0, y);
        // Copied row by row because an SDL row may be padded: its pitch can exceed width * 4,
        // while a Bitmap has no gaps.
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + ptrdiff_t(y) * rgba->pitch, rgba->w * 4, pixel);
        for (int left = rgba->w; left > 0; --left, pixel += 4)
            if (const int alpha = pixel[3]; alpha < 255)
                for (int channel = 0; channel < 3; ++channel)
                    pixel[channel] = std::uint8_t((pixel[channel] * alpha + 127) / 255);
    }
    return bitmap;
}

/// The old pixels that a new one covers along one axis.
std::pair<int, int> Covered(int index, int newLength, int oldLength)
{
    // Shrinking 5 pixels to 2 gives 0..2 and 2..5, ends excluded, so no old pixel is skipped or
    // counted twice. Enlarging 2 to 5, index 1 would give the empty 0..0; the max widens it to
    // 0..1.
    const int first = index * oldLength / newLength;
    return {first, std::max(first + 1, (index + 1) * oldLength / newLength)};
}

} // namespace

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height)
{
    // Reads the caller's bytes in place, so svg must stay alive until the source is closed.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!source)
        return {};
    Bitmap drawn = FromSurface(Own(IMG_LoadSizedSVG_RW(source, width, height)));
    // The SVG loader leaves the source open, so it is closed here whether or not the drawing
    // succeeded.
    SDL_RWclose(source);
    // The rasteriser keeps the drawing's proportions and rounds up.
    if (drawn.IsEmpty() || (drawn.width == width && drawn.height == height))
        return drawn;
    return drawn.Resized(width, height);
}

Bitmap Bitmap::FromPng(const std::filesystem::path& file)
{
    return FromSurface(Own(IMG_Load(file.c_str())));
}

Color Bitmap::ColorAt(int x, int y) const
{
    const std::uint8_t* pixel = At(x, y);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const
{
    if (newWidth == width && newHeight == height)
        return *this;
    Bitmap resized(newWidth, newHeight);
    // An empty bitmap has no pixels to average, so the result stays transparent at the size asked
    // for.
    if (IsEmpty())
        return resized;
    if (newWidth * 2 == width && newHeight * 2 == height) {
        // Each level of a mipmap: the same sums as below, without working out the cover of each pixel.
        for (int y = 0; y < newHeight; ++y) {
            const std::uint8_t* top = At(0, 2 * y);
            const std::uint8_t* bottom = At(0, 2 * y + 1);
            std::uint8_t* pixel = resized.At(0, y);
            for (int x = 0; x < newWidth; ++x, top += 8, bottom += 8, pixel += 4)
                for (int channel = 0; channel < 4; ++channel)
                    pixel[channel] =
                        std::uint8_t((top[channel] + top[channel + 4] + bottom[channel] + bottom[channel + 4] + 2) / 4);
        }
        return resized;
    }
    for (int y = 0; y < newHeight; ++y) {
        const auto [top, bottom] = Covered(y, newHeight, height);
        for (int x = 0; x < newWidth; ++x) {
            const auto [left, right] = Covered(x, newWidth, width);
            std::array<int, 4> sum{};
            for (int row = top; row < bottom; ++row)
                for (int column = left; column < right; ++column)
                    for (size_t channel = 0; channel < 4; ++channel)
                        sum[channel] += At(column, row)[channel];
            // At least 1, as Covered never gives an empty range. Adding half of it rounds to the
            // nearest: a sum of 10 over 4 pixels gives 12 / 4 = 3.
            const int count = (bottom - top) * (right - left);
            for (size_t channel = 0; channel < 4; ++channel)
                resized.At(x, y)[channel] = std::uint8_t((sum[channel] + count / 2) / count);
        }
    }
    return resized;
}

Bitmap Bitmap::Cropped(int x, int y, int newWidth, int newHeight) const
{
    Bitmap cropped(newWidth, newHeight);
    for (int row = 0; row < newHeight; ++row)
        std::copy_n(At(x, y + row), size_t(newWidth) * 4, cropped.At(0, row));
    return cropped;
}

void Bitmap::FlipRows()
{
    // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(At(0, y), At(0, y) + ptrdiff_t(width) * 4, At(0, height - 1 - y));
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    std::vector<std::uint8_t> straight = pixels;
    // Alpha 0 cannot be divided by, and 255 changes nothing. A channel of 200 at alpha 128 was
    // stored as 100 and comes back as 199. The min keeps a channel brighter than its alpha from
    // wrapping round.
    for (size_t i = 0; i < straight.size(); i += 4)
        if (const int alpha = straight[i + 3]; alpha > 0 && alpha < 255)
            for (size_t channel = i; channel < i + 3; ++channel)
                straight[channel] = std::uint8_t(std::min(255, straight[channel] * 255 / alpha));
    // The surface borrows the bytes of `straight`, which therefore has to outlive it.
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}
