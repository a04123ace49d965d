#include "sync/sync_state.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace dz {

namespace {

constexpr std::string_view kHeading = "duzarodivaz sync state 1";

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

// The tab-separated fields of a line. A line of more fields than any line
// of a state has is cut short one field past them, and so refused.
class Fields {
public:
    explicit Fields(std::string_view line)
    {
        for (;;) {
            const std::size_t tab = line.find('\t');
            fields_[count_++] = line.substr(0, tab);
            if (tab == std::string_view::npos || count_ == fields_.size()) return;
            line.remove_prefix(tab + 1);
        }
    }
    std::size_t size() const { return count_; }
    std::string_view operator[](std::size_t i) const { return fields_[i]; }

private:
    std::array<std::string_view, 13> fields_;
    std::size_t count_ = 0;
};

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

// A line of the state, built in a buffer that the next line reuses.
class Line {
public:
    Line(std::string& buffer, char kind) : text_(buffer)
    {
        text_.clear();
        text_ += kind;
    }
    Line& Text(std::string_view field)
    {
        text_ += '\t';
        Escape(field);
        return *this;
    }
    template <class Value>
    Line& Number(Value value, int base = 10)
    {
        text_ += '\t';
        char digits[24];
        const char* const end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
        // Hashes are written as 16 hexadecimal digits, leading zeros kept.
        if (base == 16) text_.append(16 - static_cast<std::size_t>(end - digits), '0');
        text_.append(digits, static_cast<std::size_t>(end - digits));
        return *this;
    }
    template <class Value>
    Line& Optional(const std::optional<Value>& value)
    {
        if (value) return Number(*value);
        text_ += "\t-";
        return *this;
    }
    std::string_view Ended()
    {
        text_ += '\n';
        return text_;
    }

private:
    // Names and UIDs may hold anything but a tab or a line break, and these
    // are written as %XX, the percent sign too.
    void Escape(std::string_view field)
    {
        for (const char c : field) {
            if (c == '%' || c == '\t' || c == '\n' || c == '\r') {
                char code[4];
                std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
                text_ += code;
            } else {
                text_ += c;
            }
        }
    }

    std::string& text_;
};

// Hands each line of the state's text to `take` until it returns false;
// whether every line was taken.
template <class Take>
bool EachLine(const SyncState& state, Take take)
{
    std::string buffer;
    if (!take(kHeading) || !take("\n")) return false;
    const FileStamp& folder = state.folder;
    if (!take(Line(buffer, 'F').Number(folder.size).Number(folder.modifiedNs).Number(folder.inode).Ended()))
        return false;
    for (const SyncUnit& unit : state.units) {
        const FileStamp& stamp = unit.stamp;
        if (!take(Line(buffer, 'U')
                      .Text(unit.uid)
                      .Text(unit.file)
                      .Number(stamp.size)
                      .Number(stamp.modifiedNs)
                      .Number(stamp.inode)
                      .Number(unit.fileHash, 16)
                      .Ended()))
            return false;
        for (const SyncMember& m : unit.members) {
            const ItemFingerprint& p = m.fingerprint;
            if (!take(Line(buffer, 'M')
                          .Number(m.serial)
                          .Number(m.itemDate)
                          .Number(m.content, 16)
                          .Number(p.title, 16)
                          .Number(p.location, 16)
                          .Number(p.memo, 16)
                          .Number(p.itemDate)
                          .Number(p.start)
                          .Number(p.rule, 16)
                          .Optional(m.replacedDay)
                          .Optional(m.replacedMinutes)
                          .Ended()))
                return false;
        }
    }
    return true;
}

std::optional<SyncUnit> UnitOf(const Fields& f)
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

std::optional<SyncMember> MemberOf(const Fields& f)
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
    // Room for lines of the usual length, so that the text is not copied as it grows.
    std::size_t members = 0;
    for (const SyncUnit& unit : state.units) members += unit.members.size();
    std::string text;
    text.reserve(kHeading.size() + 64 + state.units.size() * 192 + members * 160);
    EachLine(state, [&text](std::string_view line) {
        text += line;
        return true;
    });
    return text;
}

bool IsTextOf(const SyncState& state, std::string_view text)
{
    return EachLine(state,
                    [&text](std::string_view line) {
                        if (!text.starts_with(line)) return false;
                        text.remove_prefix(line.size());
                        return true;
                    }) &&
           text.empty();
}

std::optional<SyncState> ReadSyncState(std::string_view text)
{
    if (!text.starts_with(kHeading) || text.substr(kHeading.size(), 1) != "\n") return std::nullopt;
    text.remove_prefix(kHeading.size() + 1);
    SyncState state;
    std::size_t units = 0;
    for (std::size_t at = text.find("\nU\t"); at != std::string_view::npos; at = text.find("\nU\t", at + 1)) ++units;
    state.units.reserve(units + text.starts_with("U\t"));
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;  // a state cut short
        const Fields fields(text.substr(0, end));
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
