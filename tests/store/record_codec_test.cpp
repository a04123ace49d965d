/*
 * Tests the codec that turns an ItemRecord into a stored body and back under a schema, and
 * RecordShape, which locates each field from the stored lengths alone. Sample items are encoded
 * and compared byte for byte, round-tripped, and then damaged: counted fields are rewritten with
 * other lengths, bodies are cut short and single bytes are overwritten. The item schema decodes
 * every value through a code page, while the scan schema binds only ten slots and leaves the rest
 * of its target untouched.
 */
#include "store/record_codec.h"

#include "fakes/latin1_code_page.h"
#include "store/field_layout.h"
#include "store/item_schema.h"
#include "store/record_fields.h"
#include "store/record_samples.h"
#include "store/record_shape.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace dz {
namespace {

using record_test::AllValues;
using record_test::ExampleBody;
using record_test::ExampleItem;
using record_test::FullItem;
using record_test::kExampleRecordInFile;

ItemRecord Decoded(std::span<const std::uint8_t> body)
{
    // EXPECT_TRUE records a failure without returning, so a caller still gets the partly decoded
    // item and can go on comparing.
    ItemRecord item;
    EXPECT_TRUE(DecodeRecord(kItemSchema, body, item, Latin1CodePage()));
    return item;
}

// The body with the stored text or blob of `entry` replaced by `bytes`.
std::vector<std::uint8_t> WithCountedField(std::vector<std::uint8_t> body, std::size_t entry, const std::string& bytes)
{
    // A counted field is a little-endian length of its type's layout width followed by that many
    // bytes. The old length is read first so that exactly the old field is erased and the new one
    // is inserted at the same offset; later fields shift but stay intact. For example, with a
    // one-byte width and a 70-byte text, the byte 70 and then the 70 bytes replace the old field.
    const std::size_t offset = FieldInRecord(body, entry).value();
    const std::size_t lengthWidth = LayoutOf(kItemSchema[entry].type).width;
    std::size_t oldLength = 0;
    for (std::size_t i = 0; i < lengthWidth; ++i) oldLength |= std::size_t{body[offset + i]} << (8 * i);
    std::vector<std::uint8_t> field;
    for (std::size_t i = 0; i < lengthWidth; ++i) field.push_back(static_cast<std::uint8_t>(bytes.size() >> (8 * i)));
    field.insert(field.end(), bytes.begin(), bytes.end());
    const auto first = body.begin() + static_cast<std::ptrdiff_t>(offset);
    body.erase(first, first + static_cast<std::ptrdiff_t>(lengthWidth + oldLength));
    body.insert(body.begin() + static_cast<std::ptrdiff_t>(offset), field.begin(), field.end());
    return body;
}

TEST(RecordCodec, EncodesTheExampleItemAsStored)
{
    const std::vector<std::uint8_t> body = EncodeRecord(ExampleItem());
    // The first two bytes of the stored record give the body length, low byte first, so the
    // encoded body must be exactly that long.
    const std::size_t storedLength = kExampleRecordInFile[0] | kExampleRecordInFile[1] << 8;
    EXPECT_EQ(body.size(), storedLength);
    EXPECT_EQ(body, ExampleBody());
}

TEST(RecordCodec, DecodesTheExampleRecord)
{
    // Starting from FullItem rather than a default item shows that decoding overwrites every
    // value, not only those still at their defaults.
    ItemRecord item = FullItem();
    ASSERT_TRUE(DecodeRecord(kItemSchema, ExampleBody(), item, Latin1CodePage()));
    EXPECT_EQ(AllValues(item), AllValues(ExampleItem()));
}

TEST(RecordCodec, AnEmptyItemTakesTheSmallestRecord) { EXPECT_EQ(EncodeRecord(ItemRecord{}).size(), 22u); }

TEST(RecordCodec, AFullItemSurvivesEncodingAndDecoding)
{
    const ItemRecord item = FullItem();
    EXPECT_EQ(AllValues(Decoded(EncodeRecord(item))), AllValues(item));
}

TEST(RecordCodec, TitleLongerThanItsFieldKeepsItsFirst64Bytes)
{
    const ItemRecord item = FullItem();
    // The title is stored eight bytes past kTitleSize. Only the first kTitleSize bytes are kept,
    // and the start time and serial, which sit after the title, still decode. This means the
    // reader skips the whole stored length, not just the part it keeps.
    const std::string title = std::string(kTitleSize, 't') + "overflow";
    const ItemRecord decoded = Decoded(WithCountedField(EncodeRecord(item), EntryOf(FieldSlot::Title), title));
    EXPECT_EQ(std::string(decoded.Title), title.substr(0, kTitleSize));
    EXPECT_EQ(decoded.StartTime, item.StartTime);
    EXPECT_EQ(decoded.Serial, item.Serial);
}

TEST(RecordCodec, OversizedTextsAndBlobsAreCutAndTheRestStillDecodes)
{
    struct Case {
        FieldSlot slot;
        std::size_t size;
    };
    // For each counted field, the stored text is nine bytes too long. Re-encoding the decoded item
    // must give the same body as storing only the first size bytes, so the cut keeps the leading
    // bytes and every field after it is unchanged.
    for (const Case c : {Case{FieldSlot::Title, kTitleSize}, Case{FieldSlot::Location, kLocationSize},
                         Case{FieldSlot::Memo, kMemoSize}, Case{FieldSlot::RepeatRule, kRepeatRuleSize}}) {
        SCOPED_TRACE(static_cast<int>(c.slot));
        const std::size_t entry = EntryOf(c.slot);
        std::string stored(c.size + 9, 'x');
        // Cycling letters instead of repeating one byte makes a cut at the wrong place show up as
        // a mismatch.
        for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<char>('a' + i % 26);
        const std::vector<std::uint8_t> base = EncodeRecord(FullItem());
        const std::vector<std::uint8_t> oversized = WithCountedField(base, entry, stored);
        EXPECT_EQ(EncodeRecord(Decoded(oversized)), WithCountedField(base, entry, stored.substr(0, c.size)));
    }
}

// Holds the stored byte at the alarm flag's position and the byte at the month-view flag's
// position; the test below shows the second byte carries all six view flags.
struct FlagBytes {
    std::uint8_t alarm;
    std::uint8_t views;
    bool operator==(const FlagBytes&) const = default;
};

FlagBytes FlagBytesOf(const ItemRecord& item)
{
    const std::vector<std::uint8_t> body = EncodeRecord(item);
    // Positions come from FieldInRecord on this very body, because the counted fields before the
    // flags move them.
    return {body[FieldInRecord(body, EntryOf(FieldSlot::AlarmEnabled)).value()],
            body[FieldInRecord(body, EntryOf(FieldSlot::ShowInMonth)).value()]};
}

TEST(RecordCodec, ViewFlagsShareOneByteAndTheAlarmFlagHasItsOwn)
{
    using Flag = std::int32_t ItemRecord::*;
    // Each view flag owns one bit of the shared byte, with month the lowest. Set alone, a flag
    // stores exactly its bit; all six together give 1+2+4+8+16+32 = 63, and the alarm byte stays
    // 0.
    const std::pair<Flag, std::uint8_t> viewFlags[] = {{&ItemRecord::ShowInMonth, 1}, {&ItemRecord::ShowInWeek, 2},
                                                       {&ItemRecord::ShowInDay, 4},   {&ItemRecord::Gray, 8},
                                                       {&ItemRecord::ToDo, 16},       {&ItemRecord::Secret, 32}};
    ItemRecord allViews;
    for (const auto& [flag, bit] : viewFlags) {
        ItemRecord single;
        single.*flag = 1;
        EXPECT_EQ(FlagBytesOf(single), (FlagBytes{0, bit})) << int{bit};
        allViews.*flag = 1;
    }
    EXPECT_EQ(FlagBytesOf(allViews), (FlagBytes{0, 63}));

    ItemRecord alarmOnly;
    alarmOnly.AlarmEnabled = 1;
    EXPECT_EQ(FlagBytesOf(alarmOnly), (FlagBytes{1, 0}));
}

TEST(RecordCodec, AnyNonZeroFlagIsStoredSetAndDecodesAsOne)
{
    ItemRecord item;
    // Flags are stored as bits, so 5 and -1 lose their values and decode as 1, while a flag left
    // at 0 stays 0.
    item.ToDo = 5;
    item.Secret = -1;
    const ItemRecord decoded = Decoded(EncodeRecord(item));
    EXPECT_EQ(decoded.ToDo, 1);
    EXPECT_EQ(decoded.Secret, 1);
    EXPECT_EQ(decoded.ShowInMonth, 0);
}

TEST(RecordCodec, TheScanSchemaFillsOnlyTheScanRecordsValues)
{
    const ItemRecord item = FullItem();
    ScanRecord scan;
    // This call passes no code page. Each of the ten values the scan record holds must equal the
    // source item's value.
    ASSERT_TRUE(DecodeRecord(kScanSchema, EncodeRecord(item), scan));
    EXPECT_EQ(std::string(scan.Title), std::string(item.Title));
    EXPECT_EQ(scan.StartTime, item.StartTime);
    EXPECT_EQ(std::string(scan.Location), std::string(item.Location));
    EXPECT_EQ(scan.AlarmEnabled, item.AlarmEnabled);
    EXPECT_EQ(scan.LeadTime, item.LeadTime);
    EXPECT_EQ(scan.ToDo, item.ToDo);
    EXPECT_EQ(scan.Secret, item.Secret);
    EXPECT_EQ(scan.HasTime, item.HasTime);
    EXPECT_EQ(scan.KeyDate, item.KeyDate);
    EXPECT_EQ(scan.Serial, item.Serial);
}

TEST(RecordCodec, TheScanSchemaLeavesTheOtherItemValuesAlone)
{
    // The target starts as ExampleItem with colour 4 and icon 9 set by hand. After a scan decode
    // of FullItem, only the ten scan slots take FullItem's values; memo, colour and icon stay as
    // they were, so this path reads no memo tags.
    ItemRecord current = ExampleItem();
    current.ItemColor = 4;
    current.ItemIcon = 9;
    ASSERT_TRUE(DecodeRecord(kScanSchema, EncodeRecord(FullItem()), current, Latin1CodePage()));

    ItemRecord expected = ExampleItem();
    expected.ItemColor = 4;
    expected.ItemIcon = 9;
    const ItemRecord full = FullItem();
    record_test::SetText(expected.Title, full.Title);
    expected.StartTime = full.StartTime;
    record_test::SetText(expected.Location, full.Location);
    expected.AlarmEnabled = full.AlarmEnabled;
    expected.LeadTime = full.LeadTime;
    expected.ToDo = full.ToDo;
    expected.Secret = full.Secret;
    expected.HasTime = full.HasTime;
    expected.KeyDate = full.KeyDate;
    expected.Serial = full.Serial;
    EXPECT_EQ(AllValues(current), AllValues(expected));
}

TEST(RecordCodec, EveryCutShortRecordIsAnError)
{
    // Every prefix, from empty up to one byte short of the body, is refused by both schemas, and
    // FieldInRecord cannot place the last entry in it. No truncation point decodes as a shorter
    // record.
    const std::vector<std::uint8_t> body = EncodeRecord(FullItem());
    const std::size_t lastEntry = kSchemaEntryCount - 1;
    for (std::size_t size = 0; size < body.size(); ++size) {
        SCOPED_TRACE(size);
        const std::span<const std::uint8_t> prefix(body.data(), size);
        ItemRecord item;
        ScanRecord scan;
        EXPECT_FALSE(DecodeRecord(kItemSchema, prefix, item, Latin1CodePage()));
        EXPECT_FALSE(DecodeRecord(kScanSchema, prefix, scan));
        EXPECT_FALSE(FieldInRecord(prefix, lastEntry).has_value());
    }
}

TEST(RecordCodec, LengthsRunningPastTheEndAreErrors)
{
    struct Case {
        FieldSlot slot;
        std::uint16_t length;
    };
    // Each length claims more bytes than the body still holds after the field's offset, so
    // decoding must fail instead of reading past the end; both large and small overruns are tried.
    for (const Case c : {Case{FieldSlot::Title, 0xFF}, Case{FieldSlot::Location, 0x20}, Case{FieldSlot::Memo, 0xFFFF},
                         Case{FieldSlot::Memo, 23}, Case{FieldSlot::RepeatRule, 0x0E}}) {
        SCOPED_TRACE(static_cast<int>(c.slot));
        std::vector<std::uint8_t> body = ExampleBody();
        const std::size_t offset = FieldInRecord(body, EntryOf(c.slot)).value();
        body[offset] = static_cast<std::uint8_t>(c.length);
        // Only the memo's length takes two bytes, low byte first; for the other fields a single
        // length byte is overwritten.
        if (c.slot == FieldSlot::Memo) body[offset + 1] = static_cast<std::uint8_t>(c.length >> 8);
        ItemRecord item;
        EXPECT_FALSE(DecodeRecord(kItemSchema, body, item, Latin1CodePage()));
    }
}

TEST(RecordCodec, DamagedBytesNeverDecodeIntoMoreThanWasThere)
{
    const std::vector<std::uint8_t> original = ExampleBody();
    // Every byte is overwritten with five values in turn. Whenever the damaged body still decodes,
    // re-encoding the result must be no longer than the damaged body, so stored lengths never make
    // the decoder produce content that was not there.
    for (std::size_t position = 0; position < original.size(); ++position) {
        for (const std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            std::vector<std::uint8_t> body = original;
            body[position] = value;
            ItemRecord item;
            if (DecodeRecord(kItemSchema, body, item, Latin1CodePage())) {
                EXPECT_LE(EncodeRecord(item).size(), body.size()) << position << ':' << int{value};
            }
        }
    }
}

}  // namespace
}  // namespace dz

