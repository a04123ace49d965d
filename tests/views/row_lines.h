#pragma once

#include <map>
#include <string>
#include <vector>

namespace dz {

// Texts drawn on the rows of a list, by row and then by left edge.
using RowTexts = std::map<int, std::map<int, std::string>>;

// One line per row, its texts from left to right joined by "|".
inline std::vector<std::string> JoinedRows(const RowTexts& rows)
{
    std::vector<std::string> lines;
    for (const auto& [row, texts] : rows) {
        std::string line;
        for (const auto& [left, text] : texts) line += (line.empty() ? "" : "|") + text;
        lines.push_back(line);
    }
    return lines;
}

}  // namespace dz
