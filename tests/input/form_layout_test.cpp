/*
 * Tests the item form's layout and navigation. BuildFormLayout turns kItemSchema into a list of
 * controls in focus order. ToPixels scales form units to a window, FitForm sizes the form to a
 * view area with scroll bars, and NextInFocusRing and MnemonicTarget choose which control gets
 * focus. The helpers name each control by its caption, or an uncaptioned one by its slot or kind,
 * so a whole layout is compared as one space-separated string.
 */
#include "input/form_layout.h"

#include "store/item_schema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

// A control named by its caption, or by its value for an unnamed field.
std::u16string NameOf(const FormControl& control)
{
    // A caption wins over the slot, so a labelled control is always named by its label.
    if (!control.caption.empty()) return std::u16string(control.caption);
    switch (control.slot) {
    case FieldSlot::Title: return u"Title";
    case FieldSlot::StartTime: return u"Start";
    case FieldSlot::EndTime: return u"End";
    case FieldSlot::Location: return u"Location";
    case FieldSlot::LeadTime: return u"Lead";
    case FieldSlot::Memo: return u"Memo";
    case FieldSlot::ItemDate: return u"Date";
    case FieldSlot::ConsecutiveDays: return u"Days";
    case FieldSlot::RepeatRule: return u"Repeat";
    default: break;
    }
    // A control with no caption and no named slot is named by its kind. Anything else gives "?",
    // which makes an unexpected control visible in the joined string.
    if (control.kind == ControlKind::ColourList) return u"Colours";
    if (control.kind == ControlKind::IconDisplay) return u"Icon";
    return u"?";
}

// With focusableOnly set, controls outside the focus ring are skipped.
std::u16string Joined(const std::vector<FormControl>& controls, bool focusableOnly)
{
    std::u16string names;
    for (const FormControl& control : controls) {
        if (focusableOnly && !control.focusable) continue;
        if (!names.empty()) names += u' ';
        names += NameOf(control);
    }
    return names;
}

// Returns the first control with that name. On a miss it records a failure and returns 0, so the
// test goes on without indexing past the end.
std::size_t IndexOf(const std::vector<FormControl>& controls, std::u16string_view name)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (NameOf(controls[i]) == name) return i;
    }
    ADD_FAILURE() << "no control of that name";
    return 0;
}

TEST(FormLayout, TheItemSchemaMakesItsControlsAndTheFixedOnes)
{
    const std::vector<FormControl> controls = BuildFormLayout(kItemSchema);
    // 27 controls from the schema followed by 7 more.
    ASSERT_EQ(controls.size(), 27u + 7u);
    EXPECT_EQ(Joined(controls, false),
              u"表題 Title 開始 Start 終了 End 場所 Location 有効 事前 Lead ｱﾗｰﾑ ﾒﾓ Memo 期日 Date 連続 Days 詳細 "
              u"Repeat 月 週 日 背景色 To 秘 表示 指定なし 8:00 - 9:00 ｱｲｺﾝ OK ｷｬﾝｾﾙ Colours Icon");
}

TEST(FormLayout, TheFocusRingLeavesOutLabelsAndGroups)
{
    const std::vector<FormControl> controls = BuildFormLayout(kItemSchema);
    // Compared with the full list, the ring drops labels and groups such as 表題, 開始, 事前, ｱﾗｰﾑ, 背景色
    // and 表示, but keeps 有効 and the check boxes.
    EXPECT_EQ(Joined(controls, true),
              u"Title Start End Location 有効 Lead Memo Date Days Repeat 月 週 日 To 秘 指定なし 8:00 - 9:00 ｱｲｺﾝ OK "
              u"ｷｬﾝｾﾙ Colours Icon");
}

TEST(FormLayout, ACheckBoxTakesTheRectangleOfItsLabel)
{
    const std::vector<FormControl> controls = BuildFormLayout(kItemSchema);
    const FormControl& day = controls[IndexOf(controls, u"日")];
    EXPECT_EQ(day.kind, ControlKind::CheckBox);
    EXPECT_EQ(day.slot, FieldSlot::ShowInDay);
    // The check box sits at the label's rectangle, x 106, y 102, 34 wide and 12 high, takes focus
    // itself and keeps its mnemonic.
    EXPECT_EQ(day.rect, (FormRect{106, 102, 34, 12}));
    EXPECT_TRUE(day.focusSelf);
    EXPECT_TRUE(day.mnemonic);
    EXPECT_EQ(controls[IndexOf(controls, u"Title")].textLimit, 64);
    EXPECT_EQ(controls[IndexOf(controls, u"Start")].kind, ControlKind::TimeField);
}

TEST(FormLayout, TheMemoPadLeavesTheButtonsOfMemoModeFree)
{
    const std::vector<FormControl> controls = BuildFormLayout(kItemSchema);
    for (const std::u16string_view name : {u"OK", u"ｷｬﾝｾﾙ"}) {
        const FormRect button = controls[IndexOf(controls, name)].rect;
        for (const FormRect pad : {kMemoPadRect, kTitleLineRect}) {
            // Two rectangles are apart when one lies wholly above, below, left or right of the
            // other; because of <=, edges that touch count as apart.
            const bool apart = pad.y + pad.height <= button.y || button.y + button.height <= pad.y ||
                               pad.x + pad.width <= button.x || button.x + button.width <= pad.x;
            EXPECT_TRUE(apart) << pad.y;
        }
    }
}

