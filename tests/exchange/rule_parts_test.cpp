/*
 * Checks how a rule text is split into name and value parts: semicolons separate the parts, and
 * each part is cut at its first equals sign.
 */
#include "exchange/rule_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dz {
namespace {

using NamedValues = std::vector<std::pair<std::string, std::string>>;

std::optional<NamedValues> NamedValuesOf(std::string_view text)
{
    // Turns the parts into plain pairs, so that a whole result, or a refusal, compares in one
    // EXPECT_EQ.
    const std::optional<std::vector<RulePart>> parts = SplitRuleParts(text);
    if (!parts) return std::nullopt;
    NamedValues named;
    for (const RulePart& part : *parts) named.emplace_back(part.name, part.value);
    return named;
}

struct PartsCase {
    std::string_view text;
    std::optional<NamedValues> parts;
};

TEST(RuleParts, SplitsNamesFromValuesOrRefusesTheText)
{
    // Empty names and values are kept, and later equals signs belong to the value. An empty text,
    // a part without an equals sign, or an empty part at either end or between two semicolons
    // refuses the whole text.
    const std::vector<PartsCase> cases{
        {"FREQ=DAILY", NamedValues{{"FREQ", "DAILY"}}},
        {"FREQ=WEEKLY;BYDAY=MO,TH;INTERVAL=2", NamedValues{{"FREQ", "WEEKLY"}, {"BYDAY", "MO,TH"}, {"INTERVAL", "2"}}},
        {"UNTIL=", NamedValues{{"UNTIL", ""}}},
        {"=DAILY", NamedValues{{"", "DAILY"}}},
        {"X=a=b", NamedValues{{"X", "a=b"}}},
        {"", std::nullopt},
        {"FREQ", std::nullopt},
        {"FREQ=DAILY;", std::nullopt},
        {";FREQ=DAILY", std::nullopt},
        {"FREQ=DAILY;;COUNT=2", std::nullopt},
        {"FREQ=DAILY;COUNT", std::nullopt},
    };
    for (const PartsCase& c : cases) EXPECT_EQ(NamedValuesOf(c.text), c.parts) << "text \"" << c.text << '"';
}

}  // namespace
}  // namespace dz
