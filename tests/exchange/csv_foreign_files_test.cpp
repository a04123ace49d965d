// CSV files as other programs write them, and rows the program's own export
// must read back as it wrote them.
#include "exchange/exchange_bench.h"
#include "exchange/exchange_samples.h"
#include "repeat/repeat_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

using namespace exchange_test;

// Built from the bytes and the stored length, so the comparison covers exactly the memo's length.
std::string Memo(const ItemRecord& item) { return std::string(item.Memo.bytes, item.Memo.length); }

// The same two rows in the encodings and line ends other programs use.
struct ForeignFileCase {
    const char* name;
    std::string bytes;
};

TEST(CsvForeignFiles, ReadsLineFeedEndsAndUtf8WithOrWithoutAByteOrderMark)
{
    const std::u16string rows =
        u"\"表題\",\"期日\",\"場所\"\n\"会議\",\"2002/1/5\",\"本社\"\n\"昼食\",\"2002/1/6\",\"\"\n";
    std::u16string crLf;
    // Makes the CR LF copy by putting CR LF wherever the rows have a bare LF.
    for (const char16_t c : rows) crLf += c == u'\n' ? std::u16string(u"\r\n") : std::u16string(1, c);
    const std::string utf8 =
        "\"\xE8\xA1\xA8\xE9\xA1\x8C\",\"\xE6\x9C\x9F\xE6\x97\xA5\",\"\xE5\xA0\xB4\xE6\x89\x80\"\r\n"
        "\"\xE4\xBC\x9A\xE8\xAD\xB0\",\"2002/1/5\",\"\xE6\x9C\xAC\xE7\xA4\xBE\"\r\n"
        "\"\xE6\x98\xBC\xE9\xA3\x9F\",\"2002/1/6\",\"\"\r\n";
    // Only the encoding, the line ends and a leading byte-order mark differ, so every case must
    // give the same two items and skip no line.
    const std::vector<ForeignFileCase> cases{
        {"code page, CR LF", Cp932(crLf)},
        {"code page, LF", Cp932(rows)},
        {"UTF-8, CR LF", utf8},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8},
    };
    for (const ForeignFileCase& c : cases) {
        ExchangeBench bench;
        const std::vector<ItemRecord> items = bench.Read(c.bytes);
        ASSERT_EQ(items.size(), 2u) << c.name;
        EXPECT_EQ(std::string(items[0].Title), Cp932(u"会議")) << c.name;
        EXPECT_EQ(std::string(items[0].Location), Cp932(u"本社")) << c.name;
        EXPECT_EQ(items[0].ItemDate, Date(2002, 1, 5)) << c.name;
        EXPECT_EQ(std::string(items[1].Title), Cp932(u"昼食")) << c.name;
        EXPECT_EQ(items[1].ItemDate, Date(2002, 1, 6)) << c.name;
        EXPECT_TRUE(bench.skippedLines.empty()) << c.name;
    }
}

TEST(CsvForeignFiles, KeepsAQuotedLineBreakAndDoubledQuotesInTheirField)
{
    ExchangeBench bench;
    const std::vector<ItemRecord> items = bench.Read(Cp932(u"\"表題\",\"ﾒﾓ\",\"期日\"\r\n") +
                                                     "\"plan\",\"first\r\nsecond \"\"quoted\"\"\",\"2002/1/5\"\r\n"
                                                     "\"next\",\"a\nb\",\"2002/1/6\"\r\n");
    ASSERT_EQ(items.size(), 2u);
    // The quoted CR LF stays inside the memo, and each doubled quote reads as one; the second
    // row's bare LF is stored as CR LF.
    EXPECT_EQ(Memo(items[0]), "first\r\nsecond \"quoted\"");
    EXPECT_EQ(items[0].ItemDate, Date(2002, 1, 5));
    EXPECT_EQ(Memo(items[1]), "a\r\nb");
    EXPECT_EQ(items[1].ItemDate, Date(2002, 1, 6));
}

TEST(CsvForeignFiles, NamesEveryRowNotTakenByItsFileLine)
{
    ExchangeBench bench;
    const std::vector<ItemRecord> items = bench.Read(Cp932(u"\"表題\",\"ﾒﾓ\",\"期日\"\r\n") +
                                                     "\"one\",\"two\r\nlines\",\"2002/1/5\"\r\n"
                                                     "\"bad date\",\"\",\"2025/13/45\"\r\n"
                                                     "\r\n"
                                                     "\"\",\"no title\",\"2002/1/6\"\r\n"
                                                     "\"last\",\"\",\"2002/1/7\"\r\n");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(bench.skippedLines, (std::vector<int>{4, 6}));
}

