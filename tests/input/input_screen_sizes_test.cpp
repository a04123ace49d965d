#include "dialogs/common/caption_width.h"
#include "input/form_layout.h"
#include "input/icon_display.h"
#include "input/input_screen.h"
#include "input/views_over_new_schedule.h"
#include "program/command_ids.h"
#include "store/item_schema.h"
#include "views/zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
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

// Whether a stretch [low, high] of the form, now shown at [low, high], can
// be scrolled by up to `most` pixels more than `scrolled` into [seenLow,
// seenHigh]: whole, or each of its pixels when it is longer than that.
bool CanBeScrolledIntoView(int low, int high, int seenLow, int seenHigh, int scrolled, int most)
{
    low += scrolled;
    high += scrolled;
    if (high - low <= seenHigh - seenLow) return std::max(0, high - seenHigh) <= std::min(most, low - seenLow);
    return low >= seenLow && high <= seenHigh + most;
}

// The window's sizes at every step of the zoom up to the largest, and
// narrow windows with large text.
class InputScreenInAnyWindow : public InputScreenAtWindowSizes {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(InputScreenAtWindowSizes::SetUp());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QScrollBar* Bar(Qt::Orientation orientation) const
    {
        for (QScrollBar* bar : Area()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            if (bar->orientation() == orientation && bar->isVisible()) return bar;
        return nullptr;
    }

    // The part of the view area the form is seen in: all of it but its
    // scroll bars.
    QRect Seen() const
    {
        QRect seen = Area()->rect();
        if (const QScrollBar* down = Bar(Qt::Vertical)) seen.setRight(down->x() - 1);
        if (const QScrollBar* across = Bar(Qt::Horizontal)) seen.setBottom(across->y() - 1);
        return seen;
    }

    // Whether the scroll bars can bring the control into view.
    bool CanBeScrolledTo(const QWidget& control) const
    {
        const QScrollBar* down = Bar(Qt::Vertical);
        const QScrollBar* across = Bar(Qt::Horizontal);
        const QRect place = InkOf(control);
        const QRect seen = Seen();
        return CanBeScrolledIntoView(place.left(), place.right(), seen.left(), seen.right(),
                                     across ? across->value() : 0, across ? across->maximum() : 0) &&
               CanBeScrolledIntoView(place.top(), place.bottom(), seen.top(), seen.bottom(), down ? down->value() : 0,
                                     down ? down->maximum() : 0);
    }

    // Whether as much of the control is seen as the seen part can hold.
    bool IsInView(const QWidget& control) const
    {
        return Seen().intersected(control.geometry()).size() == control.size().boundedTo(Seen().size());
    }

    std::vector<QWidget*> FormControls() const
    {
        std::vector<QWidget*> controls = Shown();
        std::erase_if(controls, [](QWidget* control) { return qobject_cast<QScrollBar*>(control) != nullptr; });
        return controls;
    }

