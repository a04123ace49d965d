#pragma once

#include "views/color_category.h"
#include "views/icon_bitmaps.h"
#include "views/surface.h"

#include <QFont>

#include <array>
#include <cstddef>
#include <optional>

namespace dz {

struct Settings;

// The three text fonts come first, in this order: they index the kit's tables.
enum class KitFont { Small, Mid, Big, System };

// How much larger than the pocket screen's the fonts of a wider window are:
// the screen's device pixels per logical pixel (the client width counts
// device pixels) and the user's zoom.
struct FontScale {
    double devicePixelRatio = 1.0;
    int zoomPercent = 100;

    double Factor() const { return devicePixelRatio * zoomPercent / 100.0; }
};

// One cell per day of the month view's five rows (row × 7 + column).
inline constexpr int kDayColorCells = 35;

// The drawing objects every view shares: the three text fonts sized from the
// client width, the neutral system font, the line pen, the background, gray
// and category brushes, the static brush and the item icons. The objects are
// made at fixed moments of the window's life and selected into the surface
// the views draw on; an object that was never made (or was released) is
// simply not selected, leaving the surface's current one in use.
//
// Colours and font choices come from the settings, which the kit reads when
// it makes its objects; the automatic font sizes are written back into them.
// Needs the application object: the static colour is the palette's.
// A measure that a layout divides by or steps with: never below one pixel,
// even before the fonts exist.
inline int AtLeastOnePixel(int measure) { return measure > 1 ? measure : 1; }

class DrawKit {
public:
    explicit DrawKit(Settings& settings);

    void CreateSystemFont();
    // The fallback picture and the icon files beside the program named by
    // ExecuteName, or beside the running program where those are missing.
    void LoadIconBitmaps();
    // On every resize and after the options: the three text fonts anew. A
    // face name starting with a blank sizes its font from the client width
    // as the pocket device did, up to the pocket screen's width; a wider
    // window keeps the pocket screen's sizes, times `scale`, so that it shows
    // more rather than larger. That size, before the scale, is stored. Any
    // other face keeps its stored size, times `scale`. Ends with the big font
    // selected.
    void CreateFonts(Surface& surface, int clientWidth, FontScale scale);
    // The same at the scale last set: every view's fonts, and so its
    // layout, follow the window's pixel ratio and the user's zoom.
    void CreateFonts(Surface& surface, int clientWidth) { CreateFonts(surface, clientWidth, scale_); }
    void SetFontScale(FontScale scale) { scale_ = scale; }
    FontScale Scale() const { return scale_; }
    // Makes the pen and brushes that are missing, sets the text colour and
    // selects the line pen and the background brush.
    void PrepareDrawKit(Surface& surface);
    // Forgets the pen and brushes and makes them again from the settings'
    // colours. The caller repaints.
    void ResetDrawKitColors(Surface& surface);
    // Drops the surface and every object of the kit.
    void ReleaseDrawKit(std::optional<Surface>& backBuffer);

    void SelectFont(Surface& surface, KitFont font) const;
    void SelectLinePen(Surface& surface) const;
    void SelectBackgroundBrush(Surface& surface, bool gray) const;
    // Categories outside 1..7 select the stock white brush.
    void SelectItemColor(Surface& surface, ColorCategory category) const;
    void SelectStaticBrush(Surface& surface) const;

    // The icon at (x, y), IconSize() square, pure green transparent; the
    // fallback picture when its file did not load, nothing for a number
    // outside 0..31.
    void DrawIcon(Surface& surface, int number, int x, int y) const;
    // The side of a drawn icon: the pocket screen's 12 pixels (times the
    // screen's pixel ratio) while the fonts follow the device, beyond it
    // grown with the fonts' scale.
    int IconSize() const { return iconSize_; }
    // A distance measured from an icon on the pocket screen, grown as the
    // icon is.
    int IconSpan(int pocketPixels) const { return pocketPixels * iconSize_ / kIconSize; }
    const IconBitmaps& Icons() const { return icons_; }

    int SmallHeight() const { return Kept(KitFont::Small).height; }
    int SmallCharWidth() const { return Kept(KitFont::Small).averageCharWidth; }
    int MidHeight() const { return Kept(KitFont::Mid).height; }
    int MidCharWidth() const { return Kept(KitFont::Mid).averageCharWidth; }
    int BigHeight() const { return Kept(KitFont::Big).height; }
    int BigCharWidth() const { return Kept(KitFont::Big).averageCharWidth; }
    // How wide a text draws in one of the three text fonts; 0 while that
    // font is not made.
    int TextWidth(KitFont font, const QString& text) const;

    // The colour category each month cell was left with by the last full
    // paint; the cursor inverts through it.
    std::array<ColorCategory, kDayColorCells>& DayColorTable() { return dayColorTable_; }
    const std::array<ColorCategory, kDayColorCells>& DayColorTable() const { return dayColorTable_; }

private:
    const TextMetrics& Kept(KitFont font) const { return metrics_[static_cast<std::size_t>(font)]; }
    ColorRef BackgroundColor() const;
    ColorRef GrayColor() const;

    Settings& settings_;
    FontScale scale_;
    std::array<std::optional<QFont>, 3> textFonts_;
    std::array<TextMetrics, 3> metrics_{};
    std::optional<QFont> systemFont_;
    std::optional<Pen> linePen_;
    std::optional<Brush> backgroundBrush_;
    std::optional<Brush> grayBrush_;
    std::array<std::optional<Brush>, kColorCategoryCount - kFirstFixedCategory> fixedBrushes_;
    bool staticBrushReleased_ = false;
    // The icons grown to iconSize_ once, not at every paint; empty while
    // the icons are drawn at their own size.
    void GrowIcons();

    IconBitmaps icons_;
    int iconSize_ = kIconSize;
    std::array<QImage, kIconCount> grownIcons_;
    QImage grownFallback_;
    std::array<ColorCategory, kDayColorCells> dayColorTable_{};
};

}  // namespace dz
