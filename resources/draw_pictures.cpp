// Draws the toolbar strip, the program icon and the missing-icon picture into
// pictures/, and the 32 item icons into PAICON/, as 24-bit BMP files under the
// resources folder named on the command line.

#include "app_icon_art.h"
#include "fallback_art.h"
#include "item_icon_art.h"
#include "picture_palette.h"
#include "pixel_image.h"
#include "toolbar_art.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Writes toolbar.bmp, app_icon.bmp, app_icon_32.bmp and fallback.bmp in that order; if one of them
// throws, the files already written stay on disk.
void DrawPictures(const std::filesystem::path& folder)
{
    using namespace dz;
    // This also succeeds when the folder exists, so a rerun overwrites the earlier files.
    std::filesystem::create_directories(folder);

    // The buttons are joined left to right in kToolbarButtons order; SideBySide throws if their
    // heights differ.
    std::vector<PixelImage> buttons;
    for (const auto rows : kToolbarButtons)
        buttons.push_back(PaintRows(rows, kPicturePalette));
    WriteBmp24(SideBySide(buttons), folder / "toolbar.bmp");

    WriteBmp24(PaintRows(kAppIcon16, kPicturePalette), folder / "app_icon.bmp");
    WriteBmp24(PaintRows(kAppIcon32, kPicturePalette), folder / "app_icon_32.bmp");
    WriteBmp24(PaintRows(kFallbackPicture, kPicturePalette), folder / "fallback.bmp");
}

void DrawItemIcons(const std::filesystem::path& folder)
{
    using namespace dz;
    std::filesystem::create_directories(folder);

    for (int number = 0; number < kItemIconCount; ++number) {
        // Number 7 gives ICON7.BMP: upper-case, with no leading zeros, as kItemIcons numbers them.
        const auto fileName = "ICON" + std::to_string(number) + ".BMP";
        WriteBmp24(PaintRows(kItemIcons[number], kPicturePalette), folder / fileName);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    // Exits with 2 on a wrong argument count, with 1 when any std::exception is thrown, and with 0
    // on success.
    if (argc != 2) {
        std::cerr << "usage: draw_pictures RESOURCES_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path resources = argv[1];
        DrawPictures(resources / "pictures");
        // Runs only after every file under pictures/ has been written.
        DrawItemIcons(resources / "PAICON");
    } catch (const std::exception& error) {
        std::cerr << "draw_pictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
