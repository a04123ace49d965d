#pragma once

#include <string>

namespace dz {

// Messages in the desktop's notification area, seen even when the window is
// hidden or on another workspace. Where the desktop has none, nothing shows.
class DesktopNotifications {
public:
    virtual ~DesktopNotifications() = default;
    virtual void Notify(const std::u16string& summary, const std::u16string& body) = 0;
    // Takes the last notification away, once what it told of has been seen.
    virtual void Close() = 0;
};

}  // namespace dz
