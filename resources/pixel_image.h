#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace dz {

// One character of a picture's text rows and the 0xRRGGBB colour it stands for.
struct PaletteEntry
{
    char key;
    std::uint32_t rgb;
};

struct PixelImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;  // row by row, top row first
};

// True when the picture text has `height` rows of exactly `width` characters.
constexpr bool HasSize(std::span<const std::string_view> rows, std::size_t width, std::size_t height)
{
    if (rows.size() != height)
        return false;
    for (const std::string_view row : rows) {
        if (row.size() != width)
            return false;
    }
    return true;
}

// Turns picture text into pixels; throws std::invalid_argument on a character
// missing from the palette or on rows of unequal length.
PixelImage PaintRows(std::span<const std::string_view> rows, std::span<const PaletteEntry> palette);

// Places images of equal height next to each other, left to right.
PixelImage SideBySide(std::span<const PixelImage> images);

// Writes an uncompressed 24-bit BMP; throws std::runtime_error when the file cannot be written.
void WriteBmp24(const PixelImage& image, const std::filesystem::path& path);

}  // namespace dz
