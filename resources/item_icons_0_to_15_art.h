/*
 * Declares the pixel art for item icons 0 to 15, one character per pixel, each character keyed to
 * kPicturePalette. item_icon_art.h lists the icons in kItemIcons in the same order as they are
 * declared here, so kMeetingIcon is number 0 and becomes ICON0.BMP. A character that has no
 * palette entry is caught only when draw_pictures runs: PaintRows throws and the tool exits with
 * status 1.
 */
#pragma once

#include <string_view>

namespace dz {

// Item icons 0 to 15, 12 × 12 each; '.' is the transparent background.

inline constexpr std::string_view kMeetingIcon[] = {
    "..KKK.......",
    ".KOOOK......",
    ".KOOOK.KKK..",
    ".KOOOKKOOOK.",
    "..KKK.KOOOK.",
    ".KBBBKKOOOK.",
    "KBBBBBKKKK..",
    "KBBBBKRRRRK.",
    "KBBBBKRRRRRK",
    "KBBBBKRRRRRK",
    "KBBBBKRRRRRK",
    "KKKKKKKKKKKK",
};

// Icon 1, written as ICON1.BMP; it uses K, R and W.
inline constexpr std::string_view kPhoneIcon[] = {
    "............",
    ".KKKKKKKKKK.",
    "KRRRRRRRRRRK",
    "KRRKKKKKKRRK",
    "KKK.KRRK.KKK",
    "...KRRRRK...",
    "..KRRWWRRK..",
    "..KRWRRWRK..",
    ".KRRWRRWRRK.",
    ".KRRRWWRRRK.",
    ".KRRRRRRRRK.",
    ".KKKKKKKKKK.",
};

// Icon 2 (ICON2.BMP); it uses D, g, n and K.
inline constexpr std::string_view kMealIcon[] = {
    ".D.D.D...KK.",
    ".D.D.D..KgK.",
    ".D.D.D..KgK.",
    ".DDDDD..KgK.",
    ".DDDDD..KgK.",
    "..DDD...KgK.",
    "...D....KKK.",
    "..DDD...KnK.",
    "..DDD...KnK.",
    "..DDD...KnK.",
    "..DDD...KnK.",
    "...D....KKK.",
};

// Icon 3 (ICON3.BMP); it uses seven colours: Y, o, R, W, K, P and r.
inline constexpr std::string_view kBirthdayIcon[] = {
    "..Y..Y..Y...",
    "..o..o..o...",
    "..R..R..R...",
    "..W..W..W...",
    "..R..R..R...",
    "KKKKKKKKKKK.",
    "KWWWWWWWWWK.",
    "KPWPPWPPWPK.",
    "KPPPPPPPPPK.",
    "KrrrrrrrrrK.",
    "KPPPPPPPPPK.",
    "KKKKKKKKKKK.",
};

// Icon 4 (ICON4.BMP); it uses K, W, b and B.
inline constexpr std::string_view kTravelIcon[] = {
    ".....KK.....",
    "....KWWK....",
    "....KWWK....",
    "...KKbbKK...",
    ".KKbbWWbbKK.",
    "KBBBBWWBBBBK",
    "KKKKKWWKKKKK",
    "....KWWK....",
    "....KWWK....",
    "...KKWWKK...",
    "..KBBBBBBK..",
    "..KKKKKKKK..",
};

// Icon 5 (ICON5.BMP). It is the only icon in this file with no '.', so all of it is opaque.
inline constexpr std::string_view kDoctorIcon[] = {
    "KKKKKKKKKKKK",
    "KWWWWWWWWWWK",
    "KWWWRRRRWWWK",
    "KWWWRRRRWWWK",
    "KWRRRRRRRRWK",
    "KWRRRRRRRRWK",
    "KWRRRRRRRRWK",
    "KWRRRRRRRRWK",
    "KWWWRRRRWWWK",
    "KWWWRRRRWWWK",
    "KWWWWWWWWWWK",
    "KKKKKKKKKKKK",
};

// Icon 6 (ICON6.BMP); it uses K, b, R, Y, D and g.
inline constexpr std::string_view kCarIcon[] = {
    "............",
    "............",
    "...KKKKKK...",
    "..KbbKbbbK..",
    ".KbbbKbbbbK.",
    "KRRRRRRRRRRK",
    "KRRRRRRRRRYK",
    "KRKDKRRKDKRK",
    "KKDgDKKDgDKK",
    "..KDK..KDK..",
    "............",
    "............",
};

// Icon 7 (ICON7.BMP); it uses K, g, b, B and Y.
inline constexpr std::string_view kTrainIcon[] = {
    "..KKKKKKKK..",
    ".KggggggggK.",
    ".KbbbKKbbbK.",
    ".KbbbKKbbbK.",
    ".KggggggggK.",
    ".KBBBBBBBBK.",
    ".KgYggggYgK.",
    ".KggggggggK.",
    "..KKKKKKKK..",
    "..K......K..",
    ".K........K.",
    "KKKKKKKKKKKK",
};

// Icon 8 (ICON8.BMP); it uses only K and W.
inline constexpr std::string_view kMailIcon[] = {
    "............",
    "............",
    "KKKKKKKKKKKK",
    "KKWWWWWWWWKK",
    "KWKWWWWWWKWK",
    "KWWKWWWWKWWK",
    "KWWWKWWKWWWK",
    "KWWWWKKWWWWK",
    "KWWWWWWWWWWK",
    "KWWWWWWWWWWK",
    "KKKKKKKKKKKK",
    "............",
};

// Icon 9 (ICON9.BMP); it uses only K and Y.
inline constexpr std::string_view kStarIcon[] = {
    ".....KK.....",
    "....KYYK....",
    "....KYYK....",
    "KKKKYYYYKKKK",
    "KYYYYYYYYYYK",
    ".KYYYYYYYYK.",
    "..KYYYYYYK..",
    "..KYYYYYYK..",
    ".KYYYKKYYYK.",
    ".KYYK..KYYK.",
    "KYKK....KKYK",
    "KK........KK",
};

// Icon 10 (ICON10.BMP); it uses K, R and W.
inline constexpr std::string_view kHeartIcon[] = {
    "............",
    "..KKK..KKK..",
    ".KRRRKKRRRK.",
    "KRRWRRRRRRRK",
    "KRWRRRRRRRRK",
    "KRRRRRRRRRRK",
    ".KRRRRRRRRK.",
    "..KRRRRRRK..",
    "...KRRRRK...",
    "....KRRK....",
    ".....KK.....",
    "............",
};

// Icon 11 (ICON11.BMP); it uses only B on '.', with no K outline.
inline constexpr std::string_view kMusicIcon[] = {
    "....BBBBBBB.",
    "....BBBBBBB.",
    "....B.....B.",
    "....B.....B.",
    "....B.....B.",
    "....B.....B.",
    "....B.....B.",
    "..BBB...BBB.",
    ".BBBB..BBBB.",
    ".BBBB..BBBB.",
    "..BB....BB..",
    "............",
};

// Icon 12 (ICON12.BMP); it uses K, W and R.
inline constexpr std::string_view kSportIcon[] = {
    "....KKKK....",
    "..KKWWWWKK..",
    ".KRWWWWWWRK.",
    ".KWRWWWWRWK.",
    "KRRRWWWWRRRK",
    "KWWRWWWWRWWK",
    "KWWRWWWWRWWK",
    "KRRRWWWWRRRK",
    ".KWRWWWWRWK.",
    ".KRWWWWWWRK.",
    "..KKWWWWKK..",
    "....KKKK....",
};

// Icon 13 (ICON13.BMP); it uses K, o and W.
inline constexpr std::string_view kShoppingIcon[] = {
    "....KKKK....",
    "...K....K...",
    "...K....K...",
    ".KKKKKKKKKK.",
    ".KooooooooK.",
    ".KooooooooK.",
    ".KWWWWWWWWK.",
    ".KooooooooK.",
    ".KooooooooK.",
    ".KooooooooK.",
    ".KooooooooK.",
    ".KKKKKKKKKK.",
};

// Icon 14 (ICON14.BMP); it uses K, Y and n.
inline constexpr std::string_view kMoneyIcon[] = {
    "....KKKK....",
    "..KKYYYYKK..",
    ".KYnnYYnnYK.",
    ".KYYnnnnYYK.",
    "KYYYYnnYYYYK",
    "KYYnnnnnnYYK",
    "KYYYYnnYYYYK",
    "KYYnnnnnnYYK",
    ".KYYYnnYYYK.",
    ".KYYYnnYYYK.",
    "..KKYYYYKK..",
    "....KKKK....",
};

// Icon 15, the last in this file (ICON15.BMP); it uses K, R, W, b and n.
inline constexpr std::string_view kHomeIcon[] = {
    ".....KK.....",
    "....KRRK....",
    "...KRRRRK...",
    "..KRRRRRRK..",
    ".KRRRRRRRRK.",
    "KKKKKKKKKKKK",
    ".KWWWWWWWWK.",
    ".KWbbWWnnWK.",
    ".KWbbWWnnWK.",
    ".KWWWWWnnWK.",
    ".KWWWWWnnWK.",
    ".KKKKKKKKKK.",
};

}  // namespace dz
