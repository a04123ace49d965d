/*
 * Holds the drawing objects the views share, and makes, selects and drops them at the window's
 * fixed moments. CreateFonts makes the fonts and PrepareDrawKit makes the colours.
 * ResetDrawKitColors and ReleaseDrawKit drop objects so that the next Prepare or Create call
 * remakes them from the settings. Select calls skip any object that was not made, so they can be
 * called before creation or after release. Grown icon copies are rebuilt whenever the icon size
 * changes or the icons are released.
 */
#include "views/draw_kit.h"

#include "settings/settings.h"
#include "views/kit_font.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace dz {

namespace {

// The system font is never drawn with: it stands in the surface while the
// text fonts are replaced.
constexpr QLatin1String kSystemFace("System");
constexpr int kSystemFontHeight = 8;
// The pocket screen's width, whose font sizes a wider window keeps.
constexpr int kPocketScreenWidth = 240;

// One row per text font, in KitFont order, naming the settings members that hold its face and
// size.
struct TextFontRow {
    std::u16string Settings::*face;
    std::int32_t Settings::*size;
    int widthDivisor;  // automatic height = client width / this
};

// On a 240-pixel client these divisors give 10, 13 and 17 pixels for the small, mid and big fonts.
constexpr TextFontRow kTextFontRows[] = {
    {&Settings::SmallFontName, &Settings::SmallFontSize, 24},
    {&Settings::MidFontName, &Settings::MidFontSize, 18},
    {&Settings::BigFontName, &Settings::BigFontSize, 14},
};

// A stored colour of 0 means "the default" for the background and gray.
ColorRef OrDefault(std::int32_t stored, ColorRef fallback)
{
    return stored == 0 ? fallback : static_cast<ColorRef>(stored);
}

template <class Object>
void SelectIfMade(Surface& surface, const std::optional<Object>& object)
{
    if (object) surface.Select(*object);
}

// The colour static controls are painted with, read when it is used: the
// application's palette may still change after the kit is made (the style
// and the desktop theme set it).
ColorRef StaticControlColor() { return ToColorRef(QApplication::palette().color(QPalette::Window).rgb()); }

}  // namespace

DrawKit::DrawKit(Settings& settings) : settings_(settings) {}

void DrawKit::CreateSystemFont() { systemFont_ = CreateKitFont(kSystemFace, kSystemFontHeight); }

void DrawKit::LoadIconBitmaps()
{
    icons_.Load(QString::fromStdU16String(settings_.ExecuteName), QCoreApplication::applicationFilePath());
    GrowIcons();
}

void DrawKit::GrowIcons()
{
    // Grown copies are kept only when the size differs from 12. At 12 the slots are emptied and
    // DrawIcon copies the originals.
    const bool grown = iconSize_ != kIconSize;
    for (int number = 0; number < kIconCount; ++number) {
        const QImage* icon = icons_.Icon(number);
        grownIcons_[static_cast<std::size_t>(number)] = grown && icon ? GrownIcon(*icon, iconSize_) : QImage();
    }
    const QImage* fallback = icons_.Fallback();
    grownFallback_ = grown && fallback ? GrownIcon(*fallback, iconSize_) : QImage();
}

void DrawKit::CreateFonts(Surface& surface, int clientWidth, FontScale scale)
{
    // The system font is selected first so that no old text font stays selected while textFonts_
    // is cleared.
    SelectFont(surface, KitFont::System);
    textFonts_ = {};
    // Up to the pocket screen's width (in logical pixels) the device's rule
    // holds as it is; the size stored is the one the device would store
    // for the logical width, so that the settings still read there.
    const double ratio = std::max(scale.devicePixelRatio, 1.0);
    // Example: at ratio 2, a client 480 device pixels wide still counts as pocket-sized, with a
    // logical width of 240.
    const bool pocket = clientWidth <= kPocketScreenWidth * ratio;
    const int logicalWidth = static_cast<int>(clientWidth / ratio);
    // While pocket-sized, icons follow only the pixel ratio; beyond that they follow the full
    // factor, zoom included. At ratio 2 the icon side is 24.
    const int iconSize = static_cast<int>(std::lround(kIconSize * (pocket ? ratio : scale.Factor())));
    if (iconSize != iconSize_) {
        iconSize_ = iconSize;
        GrowIcons();
    }
    for (std::size_t i = 0; i < textFonts_.size(); ++i) {
        const TextFontRow& row = kTextFontRows[i];
        QString face = QString::fromStdU16String(settings_.*row.face);
        int height = 0;
        // A leading blank marks an automatic face. The emptied name makes CreateKitFont pick
        // kAutomaticFace.
        if (face.startsWith(QLatin1Char(' '))) {
            face.clear();
            if (pocket) {
                // The height counts device pixels while the stored size uses the logical width. A
                // 480-pixel client at ratio 2 draws the small font at 20 pixels and stores 10.
                height = clientWidth / row.widthDivisor;
                settings_.*row.size = logicalWidth / row.widthDivisor;
            } else {
                // A wider window stores the size the font has at 240 pixels and then scales it.
                // For example, the mid font's 13 at factor 1.5 gives 19.
                settings_.*row.size = kPocketScreenWidth / row.widthDivisor;
                height = static_cast<int>(settings_.*row.size * scale.Factor());
            }
        } else {
            height = static_cast<int>(settings_.*row.size * scale.Factor());
        }
        textFonts_[i] = CreateKitFont(face, height);
        SelectIfMade(surface, textFonts_[i]);
        // The metrics are read from the surface, so they describe whichever font is selected after
        // the step above.
        metrics_[i] = surface.Metrics();
    }
}

