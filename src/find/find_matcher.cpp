#include "find/find_matcher.h"

#include "calendar/text_convert.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace dz {

namespace {

constexpr char FoldCapital(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

template <std::size_t N>
std::string_view TextOf(const char (&field)[N])
{
    return {field, strnlen(field, N)};
}

std::string_view MemoOf(const LongText& memo) { return {memo.bytes, std::min<std::size_t>(memo.length, kMemoSize)}; }

}  // namespace

std::string FoldCapitals(std::string_view bytes)
{
    std::string folded(bytes);
    std::ranges::transform(folded, folded.begin(), FoldCapital);
    return folded;
}

FindMatcher::FindMatcher(const CodePage& codePage, std::u16string_view text, FindFields fields) : fields_(fields)
{
    std::array<char, kFindTextBytes + 1> bytes{};
    const int length = ToMultiByte(codePage, text, bytes.data(), static_cast<int>(bytes.size()));
    needle_ = FoldCapitals(std::string_view(bytes.data(), static_cast<std::size_t>(std::max(length, 0))));
}

bool FindMatcher::Matches(const ItemRecord& item) const
{
    if (needle_.empty()) return false;
    return (fields_.title && Contains(TextOf(item.Title))) || (fields_.location && Contains(TextOf(item.Location))) ||
           (fields_.memo && Contains(MemoOf(item.Memo)));
}

bool FindMatcher::Contains(std::string_view haystack) const
{
    const auto found = std::search(haystack.begin(), haystack.end(), needle_.begin(), needle_.end(),
                                   [](char stored, char sought) { return FoldCapital(stored) == sought; });
    return found != haystack.end();
}

}  // namespace dz
