#include "sync/sync_state.h"

#include <charconv>
#include <cstdio>

namespace dz {

namespace {

constexpr std::string_view kHeading = "duzarodivaz sync state 1";

// Names and UIDs may hold anything but a tab or a line break, and these are
// written as %XX, the percent sign too.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '%' || c == '\t' || c == '\n' || c == '\r') {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        if (i + 2 >= text.size() ||
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr != text.data() + i + 3)
            return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

template <class Number>
bool Read(std::string_view field, Number& value, int base = 10)
{
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, base);
    return error == std::errc() && end == field.data() + field.size();
}

template <class Number>
bool ReadOptional(std::string_view field, std::optional<Number>& value)
{
    if (field == "-") return true;
    Number number{};
    if (!Read(field, number)) return false;
    value = number;
    return true;
}

std::string Hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

template <class Number>
std::string OptionalText(const std::optional<Number>& value)
{
    return value ? std::to_string(*value) : "-";
}

std::optional<SyncUnit> UnitOf(const std::vector<std::string_view>& f)
{
    SyncUnit unit;
    std::optional<std::string> uid = Unescaped(f[1]);
    std::optional<std::string> file = Unescaped(f[2]);
    if (!uid || !file || file->empty() || !Read(f[3], unit.stamp.size) || !Read(f[4], unit.stamp.modifiedNs) ||
        !Read(f[5], unit.stamp.inode) || !Read(f[6], unit.fileHash, 16))
        return std::nullopt;
    unit.uid = std::move(*uid);
    unit.file = std::move(*file);
    return unit;
}

std::optional<SyncMember> MemberOf(const std::vector<std::string_view>& f)
{
    SyncMember m;
    ItemFingerprint& p = m.fingerprint;
    if (!Read(f[1], m.serial) || !Read(f[2], m.itemDate) || !Read(f[3], m.content, 16) || !Read(f[4], p.title, 16) ||
        !Read(f[5], p.location, 16) || !Read(f[6], p.memo, 16) || !Read(f[7], p.itemDate) || !Read(f[8], p.start) ||
        !Read(f[9], p.rule, 16) || !ReadOptional(f[10], m.replacedDay) || !ReadOptional(f[11], m.replacedMinutes))
        return std::nullopt;
    return m;
}

}  // namespace

int ItemFingerprint::Likeness(const ItemFingerprint& other) const
{
    return (title == other.title) + (location == other.location) + (memo == other.memo) + (itemDate == other.itemDate) +
           (start == other.start) + (rule == other.rule);
}

std::string SyncStateText(const SyncState& state)
{
    std::string text(kHeading);
    text += "\nF\t" + std::to_string(state.folder.size) + '\t' + std::to_string(state.folder.modifiedNs) + '\t' +
            std::to_string(state.folder.inode) + '\n';
    for (const SyncUnit& unit : state.units) {
        text += "U\t" + Escaped(unit.uid) + '\t' + Escaped(unit.file) + '\t' + std::to_string(unit.stamp.size) + '\t' +
                std::to_string(unit.stamp.modifiedNs) + '\t' + std::to_string(unit.stamp.inode) + '\t' +
                Hex(unit.fileHash) + '\n';
        for (const SyncMember& m : unit.members) {
            const ItemFingerprint& p = m.fingerprint;
            text += "M\t" + std::to_string(m.serial) + '\t' + std::to_string(m.itemDate) + '\t' + Hex(m.content) +
                    '\t' + Hex(p.title) + '\t' + Hex(p.location) + '\t' + Hex(p.memo) + '\t' +
                    std::to_string(p.itemDate) + '\t' + std::to_string(p.start) + '\t' + Hex(p.rule) + '\t' +
                    OptionalText(m.replacedDay) + '\t' + OptionalText(m.replacedMinutes) + '\n';
        }
    }
    return text;
}

std::optional<SyncState> ReadSyncState(std::string_view text)
{
    if (!text.starts_with(kHeading) || text.substr(kHeading.size(), 1) != "\n") return std::nullopt;
    text.remove_prefix(kHeading.size() + 1);
    SyncState state;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;  // a state cut short
        const std::vector<std::string_view> fields = Fields(text.substr(0, end));
        text.remove_prefix(end + 1);
        if (fields[0] == "F" && fields.size() == 4 && state.units.empty()) {
            if (!Read(fields[1], state.folder.size) || !Read(fields[2], state.folder.modifiedNs) ||
                !Read(fields[3], state.folder.inode))
                return std::nullopt;
        } else if (fields[0] == "U" && fields.size() == 7) {
            std::optional<SyncUnit> unit = UnitOf(fields);
            if (!unit) return std::nullopt;
            state.units.push_back(std::move(*unit));
        } else if (fields[0] == "M" && fields.size() == 12 && !state.units.empty()) {
            const std::optional<SyncMember> member = MemberOf(fields);
            if (!member) return std::nullopt;
            state.units.back().members.push_back(*member);
        } else {
            return std::nullopt;
        }
    }
    return state;
}

}  // namespace dz
