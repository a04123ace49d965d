#pragma once

#include <string_view>

namespace dz {

// The IANA zone a Windows time zone name stands for (Outlook and Exchange
// write "W. Europe Standard Time" and leave out its definition); empty for
// a name it does not know.
std::string_view IanaZoneOfWindowsName(std::string_view name);

}  // namespace dz
