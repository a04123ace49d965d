#include "exchange/csv_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

// The lines of a file joined by "|", so that a case reads as one text.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "|" : "") + lines[i];
    return joined;
}

std::u16string Joined(const std::vector<std::u16string>& fields)
{
    std::u16string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? u"|" : u"") + fields[i];
    return joined;
}

struct FileCase {
    std::string bytes;
    std::string lines;
    std::size_t count;
};

TEST(CsvFileLines, BreaksAtCarriageReturnsLeavesOutLineFeedsAndKeepsAnUnendedLastLine)
{
    const std::vector<FileCase> cases{
        {"", "", 0},         {"a\r\nb\r\n", "a|b", 2},      {"a\rb\r", "a|b", 2}, {"a\r\nb", "a|b", 2},
        {"a\nb\n", "ab", 1}, {"a\r\n\r\nb\r\n", "a||b", 3}, {"\r\n", "", 1},      {"\n\n", "", 0},
    };
    for (const FileCase& c : cases) {
        const std::vector<std::string> lines = SplitCsvFileLines(c.bytes);
        EXPECT_EQ(Joined(lines), c.lines) << c.bytes;
        EXPECT_EQ(lines.size(), c.count) << c.bytes;
    }
}

TEST(CsvFileLines, BreaksALineThatReachesTheLongestLengthAndReadsOnAsTheNext)
{
    const std::string longLine(kMaxCsvLineBytes + 5, 'x');
    const std::vector<std::string> lines = SplitCsvFileLines(longLine + "\r\nnext\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(kMaxCsvLineBytes, 'x'));
    EXPECT_EQ(lines[1], "xxxxx");
    EXPECT_EQ(lines[2], "next");

    // Exactly the longest length: the line ends there and its CR ends an
    // empty one.
    EXPECT_EQ(SplitCsvFileLines(std::string(kMaxCsvLineBytes, 'y') + "\r\n").size(), 2u);
}

struct FieldCase {
    std::u16string line;
    std::u16string fields;
};

TEST(CsvFields, SplitsAtCommasOutsideQuotesKeepingEscapesForTheItemText)
{
    const std::vector<FieldCase> cases{
        {u"\"表題\",\"開始\"", u"表題|開始"},
        {u"\"a,b\",c", u"a,b|c"},
        {u"plain,words", u"plain|words"},
        {u"\"\",\"\"", u"|"},
        {u"", u""},
        {u"a,", u"a|"},
        {u"\"say \\\"hi\\\"\",x", u"say \\\"hi\\\"|x"},
        {u"\"back\\\\\",x", u"back\\\\|x"},
        {u"\"one\\ntwo\"", u"one\\ntwo"},
        {u"\"quoted\"ignored,next", u"quoted|next"},
        {u"\"quoted\" \"again\",next", u"quoted|next"},
        {u"mid\"dle\"x,y", u"middle|y"},
        {u"\"open,to the end", u"open,to the end"},
        {u"a,b\rc,d", u"a|b"},
        {u"\"a\rb\"", u"a\rb"},
        {u"trailing\\", u"trailing\\"},
        {u"\\,kept", u"\\,kept"},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(Joined(SplitCsvFields(c.line)), c.fields) << testing::PrintToString(c.line);
}

}  // namespace
}  // namespace dz
