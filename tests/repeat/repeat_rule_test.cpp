/*
 * Checks that EncodeRepeatRule and DecodeRepeatRule move each RepeatRule field to and from fixed
 * places in a ShortBlob, a length byte followed by the rule bytes. The two helpers turn a blob
 * into a vector of ints and back, so whole layouts compare as vectors. The tests cover the sample
 * layout in both directions, how the position flag is stored, present versus absent lengths, and a
 * randomised decode-then-encode round trip.
 */
#include "repeat/repeat_rule.h"

#include "repeat/rule_samples.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace dz {
namespace {

using namespace repeat_test;

// The length byte, then the rule bytes.
std::vector<int> StoredBytes(const ShortBlob& blob)
{
    // Putting the length first makes index 0 the length byte and index k the rule byte k-1, the
    // layout ExampleBytes is written in.
    std::vector<int> bytes{blob.length};
    bytes.insert(bytes.end(), std::begin(blob.bytes), std::end(blob.bytes));
    return bytes;
}

ShortBlob Blob(const std::vector<int>& bytes)
{
    ShortBlob blob;
    blob.length = static_cast<std::uint8_t>(bytes.at(0));
    // Rule bytes past the end of the vector keep ShortBlob's own initial values; at(0) throws on
    // an empty vector.
    for (std::size_t at = 1; at < bytes.size(); ++at) blob.bytes[at - 1] = static_cast<std::uint8_t>(bytes[at]);
    return blob;
}

// 2001/11/5 is 0x6765, 2002/11/5 0x6965, 11/5 0x0165, November bit 10.
const std::vector<int> ExampleBytes{13, 2, 2, 0x65, 0x67, 0x65, 0x69, 0x12, 0, 0x65, 0x01, 0x01, 0x00, 0x04, 0};

TEST(RepeatRuleTest, StoresEachFieldInItsBytes)
{
    EXPECT_EQ(StoredBytes(EncodeRepeatRule(ExampleRule())), ExampleBytes);
}

TEST(RepeatRuleTest, ReadsEachFieldFromItsBytes) { EXPECT_EQ(DecodeRepeatRule(Blob(ExampleBytes)), ExampleRule()); }

TEST(RepeatRuleTest, StoresThePositionFlagAsOneOrZero)
{
    RepeatRule rule = ExampleRule();
    rule.byPosition = true;
    // Index 8 of the stored layout holds the flag, and true is written as 1.
    EXPECT_EQ(StoredBytes(EncodeRepeatRule(rule))[8], 1);

    std::vector<int> damaged = ExampleBytes;
    // Any nonzero byte here decodes as true, and encoding that rule writes 1, so a
    // decode-then-encode round trip turns 2 into 1.
    damaged[8] = 2;
    EXPECT_TRUE(DecodeRepeatRule(Blob(damaged)).byPosition);
    EXPECT_EQ(StoredBytes(EncodeRepeatRule(DecodeRepeatRule(Blob(damaged))))[8], 1);
}

TEST(RepeatRuleTest, AnyLengthButZeroMeansPresent)
{
    // These lengths lie on both sides of the stored length, so the exact value is not kept: every
    // nonzero length decodes as present and encodes back as StoredRuleLength.
    for (const int length : {1, 12, 13, 14, 255}) {
        std::vector<int> bytes = ExampleBytes;
        bytes[0] = length;
        const RepeatRule rule = DecodeRepeatRule(Blob(bytes));
        EXPECT_TRUE(rule.present) << length;
        EXPECT_EQ(EncodeRepeatRule(rule).length, StoredRuleLength) << length;
    }
}

TEST(RepeatRuleTest, AnAbsentRuleKeepsItsFields)
{
    const RepeatRule absent = Absent(ExampleRule());
    std::vector<int> bytes = ExampleBytes;
    bytes[0] = 0;
    EXPECT_EQ(StoredBytes(EncodeRepeatRule(absent)), bytes);
    EXPECT_EQ(DecodeRepeatRule(Blob(bytes)), absent);
    // A default RepeatRule encodes to fifteen zero bytes, its length byte included.
    EXPECT_EQ(StoredBytes(EncodeRepeatRule(RepeatRule{})), std::vector<int>(15, 0));
}

TEST(RepeatRuleTest, StoredRulesSurviveTheRoundTrip)
{
    // A fixed seed makes every run draw the same 2000 layouts, so a failure can be reproduced.
    std::mt19937 random(20011105);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        std::vector<int> bytes(15, 0);
        for (std::size_t at = 1; at <= StoredRuleLength; ++at) bytes[at] = byte(random);
        // Only a length of 0 or StoredRuleLength and a flag of 0 or 1 can come back byte for byte,
        // since other values are normalised. Indices past StoredRuleLength stay 0.
        bytes[0] = round % 2 == 0 ? StoredRuleLength : 0;
        bytes[8] = byte(random) % 2;
        EXPECT_EQ(StoredBytes(EncodeRepeatRule(DecodeRepeatRule(Blob(bytes)))), bytes);
    }
}

}  // namespace
}  // namespace dz
