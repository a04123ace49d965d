/*
 * Declares the pixel art for item icons 16 to 31, one character per pixel, each character looked
 * up in kPicturePalette when PaintRows paints it. kItemIcons takes these icons in declaration
 * order after the sixteen of item_icons_0_to_15_art.h, so kOfficeIcon is number 16 and becomes
 * ICON16.BMP. Every icon here has some '.', which becomes the transparent key colour. A character
 * missing from the palette stops draw_pictures with status 1.
 */
#pragma once

#include <string_view>

namespace dz {

// Item icons 16 to 31, 12 × 12 each; '.' is the transparent background.

inline constexpr std::string_view kOfficeIcon[] = {
    ".KKKKKKK....",
    ".KgggggK....",
    ".KbgbgbK....",
    ".KgggggKKKKK",
    ".KbgbgbKgggK",
    ".KgggggKbgbK",
    ".KbgbgbKgggK",
    ".KgggggKbgbK",
    ".KbgbgbKgggK",
    ".KgggggKbgbK",
    ".KggnggKgggK",
    "KKKKKKKKKKKK",
};

// Icon 17 (ICON17.BMP); it uses K, W, G and B.
inline constexpr std::string_view kSchoolIcon[] = {
    "............",
    ".KK......KK.",
    "KWWKK..KKWWK",
    "KWWWWKKWWWWK",
    "KWGGWKKWGGWK",
    "KWWWWKKWWWWK",
    "KWGGWKKWGGWK",
    "KWWWWKKWWWWK",
    "KWWWWKKWWWWK",
    "KKKKBKKBKKKK",
    ".KBBBBBBBBK.",
    "..KKKKKKKK..",
};

// Icon 18 (ICON18.BMP); it uses R, K and P.
inline constexpr std::string_view kPartyIcon[] = {
    "........RR..",
    "KKKKKKKKRRKK",
    "KPPPPPPPPPPK",
    ".KPPPPPPPPK.",
    "..KPPPPPPK..",
    "...KPPPPK...",
    "....KPPK....",
    ".....KK.....",
    ".....KK.....",
    ".....KK.....",
    "...KKKKKK...",
    "............",
};

// Icon 19 (ICON19.BMP); it uses g, K, n and W.
inline constexpr std::string_view kCoffeeIcon[] = {
    "...g..g.....",
    "..g..g......",
    "...g..g.....",
    ".KKKKKKKK...",
    ".KnnnnnnKKK.",
    ".KWWWWWWK.K.",
    ".KWWWWWWK.K.",
    ".KWWWWWWKKK.",
    "..KWWWWK....",
    "KKKKKKKKKKK.",
    ".KgggggggK..",
    "..KKKKKKK...",
};

// Icon 20 (ICON20.BMP); it uses K, R and W.
inline constexpr std::string_view kAlarmIcon[] = {
    ".KKK....KKK.",
    "KRRKKKKKKRRK",
    "KRKWWWWWWKRK",
    ".KWWWKWWWWK.",
    "KWWWWKWWWWWK",
    "KWWWWKWWWWWK",
    "KWWWWKKKWWWK",
    "KWWWWWWWWWWK",
    ".KWWWWWWWWK.",
    "..KKKKKKKK..",
    ".KK......KK.",
    "............",
};

// Icon 21 (ICON21.BMP); it uses only K and R.
inline constexpr std::string_view kFlagIcon[] = {
    ".KK.........",
    ".KK.........",
    ".KKRRRR.....",
    ".KKRRRRRRRR.",
    ".KKRRRRRRRR.",
    ".KKRRRRRRRR.",
    ".KK....RRRR.",
    ".KK.........",
    ".KK.........",
    ".KK.........",
    ".KK.........",
    "KKKK........",
};

// Icon 22 (ICON22.BMP); it uses K, Y and R.
inline constexpr std::string_view kGiftIcon[] = {
    "..KKK..KKK..",
    ".KYYYKKYYYK.",
    "..KKYYYYKK..",
    "KKKKKYYKKKKK",
    "KRRRRYYRRRRK",
    "KKKKKYYKKKKK",
    ".KRRRYYRRRK.",
    ".KRRRYYRRRK.",
    ".KRRRYYRRRK.",
    ".KRRRYYRRRK.",
    ".KRRRYYRRRK.",
    ".KKKKKKKKKK.",
};

// Icon 23 (ICON23.BMP); it uses o, K and Y.
inline constexpr std::string_view kSunIcon[] = {
    ".....oo.....",
    ".o...oo...o.",
    "..o......o..",
    "....KKKK....",
    "...KYYYYK...",
    "ooKYYYYYYKoo",
    "ooKYYYYYYKoo",
    "...KYYYYK...",
    "....KKKK....",
    "..o......o..",
    ".o...oo...o.",
    ".....oo.....",
};

// Icon 24 (ICON24.BMP); it uses K, V and P.
inline constexpr std::string_view kUmbrellaIcon[] = {
    ".....KK.....",
    "...KKVVKK...",
    "..KVVVVVVK..",
    ".KVVPVVVVVK.",
    "KVVPVVVVVVVK",
    "KVVVVVVVVVVK",
    "KKKKKKKKKKKK",
    "......K.....",
    "......K.....",
    "...K..K.....",
    "...K..K.....",
    "....KK......",
};

// Icon 25 (ICON25.BMP); it uses K, W and R.
inline constexpr std::string_view kMedicineIcon[] = {
    "........KKK.",
    ".......KWWWK",
    "......KWWWWK",
    ".....KWWWWWK",
    "....KRKWWWK.",
    "...KRRRKWK..",
    "..KRRRRRK...",
    ".KRRRRRK....",
    "KRRRRRK.....",
    "KRRRRK......",
    "KRRRK.......",
    ".KKK........",
};

// Icon 26 (ICON26.BMP); it uses K, g, B and b.
inline constexpr std::string_view kComputerIcon[] = {
    "KKKKKKKKKKKK",
    "KggggggggggK",
    "KgKKKKKKKKgK",
    "KgKBBBBBBKgK",
    "KgKBbbBBBKgK",
    "KgKBBBBBBKgK",
    "KgKKKKKKKKgK",
    "KggggggggggK",
    "KKKKKKKKKKKK",
    "....KggK....",
    "..KKKKKKKK..",
    "..KKKKKKKK..",
};

// Icon 27 (ICON27.BMP); it uses K, D, Y, b and B.
inline constexpr std::string_view kCameraIcon[] = {
    "............",
    "...KKKK.....",
    "KKKDDDDKKKKK",
    "KDDDKKKKDDYK",
    "KDDKbbbbKDDK",
    "KDKbBBbbbKDK",
    "KDKbBbbbbKDK",
    "KDKbbbbbbKDK",
    "KDDKbbbbKDDK",
    "KDDDKKKKDDDK",
    "KKKKKKKKKKKK",
    "............",
};

// Icon 28 (ICON28.BMP); it uses only K and Y.
inline constexpr std::string_view kKeyIcon[] = {
    "............",
    "............",
    "............",
    ".KKKK.......",
    "KYYYYKKKKKK.",
    "KYKKYYYYYYYK",
    "KYKKYYYYYYYK",
    "KYYYYKKYKYK.",
    ".KKKK..K.K..",
    "............",
    "............",
    "............",
};

// Icon 29 (ICON29.BMP); it uses D, K and R.
inline constexpr std::string_view kHaircutIcon[] = {
    ".D........D.",
    ".DD......DD.",
    "..DD....DD..",
    "...DD..DD...",
    "....DKKD....",
    ".....KK.....",
    "....RRRR....",
    "...RR..RR...",
    ".RRRR..RRRR.",
    "RR..R..R..RR",
    "RR..R..R..RR",
    ".RRR....RRR.",
};

// Icon 30 (ICON30.BMP); it uses K, R and N.
inline constexpr std::string_view kFlowerIcon[] = {
    "...K.KK.K...",
    "..KRKRRKRK..",
    "..KRRRRRRK..",
    "..KRRRRRRK..",
    "...KRRRRK...",
    "....KKKK....",
    ".....NN.....",
    ".NN..NN..NN.",
    "..NN.NN.NN..",
    "...NNNNNN...",
    ".....NN.....",
    ".....NN.....",
};

// Icon 31, the last entry in kItemIcons (ICON31.BMP); it uses K and Y.
inline constexpr std::string_view kWarningIcon[] = {
    ".....KK.....",
    "....KYYK....",
    "....KYYK....",
    "...KYKKYK...",
    "...KYKKYK...",
    "..KYYKKYYK..",
    "..KYYKKYYK..",
    ".KYYYYYYYYK.",
    ".KYYYKKYYYK.",
    "KYYYYKKYYYYK",
    "KYYYYYYYYYYK",
    "KKKKKKKKKKKK",
};

}  // namespace dz
