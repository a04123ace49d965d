/*
 * Checks how record keys order and how they are read from stored bodies. Keys compare by date,
 * then by whether the item is timed, then by start time, then by serial. ReadRecordKey must agree
 * with KeyOf for an encoded item and give nothing when the body is cut short.
 */
#include "store/record_key.h"

#include "store/record_codec.h"
#include "store/record_samples.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

constexpr std::uint16_t kDay = 0x677C;
constexpr std::uint16_t kMidnight = 0;
// A time packs the hour times 64 plus the minute, so 23*64+59 is 23:59 and 10*64+1 is one minute
// after 10*64.
constexpr std::uint16_t kLastMinute = 23 * 64 + 59;

struct OrderCase {
    const char* why;
    RecordKey earlier;
    RecordKey later;
};

TEST(RecordKey, OrdersByDateThenTimedThenStartThenSerial)
{
    // The last case shows serials compare unsigned: 0x80000000 would be negative as a signed
    // 32-bit value, yet it sorts after 1.
    const OrderCase cases[] = {
        {"untimed before 0:00", {kDay, 0, kMidnight, 9}, {kDay, 1, kMidnight, 1}},
        {"date decides first", {kDay, 1, kLastMinute, 9}, {kDay + 1, 0, kMidnight, 1}},
        {"start time before serial", {kDay, 1, 10 * 64, 9}, {kDay, 1, 10 * 64 + 1, 1}},
        {"serial last", {kDay, 1, 10 * 64, 1}, {kDay, 1, 10 * 64, 2}},
        {"serial unsigned", {kDay, 1, 10 * 64, 1}, {kDay, 1, 10 * 64, 0x80000000}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_LT(c.earlier, c.later);
        EXPECT_FALSE(c.later < c.earlier);
    }
}

TEST(RecordKey, ReadFromTheExampleRecord)
{
    EXPECT_EQ(ReadRecordKey(record_test::ExampleBody()), (RecordKey{kDay, 0, kMidnight, 1}));
}

TEST(RecordKey, ReadFromAnEncodedRecordMatchesTheItemsKey)
{
    const ItemRecord item = record_test::FullItem();
    EXPECT_EQ(ReadRecordKey(EncodeRecord(item)), KeyOf(item));
}

TEST(RecordKey, ARecordTooShortForItsKeyHasNone)
{
    const std::vector<std::uint8_t> body = record_test::ExampleBody();
    // Removing even the final byte leaves the body too short to give a key.
    EXPECT_FALSE(ReadRecordKey(std::span(body).first(body.size() - 1)).has_value());
}

}  // namespace
}  // namespace dz
