/*
 * Tests the escaping used for values in item text. AppendEscaped writes backslashes, quotes and
 * line breaks as backslash escapes so that a value fits on one line. TakeUnescapedLine cuts one
 * line off the front of a view and undoes those escapes. The last test ties the two together by
 * showing that every escaped value comes back unchanged.
 */
#include "exchange/item_text_escaping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

struct EscapeCase {
    std::u16string value;
    std::u16string escaped;
};

TEST(ItemTextEscaping, EscapesBackslashesQuotesAndLineBreaks)
{
    // A backslash and a quote each get a backslash before them, and CR LF or a lone LF becomes
    // backslash n. Other text, colour markup included, is copied as it is.
    const std::vector<EscapeCase> cases{
        {u"", u""},
        {u"plain 会議", u"plain 会議"},
        {u"a\\b", u"a\\\\b"},
        {u"say \"hi\"", u"say \\\"hi\\\""},
        {u"one\r\ntwo", u"one\\ntwo"},
        {u"\r\n\r\n", u"\\n\\n"},
        {u"lone\nfeed", u"lone\\nfeed"},
        {u"lone\rreturn", u"lone\\return"},
        {u"\\n", u"\\\\n"},
        {u"C:\\予定\\", u"C:\\\\予定\\\\"},
        {u"<col#002>", u"<col#002>"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The leading "x" shows that AppendEscaped adds to the string and does not replace it.
        std::u16string out = u"x";
        AppendEscaped(out, cases[i].value);
        EXPECT_EQ(out, u"x" + cases[i].escaped) << "case " << i;
    }
}

struct LineCase {
    std::u16string text;
    // Every line taken until the text is used up: the LF of a final CR LF is
    // left over and gives an empty last line.
    std::vector<std::u16string> lines;
};

// Calls TakeUnescapedLine until the view is used up, so each case also shows how far each call
// advances the view.
std::vector<std::u16string> AllLines(std::u16string_view rest)
{
    std::vector<std::u16string> lines;
    while (!rest.empty()) lines.push_back(TakeUnescapedLine(rest));
    return lines;
}

TEST(ItemTextEscaping, TakesLinesUpToACarriageReturnUndoingTheEscapes)
{
    // A line ends only at a CR, which is consumed, and an LF is dropped wherever it stands, so the
    // LF after a final CR gives only an empty last line. Backslash n gives CR LF, and a doubled
    // backslash or an escaped quote gives the single character. Any other backslash is kept,
    // including one before a line end or at the very end.
    const std::vector<LineCase> cases{
        {u"a:1\r\nb:2\r\n", {u"a:1", u"b:2", u""}},
        {u"a:1\rb:2", {u"a:1", u"b:2"}},
        {u"a:1\nb:2", {u"a:1b:2"}},
        {u"a:1\r\n\r\nb:2", {u"a:1", u"", u"b:2"}},
        {u"m:one\\ntwo\r\n", {u"m:one\r\ntwo", u""}},
        {u"m:a\\\\b\r\n", {u"m:a\\b", u""}},
        {u"m:\\\"q\\\"\r\n", {u"m:\"q\"", u""}},
        {u"m:\\x\\\r\n", {u"m:\\x\\", u""}},
        {u"m:end\\", {u"m:end\\"}},
        {u"m:\\\\n", {u"m:\\n"}},
        {u"m:\\\n", {u"m:\\"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(AllLines(cases[i].text), cases[i].lines) << "case " << i;
}

TEST(ItemTextEscaping, AnEmptyRestGivesAnEmptyLine)
{
    std::u16string_view rest;
    // An empty view gives an empty line and stays empty, so a loop must test for emptiness itself,
    // as AllLines does.
    EXPECT_EQ(TakeUnescapedLine(rest), u"");
    EXPECT_TRUE(rest.empty());
}

TEST(ItemTextEscaping, EscapedValuesComeBackUnchanged)
{
    const std::u16string values[] = {
        u"",
        u"メモ\r\n二行目 \"引用\" と \\ 記号",
        u"\\\\\"\"\r\n\\n\\\"",
        u"C:\\Program Files\\x.exe",
        u"末尾の改行\r\n",
    };
    for (const std::u16string& value : values) {
        std::u16string line;
        AppendEscaped(line, value);
        line += u"\r\nnext";
        std::u16string_view rest = line;
        EXPECT_EQ(TakeUnescapedLine(rest), value);
        // The LF after the ending CR is left at the front of the rest and is not eaten with the
        // line.
        EXPECT_EQ(rest, u"\nnext");
    }
}

}  // namespace
}  // namespace dz
