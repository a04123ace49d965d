#include "exchange/csv_lines.h"

namespace dz {

std::vector<std::string> SplitCsvFileLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // a line has begun that no CR has ended yet
    for (const char byte : bytes) {
        if (byte == '\n') continue;
        if (byte == '\r') {
            lines.push_back(std::move(line));
            line.clear();
            open = false;
            continue;
        }
        line.push_back(byte);
        open = true;
        if (line.size() == kMaxCsvLineBytes) {
            lines.push_back(std::move(line));
            line.clear();
            open = false;
        }
    }
    if (open) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::u16string> SplitCsvFields(std::u16string_view line)
{
    std::vector<std::u16string> fields;
    std::u16string field;
    bool quoted = false;
    bool closed = false;  // the field's closing quote has been passed
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (c == u'\\') {
            if (!closed) field += line.substr(i, 2);
            ++i;
        } else if (quoted) {
            if (c == u'"') {
                quoted = false;
                closed = true;
            } else {
                field += c;
            }
        } else if (c == u',' || c == u'\r') {
            fields.push_back(std::move(field));
            field.clear();
            closed = false;
            if (c == u'\r') return fields;
        } else if (c == u'"') {
            quoted = !closed;
        } else if (!closed) {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return fields;
}

}  // namespace dz
