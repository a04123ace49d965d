/*
 * Turns character-row art into RGB pixel images and writes them as uncompressed 24-bit BMP files.
 * PaintRows maps each character through a palette; SideBySide joins images of equal height into
 * one strip; WriteBmp24 builds the headers and the pixel rows in memory and then writes the whole
 * file at once. Malformed art, an unknown character or a failed write each throws an exception
 * instead of producing a partial picture.
 */
#include "pixel_image.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace dz {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kBitsPerPixel = 24;
// 2835 pixels per metre is about 72 dots per inch; it is written as both the horizontal and the
// vertical resolution.
constexpr int kPixelsPerMetre = 2835;  // 72 dots per inch

// Returns the rgb of the first palette entry whose key matches; an unknown character throws.
std::uint32_t ColourOf(char key, std::span<const PaletteEntry> palette)
{
    const auto entry = std::ranges::find(palette, key, &PaletteEntry::key);
    if (entry == palette.end())
        throw std::invalid_argument(std::string("no colour for picture character '") + key + "'");
    return entry->rgb;
}

// Writes the low byteCount bytes, lowest first: 0x12345678 with a count of 4 gives 78 56 34 12,
// and 54 with a count of 2 gives 36 00.
void PutLittleEndian(std::vector<char>& bytes, std::uint32_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// The first row sets the width and every other row must match it; no rows give a 0×0 image with no
// pixels. Pixels are stored row by row, top row first.
PixelImage PaintRows(std::span<const std::string_view> rows, std::span<const PaletteEntry> palette)
{
    PixelImage image;
    image.height = static_cast<int>(rows.size());
    image.width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    for (const std::string_view row : rows) {
        if (static_cast<int>(row.size()) != image.width)
            throw std::invalid_argument("picture rows differ in length");
        for (const char key : row)
            image.rgb.push_back(ColourOf(key, palette));
    }
    return image;
}

// An empty span returns a default PixelImage. Two 16-wide images give a 32-wide strip, built by
// copying row y of each image in turn.
PixelImage SideBySide(std::span<const PixelImage> images)
{
    PixelImage joined;
    if (images.empty())
        return joined;
    joined.height = images.front().height;
    for (const PixelImage& image : images) {
        if (image.height != joined.height)
            throw std::invalid_argument("pictures placed side by side differ in height");
        joined.width += image.width;
    }
    joined.rgb.reserve(static_cast<std::size_t>(joined.width) * joined.height);
    for (int y = 0; y < joined.height; ++y) {
        for (const PixelImage& image : images) {
            const auto rowStart = image.rgb.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
            joined.rgb.insert(joined.rgb.end(), rowStart, rowStart + image.width);
        }
    }
    return joined;
}

void WriteBmp24(const PixelImage& image, const std::filesystem::path& path)
{
    // Each BMP row is padded to a multiple of 4 bytes: width 12 gives 36 bytes with no padding,
    // and width 5 gives 15 rounded up to 16.
    const int rowSize = (image.width * 3 + 3) / 4 * 4;
    const int pixelDataSize = rowSize * image.height;
    const int pixelDataOffset = kFileHeaderSize + kInfoHeaderSize;

    std::vector<char> bytes;
    bytes.reserve(static_cast<std::size_t>(pixelDataOffset + pixelDataSize));
    bytes.push_back('B');
    bytes.push_back('M');
    // The file size is the 54 header bytes plus the pixel data.
    PutLittleEndian(bytes, pixelDataOffset + pixelDataSize, 4);
    PutLittleEndian(bytes, 0, 4);  // reserved
    PutLittleEndian(bytes, pixelDataOffset, 4);

    PutLittleEndian(bytes, kInfoHeaderSize, 4);
    PutLittleEndian(bytes, image.width, 4);
    PutLittleEndian(bytes, image.height, 4);  // positive: bottom row first
    PutLittleEndian(bytes, 1, 2);             // colour planes
    PutLittleEndian(bytes, kBitsPerPixel, 2);
    PutLittleEndian(bytes, 0, 4);  // no compression
    PutLittleEndian(bytes, pixelDataSize, 4);
    PutLittleEndian(bytes, kPixelsPerMetre, 4);
    PutLittleEndian(bytes, kPixelsPerMetre, 4);
    PutLittleEndian(bytes, 0, 4);  // no colour table
    PutLittleEndian(bytes, 0, 4);

    // A positive height means bottom-up order, so the last image row is written first.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t rgb = image.rgb[static_cast<std::size_t>(y) * image.width + x];
            // BMP stores each pixel as blue, green, red, the reverse of the 0xRRGGBB value.
            bytes.push_back(static_cast<char>(rgb & 0xFF));          // blue
            bytes.push_back(static_cast<char>((rgb >> 8) & 0xFF));   // green
            bytes.push_back(static_cast<char>((rgb >> 16) & 0xFF));  // red
        }
        bytes.insert(bytes.end(), static_cast<std::size_t>(rowSize - image.width * 3), '\0');
    }

    // trunc replaces an existing file; the stream state is checked once, after the single write.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace dz
