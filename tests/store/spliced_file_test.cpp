/*
 * Checks SplicedFile against plain memory. A 40-byte stretch placed 7 bytes into a larger file is
 * spliced case by case. After every splice, every readable stretch is compared with the same
 * stretch of a MemoryFile spliced the same way. Inserted bytes come from one running counter per
 * case, starting at 1, so they never equal the base bytes 100 to 139, and a misplaced read shows
 * as a mismatch.
 */
#include "store/spliced_file.h"

#include "fakes/memory_file.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace dz {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Splice {
    std::size_t offset;
    std::size_t removed;
    std::size_t inserted;  // that many new bytes
};

// Every stretch of the spliced file reads as the same stretch of the bytes
// spliced in plain memory.
void ExpectSameBytes(SplicedFile& spliced, MemoryFile& model)
{
    ASSERT_EQ(spliced.Size(), model.Size());
    const auto size = static_cast<std::size_t>(model.Size());
    for (std::size_t offset = 0; offset <= size; ++offset) {
        // Counts grow by about a third each time (0, 1, 2, 3, 5, 7, 10, ...), so every offset gets
        // short and long reads without trying every length.
        for (std::size_t count = 0; offset + count <= size; count += 1 + count / 3) {
            Bytes got(count), wanted(count);
            ASSERT_TRUE(spliced.ReadAt(offset, got.data(), count)) << offset << "+" << count;
            ASSERT_TRUE(model.ReadAt(offset, wanted.data(), count));
            ASSERT_EQ(got, wanted) << offset << "+" << count;
        }
    }
    std::uint8_t byte = 0;
    // One byte past the end must be refused; an unbounded read would return the file's trailing
    // 0xEE instead.
    EXPECT_FALSE(spliced.ReadAt(size, &byte, 1));
}

TEST(SplicedFile, ReadsAsTheSameSplicesMadeInMemory)
{
    struct Case {
        const char* name;
        std::vector<Splice> splices;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"nothing changed", {}},
        {"an insert at the start, inside and at the end", {{0, 0, 3}, {20, 0, 4}, {47, 0, 5}}},
        {"inserts one after the other", {{10, 0, 3}, {13, 0, 3}, {16, 0, 3}}},
        {"inserts before one another", {{10, 0, 3}, {10, 0, 3}, {10, 0, 3}}},
        {"a removal inside the base", {{5, 7, 0}}},
        {"a removal across an insert", {{10, 0, 6}, {8, 10, 0}}},
        {"a removal of an insert", {{10, 0, 6}, {10, 6, 0}}},
        {"a replacement", {{12, 4, 9}}},
        {"everything removed, then inserted", {{0, 40, 0}, {0, 0, 7}}},
    };
    // clang-format on
    Bytes base(40);
    std::iota(base.begin(), base.end(), std::uint8_t{100});
    Bytes file(7, 0xEE);  // the stretch starts at 7 bytes into its file
    file.insert(file.end(), base.begin(), base.end());
    // Filler after the stretch too, so a read that strays past either side of the stretch returns
    // 0xEE and fails the comparison.
    file.push_back(0xEE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Offset 7 and length 40 expose only the base bytes of the file.
        SplicedFile spliced(std::make_unique<MemoryFile>(file), 7, base.size());
        MemoryFile model(base);
        std::uint8_t next = 1;
        for (const Splice& splice : c.splices) {
            Bytes inserted(splice.inserted);
            for (std::uint8_t& byte : inserted) byte = next++;
            spliced.Splice(splice.offset, splice.removed, inserted);
            model.Splice(splice.offset, splice.removed, inserted);
            ExpectSameBytes(spliced, model);
        }
        // Compared again after the loop, so the case with no splices is checked as well.
        ExpectSameBytes(spliced, model);
    }
}

}  // namespace
}  // namespace dz
