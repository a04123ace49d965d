#include "exchange/csv_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

std::u16string FieldsJoined(const std::vector<std::u16string>& fields)
{
    std::u16string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? u"|" : u"") + fields[i];
    return joined;
}

// The rows of a file joined by "|", each as its line number and bytes, so
// that a case reads as one text.
std::string LinesJoined(const std::vector<CsvFileLine>& lines)
{
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i)
        joined += (i ? "|" : "") + std::to_string(lines[i].number) + ":" + std::string(lines[i].bytes);
    return joined;
}

struct LinesFileCase {
    std::string bytes;
    std::string lines;  // each as "number:bytes"
};

TEST(CsvFileLines, BreaksAtAnyLineEndOutsideQuotesAndKeepsAnUnendedLastLine)
{
    const std::vector<LinesFileCase> cases{
        {"", ""},
        {"a\r\nb\r\n", "1:a|2:b"},
        {"a\rb\r", "1:a|2:b"},
        {"a\r\nb", "1:a|2:b"},
        {"a\nb\n", "1:a|2:b"},
        {"a\r\n\r\nb\r\n", "1:a|2:|3:b"},
        {"\r\n", "1:"},
        {"\n\n", "1:|2:"},
        // Line breaks inside quotes belong to the field; the next row
        // starts on the file line after them.
        {"\"a\r\nb\",c\r\nd\r\n", "1:\"a\r\nb\",c|3:d"},
        {"\"a\nb\nc\"\nd", "1:\"a\nb\nc\"|4:d"},
        // Two quotes inside quotes, and a backslash before a quote, quote
        // nothing.
        {"\"say \"\"hi\r\n\"\"\"\r\nx", "1:\"say \"\"hi\r\n\"\"\"|3:x"},
        {"\"a\\\"\r\nb\"\r\nx", "1:\"a\\\"\r\nb\"|3:x"},
        // A quote after a closing quote opens nothing.
        {"\"a\" \"b\r\nc", "1:\"a\" \"b|2:c"},
    };
    for (const LinesFileCase& c : cases)
        EXPECT_EQ(LinesJoined(SplitCsvFileLines(c.bytes, CsvEncoding::Utf8)), c.lines) << testing::PrintToString(c.bytes);
}

TEST(CsvFileLines, ReadsALongRowWhole)
{
    const std::string longRow = "\"" + std::string(20000, 'x') + "\"";
    const std::string bytes = longRow + "\r\nnext\r\n";
    const std::vector<CsvFileLine> lines = SplitCsvFileLines(bytes, CsvEncoding::CodePage);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].bytes, longRow);
    EXPECT_EQ(lines[1].bytes, "next");
}

TEST(CsvFileLines, InTheCodePageABackslashThatEndsADoubleByteCharacterEscapesNothing)
{
    // "ソ" is 0x83 0x5C in the code page: its second byte is a backslash,
    // which must not take the closing quote with it.
    const std::string bytes = "\"\x83\x5C\",\"x\"\r\nnext\r\n";
    EXPECT_EQ(LinesJoined(SplitCsvFileLines(bytes, CsvEncoding::CodePage)), "1:\"\x83\x5C\",\"x\"|2:next");
}

struct EncodingCase {
    std::string bytes;
    CsvEncoding encoding;
};

TEST(CsvFileLines, TellsUtf8FromTheCodePageByWhetherTheBytesAreValidUtf8)
{
    const std::vector<EncodingCase> cases{
        {"", CsvEncoding::Utf8},
        {"plain,ascii\r\n", CsvEncoding::Utf8},
        {"\xE8\xA1\xA8\xE9\xA1\x8C", CsvEncoding::Utf8},  // 表題 in UTF-8
        {"\x95\x5C\x91\xE8", CsvEncoding::CodePage},      // 表題 in the code page
        {"\x83\x81\x83\x82", CsvEncoding::CodePage},      // ﾒﾓ written in full width
        {"\xC0\xAF", CsvEncoding::CodePage},              // overlong
        {"\xED\xA0\x80", CsvEncoding::CodePage},          // a surrogate
        {"\xE8\xA1", CsvEncoding::CodePage},              // cut short
    };
    for (const EncodingCase& c : cases)
        EXPECT_EQ(CsvEncodingOf(c.bytes), c.encoding) << testing::PrintToString(c.bytes);
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBFx"), "x");
    EXPECT_EQ(WithoutByteOrderMark("x\xEF\xBB\xBF"), "x\xEF\xBB\xBF");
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
        {u"\"a\rb\"", u"a\\nb"},
        {u"\"a\r\nb\nc\"", u"a\\nb\\nc"},
        {u"\"say \"\"hi\"\"\",x", u"say \"hi\"|x"},
        {u"\"\"\"\"", u"\""},
        {u"trailing\\", u"trailing\\"},
        {u"\\,kept", u"\\,kept"},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(FieldsJoined(SplitCsvFields(c.line)), c.fields) << testing::PrintToString(c.line);
}

}  // namespace
}  // namespace dz
