/*
 * Holds the program icon as rows of kPicturePalette characters, one character per pixel, at 16 and
 * at 32 pixels square. draw_pictures paints the small table into app_icon.bmp and the large one
 * into app_icon_32.bmp. The two static_asserts below check the tables when this header is
 * compiled, so a row of the wrong length or a missing row fails the build. A character that is
 * missing from the palette is caught only later, when PaintRows throws at run time.
 */
#pragma once

#include "pixel_image.h"

#include <string_view>

namespace dz {

// The window and tray icon: a ringed calendar page with a red band and a blue "P".
inline constexpr std::string_view kAppIcon16[] = {
    "....K......K....",
    "....K......K....",
    ".KKKKKKKKKKKKKK.",
    ".KRRKRRRRRRKRRKG",
    ".KRRRRRRRRRRRRKG",
    ".KRRRRRRRRRRRRKG",
    ".KWWWWWWWWWWWWKG",
    ".KWWWBBBBBWWWWKG",
    ".KWWWBBWWBBWWWKG",
    ".KWWWBBWWBBWWWKG",
    ".KWWWBBBBBWWWWKG",
    ".KWWWBBWWWWWWWKG",
    ".KWWWBBWWWWWWWKG",
    ".KWWWWWWWWWWWWKG",
    ".KKKKKKKKKKKKKKG",
    "..GGGGGGGGGGGGGG",
};

// The same icon drawn at twice the size for sharper window decorations.
inline constexpr std::string_view kAppIcon32[] = {
    "................................",
    "........KKK...........KKK.......",
    "........KgK...........KgK.......",
    "........KgK...........KgK.......",
    "..KKKKKKKgKKKKKKKKKKKKKgKKKKKK..",
    "..KRRRRRKgKRRRRRRRRRRRKgKRRRRKG.",
    "..KRRRRRKgKRRRRRRRRRRRKgKRRRRKG.",
    "..KRRRRRKgKRRRRRRRRRRRKgKRRRRKG.",
    "..KRRRRRKKKRRRRRRRRRRRKKKRRRRKG.",
    "..KRRRRRRRRRRRRRRRRRRRRRRRRRRKG.",
    "..KRRRRRRRRRRRRRRRRRRRRRRRRRRKG.",
    "..KrrrrrrrrrrrrrrrrrrrrrrrrrrKG.",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWKG.",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWKG.",
    "..KWWWWWWWBBBBBBBBBWWWWWWWWWWKG.",
    "..KWWWWWWWBBBBBBBBBBBWWWWWWWWKG.",
    "..KWWWWWWWBBBBBBBBBBBBWWWWWWWKG.",
    "..KWWWWWWWBBBBWWWWWBBBWWWWWWWKG.",
    "..KWWWWWWWBBBBWWWWWBBBWWWWWWWKG.",
    "..KWWWWWWWBBBBWWWWWBBBWWWWWWWKG.",
    "..KWWWWWWWBBBBWWWWWBBBWWWWWWWKG.",
    "..KWWWWWWWBBBBBBBBBBBBWWWWWWWKG.",
    "..KWWWWWWWBBBBBBBBBBBWWWWWWWWKG.",
    "..KWWWWWWWBBBBBBBBBWWWWWWWWWWKG.",
    "..KWWWWWWWBBBBWWWWWWWWWWWWWWWKG.",
    "..KWWWWWWWBBBBWWWWWWWWWWWWWWWKG.",
    "..KWWWWWWWBBBBWWWWWWWWWWWWWWWKG.",
    "..KWWWWWWWBBBBWWWWWWWWWWWWWWWKG.",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWKG.",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKKG.",
    "...GGGGGGGGGGGGGGGGGGGGGGGGGGGG.",
    "................................",
};

// The build fails unless HasSize accepts the small table as 16 by 16, which is the size
// app_icon.bmp gets.
static_assert(HasSize(kAppIcon16, 16, 16));
// The same check for the 32-pixel table; each of its rows must hold exactly 32 characters.
static_assert(HasSize(kAppIcon32, 32, 32));

}  // namespace dz