TEST(CsvForeignFiles, TellsWhetherTheHeaderNamesAnyField)
{
    const IconvCodePage codePage;
    // True needs a known caption, whether in the code page or in UTF-8 with a byte-order mark and
    // a bare LF; English captions and empty input give false.
    EXPECT_TRUE(CsvHeaderNamesFields(Cp932(u"\"表題\",\"期日\"\r\n\"x\",\"2002/1/5\"\r\n"), codePage));
    EXPECT_TRUE(CsvHeaderNamesFields("\xEF\xBB\xBF\"\xE8\xA1\xA8\xE9\xA1\x8C\"\n", codePage));
    EXPECT_FALSE(CsvHeaderNamesFields("Subject,Start Date\r\nx,1/5/2002\r\n", codePage));
    EXPECT_FALSE(CsvHeaderNamesFields("", codePage));
}

TEST(CsvOwnRows, ARowWithoutADateFallsOnTheCursorDayNeverOnDateZero)
{
    ExchangeBench bench;
    const std::vector<ItemRecord> items =
        bench.Read(Cp932(u"\"表題\",\"期日\"\r\n\"undated\"\r\n\"dated\",\"2002/3/4\"\r\n"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].ItemDate, bench.cursorDate);
    EXPECT_EQ(items[1].ItemDate, Date(2002, 3, 4));
}

TEST(CsvOwnRows, ABareDayMonthlyRuleSurvivesExportAndImport)
{
    ExchangeBench first;
    // The rule gives only day 31 and no month. Its six stored lines and the exported bytes must
    // both come out the same after a second import.
    ASSERT_TRUE(
        first.Import(Cp932(u"\"表題\",\"期日\",\"詳細\"\r\n\"pay\",\"2001/1/31\",\"月間 2001/1/31 2001/6/30 1 "
                           u"Date 31\"\r\n")));
    const std::vector<std::string> stored = first.change.Lines();
    ASSERT_EQ(stored.size(), 6u);
    const std::string exported = first.Export();

    ExchangeBench second;
    ASSERT_TRUE(second.Import(exported));
    EXPECT_TRUE(second.skippedLines.empty());
    EXPECT_EQ(second.change.Lines(), stored);
    EXPECT_EQ(second.Export(), exported);
}

TEST(CsvOwnRows, AMemoLineFeedIsStoredAsCrLfAndWrittenAsTheEscapedLineBreak)
{
    ExchangeBench bench;
    const std::vector<ItemRecord> items =
        bench.Read(Cp932(u"\"表題\",\"ﾒﾓ\",\"期日\"\r\n\"x\",\"one\ntwo\",\"2002/1/5\"\r\n"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(Memo(items[0]), "one\r\ntwo");

    // A memo stored with a bare LF still goes out as a line break.
    ItemRecord old = store_test::Item(Date(2002, 1, 5), "old", 1, MakePackedTime(9, 0));
    SetMemo(old.Memo, "one\ntwo");
    ExchangeBench holding({old});
    const std::string exported = holding.Export();
    // The bare LF goes out inside the quotes as a backslash followed by n, the same escape
    // SplitCsvFields keeps in item text.
    EXPECT_NE(exported.find("\"one\\ntwo\""), std::string::npos) << exported;
}

TEST(CsvOwnRows, AnExportedRowLongerThanTheOldLineLimitIsReadWhole)
{
    ItemRecord item = store_test::Item(Date(2002, 1, 5), "quotes", 1, MakePackedTime(9, 0));
    // Each quote takes two bytes once escaped, so the 4087 quotes alone give 8174 bytes and the
    // row passes 8190, as the next assert checks.
    SetMemo(item.Memo, std::string(4087, '"'));
    ExchangeBench original({item});
    const std::string exported = original.Export();
    ASSERT_GT(exported.size(), 8190u);

    ExchangeBench copy;
    ASSERT_TRUE(copy.Import(exported));
    EXPECT_TRUE(copy.skippedLines.empty());
    // The long row must come back whole: no line skipped and the same stored lines.
    EXPECT_EQ(copy.change.Lines(), original.change.Lines());
}

}  // namespace
}  // namespace dz