TEST(FormLayout, FormUnitsScaleWithTheWindow)
{
    const FormRect title{32, 4, 218, 9};
    // The same title rectangle becomes {30, 9, 204, 20} in a 240×294 window and {60, 18, 408, 41}
    // in one twice as large. Given 24 as the last argument in a 240×270 window, its y becomes 24 +
    // 8.
    EXPECT_EQ(ToPixels(title, 240, 294, 0), (PixelRect{30, 9, 204, 20}));
    EXPECT_EQ(ToPixels(title, 240, 270, 24), (PixelRect{30, 24 + 8, 204, 18}));
    EXPECT_EQ(ToPixels(title, 480, 588, 0), (PixelRect{60, 18, 408, 41}));
}

// A view area, the text's growth, and the form FitForm makes of them with
// 15-pixel scroll bars, its memo ending at y 40 below a bar of 24 pixels.
struct AreaAndText {
    // Inputs to FitForm and the FormView it must return.
    int clientWidth;
    int viewHeight;
    double textGrowth;
    FormView form;
};

constexpr int kStretchLine = 40;

// The form `width` × `height`, of which seenWidth × seenHeight is seen, with
// rows grown as tall as `rows`.
FormView Form(int seenWidth, int seenHeight, int width, int height, int rows)
{
    // Fixes the stretch line and the 24-pixel bar in the frame, so each case lists only the sizes
    // that differ.
    return {{width, rows, height - rows, kStretchLine, 24}, width, height, seenWidth, seenHeight};
}

class FormInViewArea : public testing::TestWithParam<AreaAndText> {};

// The form keeps the pocket form's size grown with its text; a smaller area
// shows part of it beside the scroll bars it needs, a larger one gives its
// height to the memo.
TEST_P(FormInViewArea, KeepsItsRowsAndScrollsWhereTheAreaIsSmaller)
{
    const AreaAndText& area = GetParam();
    // The arguments are client width, view height, bar height, text growth, stretch line and
    // scroll bar width.
    const FormView form = FitForm(area.clientWidth, area.viewHeight, 24, area.textGrowth, kStretchLine, 15);
    EXPECT_EQ(form, area.form) << form.seenWidth << " x " << form.seenHeight << " of " << form.width << " x "
                               << form.height << ", rows " << form.frame.rowsHeight;
}

// At growth 1.0, a 240×273 area shows the whole form with rows as tall as the area. At 1.8 in
// 1024×663, the rows grow to 491 and the rest of the height goes to the memo. At 3.6 the form
// grows to 983 high, so a vertical bar takes 15 pixels of width and leaves 1009 seen. A 300×400
// area at 2.0 needs both bars and shows 285×385 of a 480×546 form. In 440×400, the 491-high form
// needs a vertical bar, which leaves 425 seen pixels for the 432-wide form, so a horizontal bar is
// needed too.
INSTANTIATE_TEST_SUITE_P(FromThePocketScreenToSmallWindowsWithLargeText, FormInViewArea,
                         testing::Values(AreaAndText{240, 273, 1.0, Form(240, 273, 240, 273, 273)},
                                         AreaAndText{1024, 663, 1.8, Form(1024, 663, 1024, 663, 491)},
                                         AreaAndText{1024, 632, 3.6, Form(1009, 632, 1009, 983, 983)},
                                         AreaAndText{300, 400, 2.0, Form(285, 385, 480, 546, 546)},
                                         // One bar takes so much room that the other side overflows too.
                                         AreaAndText{400, 500, 1.8, Form(385, 485, 432, 491, 491)},
                                         AreaAndText{440, 400, 1.8, Form(425, 385, 432, 491, 491)},
                                         AreaAndText{450, 500, 1.8, Form(450, 500, 450, 500, 491)}));

TEST(FormLayout, TheFocusRingWrapsAtBothEnds)
{
    const std::vector<FormControl> controls = BuildFormLayout(kItemSchema);
    const std::size_t title = IndexOf(controls, u"Title");
    const std::size_t cancel = IndexOf(controls, u"ｷｬﾝｾﾙ");
    const std::size_t icon = IndexOf(controls, u"Icon");
    // With no focus, a forward move goes to Title. Back from Title wraps to Icon, forward from
    // Icon wraps to Title, and Lead is followed by Memo, skipping the ｱﾗｰﾑ and ﾒﾓ labels. Starting
    // from a label outside the ring gives nullopt.
    EXPECT_EQ(NextInFocusRing(controls, std::nullopt, false), title);
    EXPECT_EQ(NextInFocusRing(controls, title, true), icon);
    EXPECT_EQ(NextInFocusRing(controls, icon, false), title);
    EXPECT_EQ(NextInFocusRing(controls, cancel, false), IndexOf(controls, u"Colours"));
    EXPECT_EQ(NextInFocusRing(controls, IndexOf(controls, u"Lead"), false), IndexOf(controls, u"Memo"));
    EXPECT_EQ(NextInFocusRing(controls, IndexOf(controls, u"表題"), false), std::nullopt);
}

TEST(FormLayout, AMnemonicFindsTheControlOrTheOneAfterItsLabel)
{
    std::vector<FormControl> controls = BuildFormLayout(kItemSchema);
    // The built captions carry no &x, so 'x' matches nothing.
    EXPECT_EQ(MnemonicTarget(controls, u'x'), std::nullopt);
    controls[IndexOf(controls, u"表題")].caption = u"表題(&T)";
    controls[IndexOf(controls, u"秘")].caption = u"秘(&S)";
    // The match ignores case. A label's mnemonic leads to the control after it (表題 to Title),
    // while a focusable control's own mnemonic leads to itself.
    EXPECT_EQ(MnemonicTarget(controls, u't'), IndexOf(controls, u"Title"));
    EXPECT_EQ(MnemonicTarget(controls, u'S'), IndexOf(controls, u"秘(&S)"));
}

}  // namespace
}  // namespace dz
