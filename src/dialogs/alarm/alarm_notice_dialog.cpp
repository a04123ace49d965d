#include "dialogs/alarm/alarm_notice_dialog.h"

#include "settings/settings.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace dz {

namespace {

enum class ControlKind { DefaultButton, Button, CentredText };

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

const std::array<ControlEntry, 4> kControls{{
    {AlarmNoticeDialog::kOk, ControlKind::DefaultButton, u"OK", {5, 40, 34, 14}},
    {AlarmNoticeDialog::kSnoozeFive, ControlKind::Button, u"5分.", {43, 40, 34, 14}},
    {AlarmNoticeDialog::kText, ControlKind::CentredText, u"", {5, 5, 110, 30}},
    {AlarmNoticeDialog::kSnoozeSet, ControlKind::Button, u"%d Min.", {81, 40, 34, 14}},
}};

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

AlarmNoticeDialog::AlarmNoticeDialog(const Settings& settings, Sound& sound, QWidget* owner)
    : QDialog(owner), ticker_(settings, sound)
{
    setWindowTitle(QStringLiteral("予定のｱﾗｰﾑ"));
    BuildControls(settings);
    timer_.setInterval(AlarmNoticeTicker::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &AlarmNoticeDialog::Tick);
    timer_.start();
}

AlarmNoticeDialog::~AlarmNoticeDialog()
{
    if (!closed_) ticker_.Close();
}

void AlarmNoticeDialog::BuildControls(const Settings& settings)
{
    const DialogUnits units(fontMetrics());
    setFixedSize(units.Pixels(kWidthUnits, kHeightUnits));
    for (const ControlEntry& entry : kControls) {
        QString caption = QString::fromUtf16(entry.caption);
        QWidget* control = nullptr;
        if (entry.kind == ControlKind::CentredText) {
            auto* label = new QLabel(QString::fromStdU16String(settings.AlarmText), this);
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            label->setTextFormat(Qt::PlainText);
            control = label;
        } else {
            if (entry.id == kSnoozeSet)
                caption = caption.replace(QStringLiteral("%d"), QString::number(settings.AlarmSuspendTime));
            auto* button = new QPushButton(caption, this);
            button->setAutoDefault(false);
            if (entry.kind == ControlKind::DefaultButton) {
                button->setDefault(true);
                button->setFocus();
            }
            connect(button, &QPushButton::clicked, this, [this, id = entry.id] { done(id); });
            control = button;
        }
        control->setObjectName(QString::number(entry.id));
        control->setGeometry(units.Pixels(entry.units));
    }
}

QWidget* AlarmNoticeDialog::Control(int id) const
{
    return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void AlarmNoticeDialog::Tick()
{
    if (!closed_ && ticker_.Tick()) done(kOk);
}

void AlarmNoticeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The notice must be seen: it comes to the front whenever it shows.
    raise();
    activateWindow();
}

void AlarmNoticeDialog::reject() { done(kClosedBox); }

void AlarmNoticeDialog::done(int result)
{
    if (!closed_) {
        closed_ = true;
        timer_.stop();
        ticker_.Close();
    }
    QDialog::done(result);
}

}  // namespace dz