namespace dz {
namespace {

// Bodies of many shapes: empty and full texts, flags on and off, texts
// longer than their fields as another program may store them.
std::vector<std::vector<std::uint8_t>> BodiesOfManyShapes()
{
    // The six bodies are: an empty item, the example, the full item, the full item with other
    // flags, the full item with a 50-byte location, and the example with a title that has a zero
    // byte inside it.
    std::vector<std::vector<std::uint8_t>> bodies{EncodeRecord(ItemRecord{}), ExampleBody(), EncodeRecord(FullItem())};
    ItemRecord someFlags = FullItem();
    someFlags.AlarmEnabled = 0;
    someFlags.ShowInWeek = 1;
    someFlags.ToDo = 1;
    someFlags.Secret = 0;
    bodies.push_back(EncodeRecord(someFlags));
    bodies.push_back(WithCountedField(EncodeRecord(FullItem()), EntryOf(FieldSlot::Location), std::string(50, 'o')));
    // The inner zero byte keeps the kept bytes running past it, while the decoded C string stops
    // there; the comparison below uses c_str to match that.
    bodies.push_back(WithCountedField(ExampleBody(), EntryOf(FieldSlot::Title), std::string("ab\0cd", 5)));
    return bodies;
}

// Told from the lengths alone, every flag and text is where decoding finds
// it, and a body is refused exactly when decoding fails on it.
TEST(RecordShape, FindsEveryFieldWhereDecodingFindsIt)
{
    // The seven flags: the alarm in its own byte and the six view bits.
    constexpr FieldSlot kFlags[] = {FieldSlot::AlarmEnabled, FieldSlot::ShowInMonth, FieldSlot::ShowInWeek,
                                    FieldSlot::ShowInDay,    FieldSlot::Gray,        FieldSlot::ToDo,
                                    FieldSlot::Secret};
    for (const std::vector<std::uint8_t>& body : BodiesOfManyShapes()) {
        SCOPED_TRACE(testing::PrintToString(body));
        const ItemRecord item = Decoded(body);
        const std::optional<RecordShape> shape = RecordShape::Of(body);
        ASSERT_TRUE(shape);
        for (const FieldSlot flag : kFlags) {
            std::int32_t decoded = 0;
            // VisitField passes the slot's value with its own type. Only integral values are
            // copied, so the generic lambda still compiles for the text and blob slots.
            VisitField(item, flag, [&decoded](const auto& value) {
                if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(value)>>) decoded = value;
            });
            EXPECT_EQ(shape->Flag(flag), decoded != 0) << static_cast<int>(flag);
        }
        const auto text = [&shape](FieldSlot slot) {
            // KeptBytes cuts the stored bytes to the schema entry's size, as decoding does. Title
            // and location are compared through c_str because the decoded texts end at their first
            // zero byte, whereas memo and repeat rule are compared byte for byte.
            const std::span<const std::uint8_t> kept = KeptBytes(kItemSchema[EntryOf(slot)], shape->Stored(slot));
            return std::string(kept.begin(), kept.end());
        };
        EXPECT_EQ(text(FieldSlot::Title).c_str(), std::string(item.Title));
        EXPECT_EQ(text(FieldSlot::Location).c_str(), std::string(item.Location));
        EXPECT_EQ(text(FieldSlot::Memo), std::string(item.Memo.bytes, item.Memo.length));
        const std::string rule = text(FieldSlot::RepeatRule);
        EXPECT_EQ(rule, std::string(item.RepeatRule.bytes, item.RepeatRule.bytes + item.RepeatRule.length));
        // Each cut, including the whole body, checks that RecordShape::Of and DecodeRecord accept
        // or refuse together.
        for (std::size_t cut = 0; cut <= body.size(); ++cut) {
            const std::span<const std::uint8_t> part = std::span(body).first(cut);
            ItemRecord partItem;
            EXPECT_EQ(RecordShape::Of(part).has_value(), DecodeRecord(kItemSchema, part, partItem, Latin1CodePage()))
                << "cut at " << cut;
        }
    }
}

}  // namespace
}  // namespace dz