    // Tab `count` times from the control the form opened at; the controls
    // that had the keyboard, and whether each was in view while it had it.
    std::vector<std::pair<QWidget*, bool>> WalkTheRing(std::size_t count)
    {
        std::vector<std::pair<QWidget*, bool>> walk;
        for (std::size_t step = 0; step < count; ++step) {
            QWidget* focused = QApplication::focusWidget();
            if (focused == nullptr) {
                ADD_FAILURE() << "nothing has the keyboard";
                break;
            }
            walk.emplace_back(focused, IsInView(*focused));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        return walk;
    }
};

// Every control holds its caption and its text's height and can be scrolled
// into view, and the keyboard walking round the form brings each control it
// reaches into view.
TEST_P(InputScreenInAnyWindow, EveryControlCanBeSeenAndTabBringsItIntoView)
{
    Open(cmd::Input);
    for (QWidget* control : FormControls()) {
        const std::string name = ControlName(*control);
        EXPECT_TRUE(CanBeScrolledTo(*control)) << name;
        EXPECT_GE(control->width(), CaptionWidth(*control)) << name;
        if (dynamic_cast<IconDisplay*>(control) == nullptr) {
            EXPECT_GE(control->height(), QFontMetrics(control->font()).height()) << name;
        }
    }
    const std::vector<FormControl> layout = BuildFormLayout(kItemSchema);
    const auto ringSize = static_cast<std::size_t>(
        std::count_if(layout.begin(), layout.end(), [](const FormControl& control) { return control.focusable; }));
    const auto walk = WalkTheRing(ringSize);
    EXPECT_EQ(std::set(walk.begin(), walk.end()).size(), ringSize);
    for (const auto& [control, inView] : walk) EXPECT_TRUE(inView) << ControlName(*control);
}

// A memo's pad, OK and ｷｬﾝｾﾙ come into view as Tab reaches them.
TEST_P(InputScreenInAnyWindow, TabBringsTheMemoPadAndItsButtonsIntoView)
{
    Open(cmd::Memo);
    const auto walk = WalkTheRing(3);
    ASSERT_EQ(walk.size(), 3u);
    EXPECT_EQ(walk[1].first, Fixed(form_id::Ok));
    EXPECT_EQ(walk[2].first, Fixed(form_id::Cancel));
    for (const auto& [control, inView] : walk) EXPECT_TRUE(inView) << ControlName(*control);
}

using InputScreenLargerThanItsWindow = InputScreenInAnyWindow;

// Where the form overflows the window, the wheel turned over it scrolls it
// down a step and back; its scroll bars leave with it.
TEST_P(InputScreenLargerThanItsWindow, TheWheelScrollsTheForm)
{
    Open(cmd::Input);
    const QWidget* title = Field(FieldSlot::Title);
    const QRect top = title->geometry();
    const auto turn = [&](int degrees) {
        const QPointF at(Area()->width() / 2.0, Area()->height() / 2.0);
        QWheelEvent wheel(at, Area()->mapToGlobal(at), {}, {0, degrees}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Area(), &wheel);
    };
    turn(-120);
    EXPECT_EQ(title->x(), top.x());
    EXPECT_LT(title->y(), top.y());
    EXPECT_EQ(program.shell.ViewMode, kInputScreen);
    turn(120);
    EXPECT_EQ(title->geometry(), top);
    ASSERT_NE(Bar(Qt::Vertical), nullptr);
    window->OnCommand(cmd::MonthView);
    EXPECT_EQ(Bar(Qt::Vertical), nullptr);
}

// However a control gets the keyboard (a click, or a control that loses it
// passing it on), it comes into view.
TEST_P(InputScreenLargerThanItsWindow, AControlGivenTheKeyboardComesIntoView)
{
    Open(cmd::Input);
    for (const int id : {form_id::Cancel, form_id::IconButton, form_id::NoTimeButton}) {
        QWidget* button = Fixed(id);
        button->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), button);
        EXPECT_TRUE(IsInView(*button)) << ControlName(*button);
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheLargestZoom, InputScreenLargerThanItsWindow,
                         testing::Values(FormWindowSize{1024, 700, 400}, FormWindowSize{320, 480, 300}));

INSTANTIATE_TEST_SUITE_P(
    AtEveryZoom, InputScreenInAnyWindow,
    testing::Values(FormWindowSize{240, 294, 100}, FormWindowSize{240, 294, 150}, FormWindowSize{240, 294, 200},
                    FormWindowSize{240, 294, 300}, FormWindowSize{240, 294, 400}, FormWindowSize{1024, 700, 100},
                    FormWindowSize{1024, 700, 150}, FormWindowSize{1024, 700, 200}, FormWindowSize{1024, 700, 300},
                    FormWindowSize{1024, 700, 400}, FormWindowSize{1920, 1080, 100}, FormWindowSize{1920, 1080, 150},
                    FormWindowSize{1920, 1080, 200}, FormWindowSize{1920, 1080, 300}, FormWindowSize{1920, 1080, 400},
                    FormWindowSize{320, 480, 300}, FormWindowSize{640, 480, 200}));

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
