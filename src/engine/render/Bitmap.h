#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

/// Pixels in memory: RGBA bytes with premultiplied alpha, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * size_t(height) * 4) {}
    /// Both give an empty bitmap for what cannot be read.
    static Bitmap FromSvg(std::string_view svg, int width, int height);
    static Bitmap FromPng(const std::filesystem::path& file);

    bool IsEmpty() const { return pixels.empty(); }
    std::uint8_t* At(int x, int y) { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    Color ColorAt(int x, int y) const;

    /// Each new pixel is the mean of those it covers.
    Bitmap Resized(int newWidth, int newHeight) const;
    /// The rectangle whose top left pixel is at x, y; it must lie inside.
    Bitmap Cropped(int x, int y, int newWidth, int newHeight) const;
    void FlipRows();
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};
