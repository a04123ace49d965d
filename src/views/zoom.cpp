#include "views/zoom.h"

#include <algorithm>
#include <array>

namespace dz {
namespace {

// The steps desktop programs offer, so that a few presses reach any of them.
constexpr std::array kZoomSteps{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 350, 400};
// The mid font's height on the pocket screen, which the zoom scales.
constexpr int kPocketMidHeight = 13;

}  // namespace

int ZoomedIn(int percent)
{
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return next == kZoomSteps.end() ? kMaxZoomPercent : *next;
}

int ZoomedOut(int percent)
{
    const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return next == kZoomSteps.begin() ? kMinZoomPercent : *(next - 1);
}

int DesktopZoom(int desktopTextHeight)
{
    const int percent = (desktopTextHeight * 100 + kPocketMidHeight / 2) / kPocketMidHeight;
    return std::clamp(percent, kPlainZoomPercent, kMaxZoomPercent);
}

std::optional<int> ParseZoom(std::u16string_view text)
{
    if (text.empty() || text.size() > 3) return std::nullopt;
    int percent = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        percent = percent * 10 + (c - u'0');
    }
    if (percent < kMinZoomPercent || percent > kMaxZoomPercent) return std::nullopt;
    return percent;
}

std::u16string ZoomText(int percent)
{
    std::u16string text;
    for (const char c : std::to_string(percent)) text.push_back(static_cast<char16_t>(c));
    return text;
}

}  // namespace dz
