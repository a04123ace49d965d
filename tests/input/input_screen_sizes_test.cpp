#include "dialogs/common/caption_width.h"
#include "input/form_layout.h"
#include "input/icon_display.h"
#include "input/input_screen.h"
#include "input/views_over_new_schedule.h"
#include "program/command_ids.h"
#include "store/item_schema.h"
#include "views/zoom.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

struct FormWindowSize {
    int width;
    int height;
    int zoom;
};

std::string ControlName(const QWidget& control)
{
    QString text = control.objectName();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) text += " " + label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) text += " " + group->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) text += " " + button->text();
    return text.toStdString();
}

// Where a control shows something: a label only as far as its text reaches.
QRect InkOf(const QWidget& control)
{
    QRect place = control.geometry();
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->alignment() & Qt::AlignLeft)
        place.setWidth(CaptionWidth(*label));
    return place;
}

// The real input screen in the main window, at a window size and a zoom.
class InputScreenAtWindowSizes : public ViewsOverANewSchedule, public testing::WithParamInterface<FormWindowSize> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        window->OnCommand(cmd::PlainZoom);
        while (window->ZoomPercent() < GetParam().zoom) window->OnCommand(cmd::ZoomIn);
        ASSERT_EQ(window->ZoomPercent(), GetParam().zoom);
        Resize(GetParam().height);
    }

    void Resize(int height)
    {
        window->resize(GetParam().width, height);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == GetParam().width && window->height() == height; }));
    }

    void Open(int command)
    {
        window->OnCommand(command);
        ASSERT_EQ(program.shell.ViewMode, kInputScreen);
    }

    QWidget* Area() const { return window->findChild<QWidget*>(QStringLiteral("viewArea")); }

    // The form's controls on the screen.
    std::vector<QWidget*> Shown() const
    {
        std::vector<QWidget*> shown;
        for (QWidget* child : Area()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) shown.push_back(child);
        return shown;
    }

    QWidget* Control(int id) const { return Area()->findChild<QWidget*>(QStringLiteral("control%1").arg(id)); }
    QWidget* Fixed(int id) const { return Area()->findChild<QWidget*>(QStringLiteral("fixed%1").arg(id)); }
    QWidget* Field(FieldSlot slot) const
    {
        const std::vector<FormControl> layout = BuildFormLayout(kItemSchema);
        for (const FormControl& control : layout)
            if (control.slot == slot) return Control(control.id);
        return nullptr;
    }
};

// Every control lies in the view area, holds its whole caption and its
// text's height, and no two controls cover each other (a group box only
// frames its controls).
TEST_P(InputScreenAtWindowSizes, EveryCaptionFitsAndNothingOverlaps)
{
    Open(cmd::Input);
    const std::vector<QWidget*> shown = Shown();
    ASSERT_GT(shown.size(), 20u);
    for (QWidget* control : shown) {
        const std::string name = ControlName(*control);
        EXPECT_TRUE(Area()->rect().contains(control->geometry())) << name;
        EXPECT_GE(control->width(), CaptionWidth(*control)) << name;
        if (dynamic_cast<IconDisplay*>(control) != nullptr) continue;
        EXPECT_GE(control->height(), QFontMetrics(control->font()).height()) << name;
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            EXPECT_GE(edit->width(), QFontMetrics(edit->font()).horizontalAdvance(edit->text())) << name;
        }
    }
    for (QWidget* one : shown) {
        for (QWidget* other : shown) {
            if (one >= other || qobject_cast<QGroupBox*>(one) || qobject_cast<QGroupBox*>(other)) continue;
            EXPECT_FALSE(InkOf(*one).intersects(InkOf(*other))) << ControlName(*one) << " and " << ControlName(*other);
        }
    }
}

// The fields reach across the window; a taller window gives all its
// height to the memo, and the controls below it move down.
TEST_P(InputScreenAtWindowSizes, TheFieldsTakeTheWidthAndTheMemoTheHeight)
{
    Open(cmd::Input);
    const int width = Area()->width();
    for (const FieldSlot slot : {FieldSlot::Title, FieldSlot::Memo})
        EXPECT_GE(Field(slot)->geometry().right(), width * 95 / 100) << static_cast<int>(slot);
    QWidget* memo = Field(FieldSlot::Memo);
    QWidget* ok = Fixed(form_id::Ok);
    EXPECT_GE(ok->geometry().bottom(), Area()->height() * 95 / 100);
    const QRect title = Field(FieldSlot::Title)->geometry();
    const QRect memoBefore = memo->geometry();
    const QRect okBefore = ok->geometry();

    Resize(GetParam().height + 120);
    EXPECT_EQ(Field(FieldSlot::Title)->geometry(), title);
    EXPECT_EQ(memo->geometry(), memoBefore.adjusted(0, 0, 0, 120));
    EXPECT_EQ(ok->geometry(), okBefore.translated(0, 120));
}

