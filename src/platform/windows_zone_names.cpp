/*
 * Maps a Windows time-zone name to one IANA zone name, using a fixed table of 32 pairs. The lookup
 * is a linear scan, so nothing relies on the order of the rows, and a new row can go anywhere. An
 * unknown name gives an empty string_view, which callers can test with empty().
 */
#include "platform/windows_zone_names.h"

#include <array>
#include <utility>

namespace dz {

namespace {

// The main zone of each Windows name, from the Unicode CLDR's mapping.
constexpr std::array<std::pair<std::string_view, std::string_view>, 32> kZones{{
    {"AUS Eastern Standard Time", "Australia/Sydney"},
    {"Alaskan Standard Time", "America/Anchorage"},
    {"Atlantic Standard Time", "America/Halifax"},
    {"Central Europe Standard Time", "Europe/Budapest"},
    {"Central European Standard Time", "Europe/Warsaw"},
    {"Central Standard Time", "America/Chicago"},
    {"China Standard Time", "Asia/Shanghai"},
    {"E. Australia Standard Time", "Australia/Brisbane"},
    {"E. Europe Standard Time", "Europe/Chisinau"},
    {"E. South America Standard Time", "America/Sao_Paulo"},
    {"Eastern Standard Time", "America/New_York"},
    {"FLE Standard Time", "Europe/Kiev"},
    {"GMT Standard Time", "Europe/London"},
    {"GTB Standard Time", "Europe/Bucharest"},
    {"Greenwich Standard Time", "Atlantic/Reykjavik"},
    {"Hawaiian Standard Time", "Pacific/Honolulu"},
    {"India Standard Time", "Asia/Kolkata"},
    {"Israel Standard Time", "Asia/Jerusalem"},
    {"Korea Standard Time", "Asia/Seoul"},
    {"Mountain Standard Time", "America/Denver"},
    {"New Zealand Standard Time", "Pacific/Auckland"},
    {"Pacific Standard Time", "America/Los_Angeles"},
    {"Romance Standard Time", "Europe/Paris"},
    {"Russian Standard Time", "Europe/Moscow"},
    {"SE Asia Standard Time", "Asia/Bangkok"},
    {"Singapore Standard Time", "Asia/Singapore"},
    {"South Africa Standard Time", "Africa/Johannesburg"},
    {"Taipei Standard Time", "Asia/Taipei"},
    {"Tokyo Standard Time", "Asia/Tokyo"},
    {"US Mountain Standard Time", "America/Phoenix"},
    {"UTC", "UTC"},
    {"W. Europe Standard Time", "Europe/Berlin"},
}};

}  // namespace

std::string_view IanaZoneOfWindowsName(std::string_view name)
{
    // The comparison is exact and case-sensitive, so "utc", or a name with trailing spaces, finds
    // nothing.
    for (const auto& [windows, iana] : kZones)
        if (windows == name) return iana;
    // The empty view points at no storage, while a found view points into a string literal that
    // lives for the whole program.
    return {};
}

}  // namespace dz
