#pragma once

#include "pixel_image.h"

#include <span>
#include <string_view>

namespace dz {

inline constexpr int kToolbarButtonSize = 16;

// Three calendar pages fanned out: the three-month view.
inline constexpr std::string_view kThreeMonthButton[] = {
    "KKKKKKKKKK......",
    "KRRRRRRRRK......",
    "KRRRRRRRRK......",
    "KWWKKKKKKKKKK...",
    "KWWKRRRRRRRRK...",
    "KWWKRRRRRRRRK...",
    "KWWKWWKKKKKKKKKK",
    "KWWKWWKRRRRRRRRK",
    "KWWKWWKRRRRRRRRK",
    "KKKKWWKWWWWWWWWK",
    "...KWWKWGWGWGWWK",
    "...KWWKWWWWWWWWK",
    "...KKKKWGWGWGWWK",
    "......KWWWWWWWWK",
    "......KWGWGWGWWK",
    "......KKKKKKKKKK",
};

// One calendar page ruled into days, today in blue: the month view.
inline constexpr std::string_view kMonthButton[] = {
    "KKKKKKKKKKKKKKKK",
    "KRRRRRRRRRRRRRRK",
    "KRRRRRRRRRRRRRRK",
    "KKKKKKKKKKKKKKKK",
    "KWWGWWGWWGWWGWWK",
    "KWWGWWGWWGWWGWWK",
    "KGGGGGGGGGGGGGGK",
    "KWWGWWGBBGWWGWWK",
    "KWWGWWGBBGWWGWWK",
    "KGGGGGGGGGGGGGGK",
    "KWWGWWGWWGWWGWWK",
    "KWWGWWGWWGWWGWWK",
    "KGGGGGGGGGGGGGGK",
    "KWWGWWGWWGWWGWWK",
    "KWWGWWGWWGWWGWWK",
    "KKKKKKKKKKKKKKKK",
};

// A page of seven day columns, Sunday pink and Saturday blue: the week view.
inline constexpr std::string_view kWeekButton[] = {
    "................",
    "KKKKKKKKKKKKKKKK",
    "KRRRRRRRRRRRRRRK",
    "KRRRRRRRRRRRRRRK",
    "KKKKKKKKKKKKKKKK",
    "KPPWWggWWggWWbbK",
    "KPPWWggBBggWWbbK",
    "KPPWWggBBggWWbbK",
    "KPPBBggBBggWWbbK",
    "KPPBBggWWggWWbbK",
    "KPPWWggWWggBBbbK",
    "KPPWWggWWggBBbbK",
    "KPPWWggWWggWWbbK",
    "KPPWWggWWggWWbbK",
    "KPPWWggWWggWWbbK",
    "KKKKKKKKKKKKKKKK",
};

// A page of hour lines with a clock in front: the day schedule.
inline constexpr std::string_view kDayButton[] = {
    "KKKKKKKKKKKK....",
    "KRRRRRRRRRRK....",
    "KRRRRRRRRRRK....",
    "KKKKKKKKKKKK....",
    "KWWWWWWWWWWK....",
    "KGGWBBBBBBWK....",
    "KWWWWWWWWWWK....",
    "KGGWGGGGGKKKKK..",
    "KWWWWWWWKWWWWWK.",
    "KGGWBBBKWWWKWWWK",
    "KWWWWWWKWWWKWWWK",
    "KGGWGGGKWWWRKKWK",
    "KWWWWWWKWWWWWWWK",
    "KGGWGGGKWWWWWWWK",
    "KWWWWWWWKWWWWWK.",
    "KKKKKKKKKKKKKK..",
};

// A pencil writing on a ruled page: the input screen.
inline constexpr std::string_view kInputButton[] = {
    "KKKKKKKKKKK..KK.",
    "KWWWWWWWWWK.KPPK",
    "KWWWWWWWWWKKPPPK",
    "KWGGGGGGGWKggPK.",
    "KWWWWWWWWKYYgK..",
    "KWWWWWWWKYYyK...",
    "KWGGGGGKYYyK....",
    "KWWWWWKYYyK.....",
    "KWWWWKYYyKK.....",
    "KWGGKOYyKWK.....",
    "KWWWOOOKWWK.....",
    "KWWKOOKWWWK.....",
    "KWGKKGGGGWK.....",
    "KWWWWWWWWWK.....",
    "KKKKKKKKKKK.....",
    "................",
};

// Two ticked lines and one open box: the ToDo list.
inline constexpr std::string_view kToDoButton[] = {
    "................",
    ".....NN.........",
    ".N..NN..DDDDDDDD",
    ".NNNN...........",
    "..NN............",
    "................",
    ".....NN.........",
    ".N..NN..DDDDDD..",
    ".NNNN...........",
    "..NN............",
    "................",
    ".KKKK...........",
    ".KWWK...DDDDDDD.",
    ".KWWK...........",
    ".KKKK...........",
    "................",
};

// A padlock: secret mode.
inline constexpr std::string_view kSecretButton[] = {
    "................",
    ".....KKKKKK.....",
    "....KggggggK....",
    "...KggKKKKggK...",
    "...KggK..KggK...",
    "...KggK..KggK...",
    "...KggK..KggK...",
    ".KKKKKKKKKKKKKK.",
    ".KYYYYYYYYYYYYK.",
    ".KYYYYKKKKYYYYK.",
    ".KYYYYKKKKYYYYK.",
    ".KYYYYYKKYYYYYK.",
    ".KYYYYYKKYYYYYK.",
    ".KyyyyyyyyyyyyK.",
    ".KKKKKKKKKKKKKK.",
    "................",
};

// A red cross: delete the item.
inline constexpr std::string_view kDeleteButton[] = {
    "................",
    "..rr........rr..",
    ".rRRr......rRRr.",
    ".rRRRr....rRRRr.",
    "..rRRRr..rRRRr..",
    "...rRRRrrRRRr...",
    "....rRRRRRRr....",
    ".....rRRRRr.....",
    ".....rRRRRr.....",
    "....rRRRRRRr....",
    "...rRRRrrRRRr...",
    "..rRRRr..rRRRr..",
    ".rRRRr....rRRRr.",
    ".rRRr......rRRr.",
    "..rr........rr..",
    "................",
};

// A window with arrows pushing out to the corners: hide the menu, use the whole screen.
inline constexpr std::string_view kFullScreenButton[] = {
    "BBBB........BBBB",
    "BB............BB",
    "B.B..........B.B",
    "B..B........B..B",
    "....KKKKKKKK....",
    "....KBBBBBBK....",
    "....KWWWWWWK....",
    "....KWWWWWWK....",
    "....KWWWWWWK....",
    "....KWWWWWWK....",
    "....KWWWWWWK....",
    "....KKKKKKKK....",
    "B..B........B..B",
    "B.B..........B.B",
    "BB............BB",
    "BBBB........BBBB",
};

// The buttons in the order of the toolbar strip.
inline constexpr std::span<const std::string_view> kToolbarButtons[] = {
    kThreeMonthButton, kMonthButton, kWeekButton, kDayButton, kInputButton,
    kToDoButton, kSecretButton, kDeleteButton, kFullScreenButton,
};

static_assert(HasSize(kThreeMonthButton, kToolbarButtonSize, kToolbarButtonSize));
static_assert(HasSize(kMonthButton, kToolbarButtonSize, kToolbarButtonSize));
static_assert(HasSize(kWeekButton, kToolbarButtonSize, kToolbarButtonSize));
static_assert(HasSize(kDayButton, kToolbarButtonSize, kToolbarButtonSize));
static_assert(HasSize(kInputButton, kToolbarButtonSize, kToolbarButtonSize));
static_assert(HasSize(kToDoButton, kToolbarButtonSize, kToolbarButtonSize));
static_assert(HasSize(kSecretButton, kToolbarButtonSize, kToolbarButtonSize));
static_assert(HasSize(kDeleteButton, kToolbarButtonSize, kToolbarButtonSize));
static_assert(HasSize(kFullScreenButton, kToolbarButtonSize, kToolbarButtonSize));

}  // namespace dz
