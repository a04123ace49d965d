/*
 * Checks the item and scan schemas: which entries form the record key, how wide each field type is
 * within a key, that both schemas share one layout, and where FieldInRecord places entries in the
 * example body.
 */
#include "store/item_schema.h"

#include "store/record_codec.h"
#include "store/record_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace dz {
namespace {

TEST(RecordSchema, KeyIsDateTimedStartTimeSerial)
{
    // The entries are listed in the order RecordKey compares them, as the test name gives it:
    // date, timed flag, start time, serial.
    EXPECT_EQ(kKeyEntries, (std::array<std::size_t, 4>{35, 34, 3, 36}));
}

TEST(RecordSchema, KeyWidthsByType)
{
    // Numbers, flags, dates and times have widths from 1 to 4. Texts, labels and End give 0, so
    // they add nothing to a key.
    const std::pair<FieldType, std::size_t> cases[] = {
        {FieldType::SmallNumber, 1}, {FieldType::FlagA, 1},    {FieldType::FlagB, 1},    {FieldType::Number16, 2},
        {FieldType::Date, 2},        {FieldType::Time, 2},     {FieldType::Number32, 4}, {FieldType::ShortText, 0},
        {FieldType::Label, 0},       {FieldType::LongText, 0}, {FieldType::End, 0},
    };
    for (const auto& [type, width] : cases) EXPECT_EQ(KeyWidth(type), width) << static_cast<int>(type);
}

TEST(RecordSchema, ScanSchemaHasTheSameLayoutAndBindsOnlyScanValues)
{
    const FieldSlot scanSlots[] = {
        FieldSlot::Title, FieldSlot::StartTime, FieldSlot::Location, FieldSlot::AlarmEnabled, FieldSlot::LeadTime,
        FieldSlot::ToDo,  FieldSlot::Secret,    FieldSlot::HasTime,  FieldSlot::KeyDate,      FieldSlot::Serial};
    std::size_t bound = 0;
    // Entry by entry, the scan schema must match the item schema in type and size, so a body
    // parses alike under both. Each bound scan entry must bind the same slot as the item schema
    // and be one of the listed slots, and the final count makes sure none of those slots is
    // missing.
    for (std::size_t entry = 0; entry < kItemSchema.size(); ++entry) {
        SCOPED_TRACE(entry);
        const FieldDesc& item = kItemSchema[entry];
        const FieldDesc& scan = kScanSchema[entry];
        EXPECT_EQ(scan.type, item.type);
        EXPECT_EQ(scan.size, item.size);
        if (scan.slot == FieldSlot::None) continue;
        EXPECT_EQ(scan.slot, item.slot);
        EXPECT_NE(std::find(std::begin(scanSlots), std::end(scanSlots), scan.slot), std::end(scanSlots));
        ++bound;
    }
    EXPECT_EQ(bound, std::size(scanSlots));
}

TEST(RecordSchema, FieldPositionsInTheExampleRecord)
{
    // Each pair is an entry and its offset. Entries that share an offset, such as 0 and 1 at 0, 9
    // and 11 at 8, or 21, 27 and 31 at 24, show that the entries before the next one take no bytes
    // in this body.
    const std::pair<std::size_t, std::size_t> cases[] = {
        {0, 0},   {1, 0},   {3, 2},   {5, 4},   {7, 6},   {8, 7},   {9, 8},   {11, 8},  {14, 9},  {16, 20},
        {18, 22}, {20, 23}, {21, 24}, {27, 24}, {31, 24}, {33, 25}, {34, 25}, {35, 26}, {36, 28},
    };
    const std::vector<std::uint8_t> body = record_test::ExampleBody();
    for (const auto& [entry, offset] : cases) EXPECT_EQ(FieldInRecord(body, entry), offset) << entry;
}

TEST(RecordSchema, NoFieldPositionPastTheLastField)
{
    // kSchemaEntryCount is one past the last entry, so it has no position rather than the end of
    // the body.
    EXPECT_FALSE(FieldInRecord(record_test::ExampleBody(), kSchemaEntryCount).has_value());
}

}  // namespace
}  // namespace dz
