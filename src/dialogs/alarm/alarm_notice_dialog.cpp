/*
 * Builds the alarm notice from a table of controls laid out in dialog units, growing the window
 * and moving the buttons down by the height of the missed-alarms list when there is one. A QTimer
 * drives the AlarmNoticeTicker, and a tick that reports true closes the dialog as OK. Buttons, the
 * close box and the timer all end in done, and the destructor covers the remaining case; closed_
 * makes sure ticker_.Close runs at most once.
 */
#include "dialogs/alarm/alarm_notice_dialog.h"

#include "alarm/alarm_notice.h"
#include "settings/settings.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace dz {

namespace {

// Decides what BuildControls makes of an entry: a wrapped, centred label, a plain label for the
// missed list, or a push button for the rest.
enum class ControlKind { DefaultButton, Button, CentredText, MissedList };

// A control of the dialog's template; the rectangle is in dialog units
// (a quarter of the average character width, an eighth of its height).
struct ControlEntry {
    int id;
    ControlKind kind;
    const char16_t* caption;
    QRect units;
};

constexpr int kWidthUnits = 120;
constexpr int kHeightUnits = 58;
// The missed alarms go between the text and the buttons, which move down
// by the list's height; a line is 8 units high.
constexpr int kButtonsTop = 40;
constexpr int kLineUnits = 8;

// The three buttons are 34 units wide with 4-unit gaps, filling 5 to 115 of the 120-unit width.
// The missed list's height of 0 is replaced by MissedListUnits.
const std::array<ControlEntry, 5> kControls{{
    {AlarmNoticeDialog::kOk, ControlKind::DefaultButton, u"OK", {5, kButtonsTop, 34, 14}},
    {AlarmNoticeDialog::kSnoozeFive, ControlKind::Button, u"5分.", {43, kButtonsTop, 34, 14}},
    {AlarmNoticeDialog::kText, ControlKind::CentredText, u"", {5, 5, 110, 30}},
    {AlarmNoticeDialog::kSnoozeSet, ControlKind::Button, u"%d Min.", {81, kButtonsTop, 34, 14}},
    {AlarmNoticeDialog::kMissed, ControlKind::MissedList, u"", {5, 37, 110, 0}},
}};

// The height is the heading plus one line per missed alarm, plus 2. For example, three missed
// alarms give 4 * 8 + 2 = 34 units, and the dialog grows from 58 to 92 units high.
int MissedListUnits(const AlarmNotice& notice)
{
    if (notice.missed.empty()) return 0;
    return static_cast<int>(notice.missed.size() + 1) * kLineUnits + 2;
}

QString MissedListText(const AlarmNotice& notice)
{
    QString text = QString::fromUtf16(kMissedHeading.data(), static_cast<qsizetype>(kMissedHeading.size()));
    for (const std::u16string& line : notice.missed) text += QLatin1Char('\n') + QString::fromStdU16String(line);
    return text;
}

// Converts dialog units to pixels from the font: across, a unit is a quarter of averageCharWidth;
// down, an eighth of height. Integer division rounds down, so with an 8-pixel average width, 34
// units become 68 pixels.
class DialogUnits {
public:
    explicit DialogUnits(const QFontMetrics& metrics) : baseX_(metrics.averageCharWidth()), baseY_(metrics.height()) {}
    QRect Pixels(const QRect& units) const
    {
        return QRect(X(units.x()), Y(units.y()), X(units.width()), Y(units.height()));
    }
    QSize Pixels(int width, int height) const { return QSize(X(width), Y(height)); }

private:
    int X(int units) const { return units * baseX_ / 4; }
    int Y(int units) const { return units * baseY_ / 8; }

    int baseX_;
    int baseY_;
};

}  // namespace

AlarmNoticeDialog::AlarmNoticeDialog(const Settings& settings, Sound& sound, const AlarmNotice& notice, QWidget* owner)
    : QDialog(owner), ticker_(settings, sound)
{
    setWindowTitle(QStringLiteral("予定のｱﾗｰﾑ"));
    BuildControls(settings, notice);
    timer_.setInterval(AlarmNoticeTicker::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &AlarmNoticeDialog::Tick);
    timer_.start();
}

AlarmNoticeDialog::~AlarmNoticeDialog()
{
    // A dialog destroyed without passing through done still has its ticker closed here.
    if (!closed_) ticker_.Close();
}

void AlarmNoticeDialog::BuildControls(const Settings& settings, const AlarmNotice& notice)
{
    const DialogUnits units(fontMetrics());
    const int listUnits = MissedListUnits(notice);
    setFixedSize(units.Pixels(kWidthUnits, kHeightUnits + listUnits));
    for (const ControlEntry& entry : kControls) {
        QString caption = QString::fromUtf16(entry.caption);
        QRect place = entry.units;
        QWidget* control = nullptr;
        if (entry.kind == ControlKind::MissedList) {
            // Without missed alarms no list control is made, and listUnits of 0 leaves the buttons
            // at their table positions.
            if (listUnits == 0) continue;
            auto* label = new QLabel(MissedListText(notice), this);
            // Plain text, so alarm texts are never read as rich-text markup.
            label->setTextFormat(Qt::PlainText);
            place.setHeight(listUnits);
            control = label;
        } else if (entry.kind == ControlKind::CentredText) {
            auto* label = new QLabel(QString::fromStdU16String(notice.text), this);
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            label->setTextFormat(Qt::PlainText);
            control = label;
        } else {
            // Only the buttons move down by the list's height; the text stays above the list.
            place.translate(0, listUnits);
            if (entry.id == kSnoozeSet)
                caption = caption.replace(QStringLiteral("%d"), QString::number(settings.AlarmSuspendTime));
            auto* button = new QPushButton(caption, this);
            // No button becomes default by taking focus, so only OK answers the Return key.
            button->setAutoDefault(false);
            if (entry.kind == ControlKind::DefaultButton) {
                button->setDefault(true);
                button->setFocus();
            }
            // Each button ends the dialog with its own id as the result.
            connect(button, &QPushButton::clicked, this, [this, id = entry.id] { done(id); });
            control = button;
        }
        // Control finds controls by this name.
        control->setObjectName(QString::number(entry.id));
        control->setGeometry(units.Pixels(place));
    }
}

QWidget* AlarmNoticeDialog::Control(int id) const
{
    return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void AlarmNoticeDialog::Tick()
{
    // The closed_ check drops ticks that arrive after done has run.
    if (!closed_ && ticker_.Tick()) done(kOk);
}

void AlarmNoticeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The notice must be seen: it comes to the front whenever it shows.
    raise();
    activateWindow();
}

// Escape and the close box end the dialog as kClosedBox, through done, so the ticker is closed as
// well.
void AlarmNoticeDialog::reject() { done(kClosedBox); }

void AlarmNoticeDialog::done(int result)
{
    // done can run more than once; the timer stop and ticker close happen only the first time.
    if (!closed_) {
        closed_ = true;
        timer_.stop();
        ticker_.Close();
    }
    QDialog::done(result);
}

}  // namespace dz
