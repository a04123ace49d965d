/*
 * Tests the per-character filters of form fields. Each filter returns a FieldCharacter that types
 * the character (possibly replaced, so a full-width ７ is typed as 7), drops it, turns it into a
 * step of the value by some amount, or passes it on to the control. The time filter also reports
 * whether the end field is emptied, whether the item becomes timed, whether focus leaves, and
 * whether the field's fresh state ends. Describe reduces each result to a short string, so every
 * case in a table is compared in one line.
 */
#include "input/field_characters.h"

#include <gtest/gtest.h>

#include <string>

namespace dz {
namespace {

using Action = FieldCharacter::Action;

// What a field does with a character, written as a word: "type:X",
// "drop", "step:N" or "pass".
std::string Describe(const FieldCharacter& c)
{
    // Type shows the text actually inserted, which can be longer than the character, as with am.
    switch (c.action) {
    case Action::Type: return "type:" + std::string(c.typed.begin(), c.typed.end());
    case Action::Drop: return "drop";
    case Action::Step: return "step:" + std::to_string(c.step);
    case Action::PassOn: return "pass";
    }
    // Reached only for an action value outside the four enumerators.
    return "?";
}

// One character with the expected result in a number field (which day fields must match), a form
// date field and a dialog date field.
struct CharacterCase {
    char16_t character;
    const char* number;
    const char* formDate;
    const char* dialogDate;
};

TEST(FieldCharacters, NumberAndDateFieldsTakeDigitsAndStepKeys)
{
    // '/' is typed only in date fields. '+' steps by 7 in the form's date field but by 1
    // elsewhere, and '=' steps by -7 there while every other field drops it. ';' steps by 1
    // everywhere. Backspace and tab are passed on to the control.
    const CharacterCase cases[] = {
        {u'7', "type:7", "type:7", "type:7"},    {u'７', "type:7", "type:7", "type:7"},
        {u'/', "drop", "type:/", "type:/"},      {u'a', "drop", "drop", "drop"},
        {u'+', "step:1", "step:7", "step:1"},    {u';', "step:1", "step:1", "step:1"},
        {u'-', "step:-1", "step:-1", "step:-1"}, {u'=', "drop", "step:-7", "drop"},
        {u'\b', "pass", "pass", "pass"},         {u'\t', "pass", "pass", "pass"},
        {u'あ', "drop", "drop", "drop"},
    };
    for (const CharacterCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.character));
        EXPECT_EQ(Describe(NumberFieldCharacter(c.character)), c.number);
        // Day fields are held to the number column.
        EXPECT_EQ(Describe(DayFieldCharacter(c.character)), c.number);
        EXPECT_EQ(Describe(FormDateFieldCharacter(c.character)), c.formDate);
        EXPECT_EQ(Describe(DialogDateFieldCharacter(c.character)), c.dialogDate);
    }
}

// A character, whether the field is fresh and whether it shows None, with the expected action and
// the three side effects.
struct TimeCase {
    char16_t character;
    bool fresh;
    bool showsNone;
    const char* action;
    bool emptiesEnd;
    bool makesTimed;
    bool leaves;
};

TEST(FieldCharacters, TimeFieldsTypeOnlyWhatCanFormATime)
{
    // A digit in a fresh field empties the end field. When the field shows None, the digit instead
    // makes the item timed. The letters a, p and m (and あ) are typed as am, pm and md, but only
    // outside the fresh state. '.', '：' and '．' are typed as ':' unless the field is fresh.
    // Backspace is dropped in a fresh field, and '+' is dropped while None is shown. Tab and
    // return are passed on and leave the field; escape is passed on without leaving.
    const TimeCase cases[] = {
        {u'9', true, false, "type:9", true, false, false},     {u'9', false, false, "type:9", false, false, false},
        {u'９', true, false, "type:9", true, false, false},    {u'9', true, true, "type:9", false, true, false},
        {u'a', true, true, "drop", false, false, false},       {u'a', false, false, "type:am", false, false, false},
        {u'P', false, false, "type:pm", false, false, false},  {u'm', false, false, "type:md", false, false, false},
        {u'あ', false, false, "type:am", false, false, false}, {u'a', true, false, "drop", false, false, false},
        {u'p', true, false, "drop", false, false, false},      {u'x', false, false, "drop", false, false, false},
        {u'Q', false, false, "drop", false, false, false},     {u'.', false, false, "type::", false, false, false},
        {u'：', false, false, "type::", false, false, false},  {u'．', false, false, "type::", false, false, false},
        {u':', true, false, "drop", false, false, false},      {u'\b', false, false, "pass", false, false, false},
        {u'\b', true, false, "drop", false, false, false},     {u'+', false, false, "step:1", false, false, false},
        {u';', true, false, "step:1", false, false, false},    {u'-', false, false, "step:-1", false, false, false},
        {u'+', false, true, "drop", false, false, false},      {u'\t', true, false, "pass", false, false, true},
        {u'\r', false, true, "pass", false, false, true},      {u'\x1b', false, false, "pass", false, false, false},
    };
    for (const TimeCase& c : cases) {
        // The trace names the character code and the two flags that are set.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.character) << (c.fresh ? " fresh" : "")
                                        << (c.showsNone ? " None" : ""));
        const TimeCharacter result = TimeFieldCharacter(c.character, c.fresh, c.showsNone);
        EXPECT_EQ(Describe(result.field), c.action);
        EXPECT_EQ(result.emptiesEnd, c.emptiesEnd);
        EXPECT_EQ(result.makesTimed, c.makesTimed);
        EXPECT_EQ(result.leaves, c.leaves);
    }
}

TEST(FieldCharacters, AnAcceptedTimeCharacterEndsTheFreshState)
{
    // A typed digit or colon ends the fresh state whether or not it was fresh; a dropped letter or
    // a step keeps it.
    EXPECT_TRUE(TimeFieldCharacter(u'1', true, false).clearsFresh);
    EXPECT_TRUE(TimeFieldCharacter(u'1', false, true).clearsFresh);
    EXPECT_TRUE(TimeFieldCharacter(u':', false, false).clearsFresh);
    EXPECT_FALSE(TimeFieldCharacter(u'a', true, false).clearsFresh);
    EXPECT_FALSE(TimeFieldCharacter(u'+', true, false).clearsFresh);
}

}  // namespace
}  // namespace dz
