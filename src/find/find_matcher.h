#pragma once

#include "store/item_record.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dz {

class CodePage;
class RecordShape;

// The longest search text, in code-page bytes.
inline constexpr int kFindTextBytes = 255;

// Which texts of an item a search looks at.
struct FindFields {
    bool title = false;
    bool location = false;
    bool memo = false;
};

// Capital A to Z of the code page become small letters. Only single-byte
// characters change: the trail byte of a double-byte character that happens
// to lie in that range is a part of another character, and full-width
// letters are not folded.
std::string FoldCapitals(std::string_view bytes);

// Tells whether an item's chosen texts contain the search text, ignoring the
// case of A to Z. The comparison runs on the stored code-page bytes, so it
// needs no conversion per record, but a match starts only where a character
// starts, and never inside the tags that end a memo.
class FindMatcher {
public:
    FindMatcher(const CodePage& codePage, std::u16string_view text, FindFields fields);

    // An empty text or no chosen field matches nothing.
    bool Matches(const ItemRecord& item) const;
    // Whether the item a stored record body holds matches, told from the
    // texts as decoding keeps them, so that a search decodes only what it
    // finds. True for a damaged body, whose decoding then fails.
    bool MayMatch(std::span<const std::uint8_t> body) const;
    // The same for a body whose shape has been found.
    bool MayMatch(const RecordShape& shape) const;

private:
    bool MatchesTexts(std::string_view title, std::string_view location, std::string_view memo) const;
    bool Contains(std::string_view haystack) const;

    std::string needle_;
    FindFields fields_;
};

}  // namespace dz
