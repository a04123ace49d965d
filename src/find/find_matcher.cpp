#include "find/find_matcher.h"

#include "calendar/text_convert.h"
#include "store/item_schema.h"
#include "store/memo_tags.h"
#include "store/record_shape.h"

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

std::string_view MemoWithoutTags(std::string_view memo) { return WithoutTag(WithoutTag(memo, "<col#"), "<icn#"); }

std::string_view MemoOf(const LongText& memo)
{
    return MemoWithoutTags(std::string_view(memo.bytes, std::min<std::size_t>(memo.length, kMemoSize)));
}

// A short text as its field shows it once decoded: up to its first zero.
std::string_view UpToZero(std::string_view text) { return text.substr(0, std::min(text.find('\0'), text.size())); }

// Writes `bytes` folded to `out`, which has room for them all.
std::string_view FoldCapitalsInto(std::string_view bytes, char* out)
{
    std::copy(bytes.begin(), bytes.end(), out);
    const std::string_view folded(out, bytes.size());
    // A lead byte is never a capital, and a trail byte is left alone.
    for (std::size_t at = 0; at < bytes.size(); at += CharacterLength(folded, at)) out[at] = FoldCapital(out[at]);
    return folded;
}

}  // namespace

std::string FoldCapitals(std::string_view bytes)
{
    std::string folded(bytes.size(), '\0');
    FoldCapitalsInto(bytes, folded.data());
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
    return MatchesTexts(TextOf(item.Title), TextOf(item.Location), MemoOf(item.Memo));
}

bool FindMatcher::MayMatch(std::span<const std::uint8_t> body) const
{
    const std::optional<RecordShape> shape = RecordShape::Of(body);
    return !shape || MayMatch(*shape);
}

bool FindMatcher::MayMatch(const RecordShape& shape) const
{
    const auto kept = [&shape](FieldSlot slot) {
        const std::span<const std::uint8_t> bytes = KeptBytes(kItemSchema[EntryOf(slot)], shape.Stored(slot));
        return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    return MatchesTexts(UpToZero(kept(FieldSlot::Title)), UpToZero(kept(FieldSlot::Location)),
                        MemoWithoutTags(kept(FieldSlot::Memo)));
}

bool FindMatcher::MatchesTexts(std::string_view title, std::string_view location, std::string_view memo) const
{
    if (needle_.empty()) return false;
    return (fields_.title && Contains(title)) || (fields_.location && Contains(location)) ||
           (fields_.memo && Contains(memo));
}

// The text is folded into a buffer on the stack, and the needle looked for
// with the library's search; a hit counts only where a character starts.
bool FindMatcher::Contains(std::string_view haystack) const
{
    std::array<char, kMemoSize> buffer;
    const std::string_view text = FoldCapitalsInto(haystack.substr(0, buffer.size()), buffer.data());
    std::size_t boundary = 0;
    for (std::size_t hit = text.find(needle_); hit != std::string_view::npos; hit = text.find(needle_, hit + 1)) {
        while (boundary < hit) boundary += CharacterLength(text, boundary);
        if (boundary == hit) return true;
    }
    return false;
}

}  // namespace dz
