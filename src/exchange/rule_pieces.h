#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace dz {

// The pieces of a calendar-file rule text between separators (";" between
// parts, "," in a list), empty pieces included.
inline std::vector<std::string_view> SplitRuleText(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t to = std::min(text.find(separator, from), text.size());
        pieces.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return pieces;
}

// One NAME=VALUE part of a rule text.
struct RulePart {
    std::string_view name;
    std::string_view value;
};

// The NAME=VALUE parts of a rule text between ";", or nothing when any part
// (an empty one too) has no "=": such a text is no rule at all.
inline std::optional<std::vector<RulePart>> SplitRuleParts(std::string_view text)
{
    std::vector<RulePart> parts;
    for (const std::string_view part : SplitRuleText(text, ';')) {
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        parts.push_back({part.substr(0, equals), part.substr(equals + 1)});
    }
    return parts;
}

// A whole decimal number of a rule text, with an optional sign.
inline std::optional<int> RuleNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace dz