int DrawKit::TextWidth(KitFont font, const QString& text) const
{
    // at() throws for KitFont::System, since only the three text fonts have slots.
    const std::optional<QFont>& made = textFonts_.at(static_cast<std::size_t>(font));
    return made ? QFontMetrics(*made).horizontalAdvance(text) : 0;
}

void DrawKit::PrepareDrawKit(Surface& surface)
{
    // Only missing objects are made, so repeated calls keep the existing ones. New colours in the
    // settings take effect through ResetDrawKitColors.
    if (!linePen_) linePen_ = Pen{static_cast<ColorRef>(settings_.LineColor)};
    if (!backgroundBrush_) backgroundBrush_ = Brush{BackgroundColor()};
    if (!grayBrush_) grayBrush_ = Brush{GrayColor()};
    for (std::size_t i = 0; i < fixedBrushes_.size(); ++i) {
        if (!fixedBrushes_[i]) fixedBrushes_[i] = Brush{kCategoryBackgrounds[kFirstFixedCategory + i]};
    }
    surface.SetTextColor(static_cast<ColorRef>(settings_.TextColor));
    SelectLinePen(surface);
    SelectBackgroundBrush(surface, false);
}

void DrawKit::ResetDrawKitColors(Surface& surface)
{
    // The stock pen and brush are selected first so that the surface holds none of the objects
    // about to be dropped.
    surface.Select(kBlackPen);
    surface.Select(kWhiteBrush);
    linePen_.reset();
    backgroundBrush_.reset();
    grayBrush_.reset();
    fixedBrushes_ = {};
    PrepareDrawKit(surface);
}

void DrawKit::ReleaseDrawKit(std::optional<Surface>& backBuffer)
{
    backBuffer.reset();
    textFonts_ = {};
    systemFont_.reset();
    linePen_.reset();
    backgroundBrush_.reset();
    grayBrush_.reset();
    fixedBrushes_ = {};
    staticBrushReleased_ = true;
    icons_.Release();
    // With the icons released, every grown copy is emptied.
    GrowIcons();
}

void DrawKit::SelectFont(Surface& surface, KitFont font) const
{
    SelectIfMade(surface, font == KitFont::System ? systemFont_ : textFonts_[static_cast<std::size_t>(font)]);
}

void DrawKit::SelectLinePen(Surface& surface) const { SelectIfMade(surface, linePen_); }

void DrawKit::SelectBackgroundBrush(Surface& surface, bool gray) const
{
    SelectIfMade(surface, gray ? grayBrush_ : backgroundBrush_);
    // The background colour is set even when the brush was never made.
    surface.SetBackgroundColor(gray ? GrayColor() : BackgroundColor());
}

void DrawKit::SelectItemColor(Surface& surface, ColorCategory category) const
{
    const ColorCategory known = KnownCategory(category);
    if (known == kNoColorCategory)
        surface.Select(kWhiteBrush);
    else if (known == kGrayCategory)
        SelectIfMade(surface, grayBrush_);
    else
        SelectIfMade(surface, fixedBrushes_[known - kFirstFixedCategory]);
    surface.SetBackgroundColor(kCategoryBackgrounds[known]);
}

void DrawKit::SelectStaticBrush(Surface& surface) const
{
    // The palette is read, and a new brush made, on each call.
    const ColorRef color = StaticControlColor();
    if (!staticBrushReleased_) surface.Select(Brush{color});
    surface.SetBackgroundColor(color);
}

void DrawKit::DrawIcon(Surface& surface, int number, int x, int y) const
{
    if (number < 0 || number >= kIconCount) return;
    const QImage* icon = icons_.Icon(number);
    const QImage* bitmap = icon ? icon : icons_.Fallback();
    if (!bitmap) return;
    // At the native size the original is copied as a fixed 12-pixel square, with no grown copy.
    if (iconSize_ == kIconSize) {
        surface.CopyWithColorKey(x, y, kIconSize, kIconSize, *bitmap);
        return;
    }
    // The grown copy matches whichever picture was chosen above: the icon's own slot or the grown
    // fallback.
    const QImage& grown = icon ? grownIcons_[static_cast<std::size_t>(number)] : grownFallback_;
    surface.CopyWithColorKey(x, y, grown.width(), grown.height(), grown);
}

ColorRef DrawKit::BackgroundColor() const { return OrDefault(settings_.BackColor, kWhite); }

ColorRef DrawKit::GrayColor() const { return OrDefault(settings_.GrayColor, kDefaultGrayColor); }

}  // namespace dz
