#include "find/find_matcher.h"

#include "calendar/text_convert.h"
#include "store/memo_tags.h"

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

// A byte that starts a double-byte character of the code page.
constexpr bool IsLeadByte(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
}

std::size_t CharacterLength(std::string_view text, std::size_t at)
{
    return IsLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
}

// The tags that end a committed memo are the program's, not the user's
// text: a search never looks into them.
std::string_view WithoutTag(std::string_view memo, std::string_view prefix)
{
    if (memo.size() >= kMemoTagLength && memo.substr(memo.size() - kMemoTagLength, prefix.size()) == prefix)
        memo.remove_suffix(kMemoTagLength);
    return memo;
}

std::string_view MemoOf(const LongText& memo)
{
    const std::string_view whole(memo.bytes, std::min<std::size_t>(memo.length, kMemoSize));
    return WithoutTag(WithoutTag(whole, "<col#"), "<icn#");
}

}  // namespace

std::string FoldCapitals(std::string_view bytes)
{
    std::string folded(bytes);
    // A lead byte is never a capital, and a trail byte is left alone.
    for (std::size_t at = 0; at < folded.size(); at += CharacterLength(folded, at))
        folded[at] = FoldCapital(folded[at]);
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
    const std::string folded = FoldCapitals(haystack);
    const std::string_view text(folded);
    for (std::size_t at = 0; at + needle_.size() <= text.size(); at += CharacterLength(text, at)) {
        if (text.substr(at, needle_.size()) == needle_) return true;
    }
    return false;
}

}  // namespace dz