// The memo pad of a memo ends above the OK and ｷｬﾝｾﾙ buttons.
TEST_P(InputScreenAtWindowSizes, TheMemoPadLeavesTheButtonsFree)
{
    Open(cmd::Memo);
    auto* pad = Area()->findChild<QPlainTextEdit*>(QStringLiteral("memoPad"));
    ASSERT_TRUE(pad->isVisible());
    for (const int id : {form_id::Ok, form_id::Cancel}) {
        EXPECT_TRUE(Fixed(id)->isVisible());
        EXPECT_FALSE(pad->geometry().intersects(Fixed(id)->geometry())) << id;
    }
    EXPECT_TRUE(Area()->rect().contains(pad->geometry()));
}

INSTANTIATE_TEST_SUITE_P(AtThePocketSizeTheDesktopsAndFullScreen, InputScreenAtWindowSizes,
                         testing::Values(FormWindowSize{240, 294, 100}, FormWindowSize{1024, 700, 100},
                                         FormWindowSize{1920, 1080, 100}, FormWindowSize{1024, 700, 150},
                                         FormWindowSize{1920, 1080, 150}, FormWindowSize{1024, 700, 200},
                                         FormWindowSize{1920, 1080, 200}, FormWindowSize{240, 294, 200}));

using InputScreenAtPocketWindowSize = InputScreenAtWindowSizes;

// At the pocket size every control stands where the device's form units put
// it, whatever the zoom, and the icon display is 12 × 12; a check box may
// reach further right, over nothing, to hold its caption.
TEST_P(InputScreenAtPocketWindowSize, TheFormStandsWhereItsUnitsSay)
{
    Open(cmd::Input);
    const std::vector<FormControl> layout = BuildFormLayout(kItemSchema);
    for (const FormControl& control : layout) {
        const QWidget* widget = control.kind >= ControlKind::NoTimeButton ? Fixed(control.id) : Control(control.id);
        const PixelRect pixels = ToPixels(control.rect, Area()->width(), Area()->height(), 0);
        EXPECT_EQ(widget->pos(), QPoint(pixels.left, pixels.top)) << ControlName(*widget);
        if (control.kind == ControlKind::IconDisplay) {
            EXPECT_EQ(widget->size(), QSize(kIconDisplaySize, kIconDisplaySize));
        } else if (control.kind == ControlKind::CheckBox) {
            EXPECT_GE(widget->width(), pixels.width) << ControlName(*widget);
            EXPECT_EQ(widget->height(), pixels.height) << ControlName(*widget);
        } else if (control.kind != ControlKind::ColourList) {
            EXPECT_EQ(widget->size(), QSize(pixels.width, pixels.height)) << ControlName(*widget);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtEveryZoom, InputScreenAtPocketWindowSize,
                         testing::Values(FormWindowSize{240, 294, 100}, FormWindowSize{240, 294, 200}));

// On a screen of two device pixels per logical pixel the view area counts
// twice the pixels; the controls stand where they stand on a plain screen.
TEST_F(ViewsOverANewSchedule, TheFormIsPlacedInTheWindowsLogicalPixels)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    QWidget area;
    InputScreen screen(program, *window, &area, {});
    const auto titleAt = [&](double ratio) {
        program.kit.SetFontScale({ratio, kPlainZoomPercent});
        program.screen.ClientWidth = static_cast<int>(240 * ratio);
        program.screen.ViewHeight = static_cast<int>(kPocketFormHeight * ratio);
        screen.OnResize();
        return screen.Form().Control(1)->geometry();
    };
    EXPECT_EQ(titleAt(2.0), titleAt(1.0));
    EXPECT_EQ(titleAt(1.0), QRect(30, 8, 204, 19));
}

}  // namespace
}  // namespace dz
