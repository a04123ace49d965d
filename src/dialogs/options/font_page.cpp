/*
 * Lets the user pick a face and a height for each of three font rows. Load fills each face list
 * with the automatic entry and the desktop's families, and remembers the saved height in sizes_.
 * Any later change of face refills that row's size list through FillSizes. Apply writes back the
 * face name and, for a real face, a height that reads as a number.
 */
#include "dialogs/options/font_page.h"

#include "platform/qt/qt_text.h"
#include "settings/settings.h"
#include "views/kit_font.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>

namespace dz {
namespace {

// Inclusive bounds of the heights FillSizes tries: 67 candidates.
constexpr int kSmallestHeight = 8;
constexpr int kLargestHeight = 74;

using K = DialogControlKind;

const DialogControl kFontControls[] = {
    {-1, K::Label, u"ちいさめ", 5, 6, 34, 10},  {1058, K::ComboBox, u"", 40, 4, 76, 13},
    {1061, K::ComboBox, u"", 119, 4, 29, 13},   {-1, K::Label, u"まんなか", 5, 24, 34, 10},
    {1059, K::ComboBox, u"", 40, 22, 76, 13},   {1062, K::ComboBox, u"", 119, 22, 29, 13},
    {-1, K::Label, u"おっきい", 5, 42, 34, 10}, {1060, K::ComboBox, u"", 40, 40, 76, 13},
    {1063, K::ComboBox, u"", 119, 40, 29, 13},
};

// The desktop's font families a face list offers; vertical faces (their
// names begin with "@") are left out.
QStringList Faces()
{
    QStringList faces;
    for (const QString& family : QFontDatabase::families())
        if (!family.startsWith(QLatin1Char('@'))) faces.append(family);
    return faces;
}

}  // namespace

const FontPage::Row FontPage::kRows[3] = {
    {1058, 1061, &Settings::SmallFontName, &Settings::SmallFontSize},
    {1059, 1062, &Settings::MidFontName, &Settings::MidFontSize},
    {1060, 1063, &Settings::BigFontName, &Settings::BigFontSize},
};

FontPage::FontPage() : OptionsPage(u"ﾌｫﾝﾄ", {152, 58}, kFontControls)
{
    // row is captured by value, so each lambda refills only its own row's size list.
    for (std::size_t row = 0; row < std::size(kRows); ++row)
        connect(List(kRows[row].faceList), &QComboBox::currentIndexChanged, this, [this, row] { FillSizes(row); });
}

QComboBox* FontPage::List(int id) const { return static_cast<QComboBox*>(Item(id)); }

void FontPage::Load(const Settings& settings)
{
    const QStringList faces = Faces();
    for (std::size_t row = 0; row < std::size(kRows); ++row) {
        sizes_[row] = settings.*kRows[row].size;
        QComboBox* faceList = List(kRows[row].faceList);
        // Blocks currentIndexChanged during the rebuild, so FillSizes runs once per row after the
        // loop.
        const QSignalBlocker quiet(faceList);
        faceList->clear();
        faceList->addItem(ToQString(kAutomatic));
        faceList->addItems(faces);
        // An unknown saved name gives findText -1, so no face is selected and Apply skips the row.
        faceList->setCurrentIndex(faceList->findText(ToQString(settings.*kRows[row].name)));
    }
    for (std::size_t row = 0; row < std::size(kRows); ++row) FillSizes(row);
}

// The heights a face has a font of exactly, as the drawing kit makes them.
void FontPage::FillSizes(std::size_t row)
{
    QComboBox* sizes = List(kRows[row].sizeList);
    sizes->clear();
    const QComboBox* faceList = List(kRows[row].faceList);
    // Index 0 is the automatic entry and -1 is no selection; both leave the size list empty and
    // disabled.
    const bool automatic = faceList->currentIndex() <= 0;
    sizes->setEnabled(!automatic);
    if (automatic) return;
    for (int height = kSmallestHeight; height <= kLargestHeight; ++height) {
        const std::optional<QFont> font = CreateKitFont(faceList->currentText(), height);
        // A height is offered only if the font created for it measures exactly that height.
        if (font && QFontMetrics(*font).height() == height) sizes->addItem(QString::number(height));
    }
    const QString current = QString::number(sizes_[row]);
    int chosen = 0;
    for (int i = 0; i < sizes->count(); ++i) {
        // Matches by prefix: a saved 1 picks the first height starting with 1, such as 10. When
        // nothing matches, the first entry is chosen.
        if (sizes->itemText(i).startsWith(current)) {
            chosen = i;
            break;
        }
    }
    sizes->setCurrentIndex(sizes->count() > 0 ? chosen : -1);
}

void FontPage::Apply(Settings& settings) const
{
    for (const Row& row : kRows) {
        const QComboBox* faceList = List(row.faceList);
        // With no face selected, both of this row's settings keep their values.
        if (faceList->currentIndex() < 0) continue;
        settings.*row.name = FromQString(faceList->currentText());
        if (faceList->currentIndex() == 0) continue;
        // The automatic face keeps the size; so does a face without sizes.
        bool read = false;
        const int size = List(row.sizeList)->currentText().toInt(&read);
        if (read) settings.*row.size = size;
    }
}

}  // namespace dz
