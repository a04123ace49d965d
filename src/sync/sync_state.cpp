/*
 * Writes a sync state as text and reads it back. EachLine produces the text one line at a time:
 * the heading, an F line for the folder stamp, then each U line followed by the M lines of its
 * members. SyncStateText and both IsTextOf functions consume these lines through a callback.
 * SyncStateReader takes the text in pieces of any size, joins lines split across pieces and builds
 * the state line by line; all Take calls come before Finish. Fields and Line hold the
 * tab-separated format, with %XX escapes in text fields and "-" for an absent optional number.
 */
#include "sync/sync_state.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

namespace dz {

namespace {

// TakeLine refuses any text whose first line is not exactly this.
constexpr std::string_view kHeading = "duzarodivaz sync state 1";

// Reverses Escape: each % and the two hex digits after it, in either case, become the one byte
// they give, so "a%09b" becomes "a", a tab, "b". Nothing when a percent sign has fewer than two
// characters after it, or they are not hex digits.
std::optional<std::string> Unescaped(std::string_view text)
{
    if (text.find('%') == std::string_view::npos) return std::string(text);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        // For "%4" at the end, i is 0 and the size 2, so 2 >= 2 refuses it before from_chars could
        // read past the text.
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
    // Each pass takes the text up to the next tab, and the last field runs to the end of the line.
    // Stopping at 13 fields keeps fields_ in bounds. Index 0 is always filled, even for an empty
    // line, so TakeLine can test fields[0] before the size.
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
    // An index at or past size() gives an empty view, so callers check size() first.
    std::string_view operator[](std::size_t i) const { return fields_[i]; }

private:
    std::array<std::string_view, 13> fields_;
    std::size_t count_ = 0;
};

// True only when the whole field is one number that fits in Number. "12a", "" and an out-of-range
// value are all refused.
template <class Number>
bool Read(std::string_view field, Number& value, int base = 10)
{
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, base);
    return error == std::errc() && end == field.data() + field.size();
}

template <class Number>
bool ReadOptional(std::string_view field, std::optional<Number>& value)
{
    // This is the "-" that Line::Optional writes; the optional is left as it was, which in
    // MemberOf is empty.
    if (field == "-") return true;
    Number number{};
    if (!Read(field, number)) return false;
    value = number;
    return true;
}

// A line of the state, built in a buffer that the next line reuses.
class Line {
public:
    // Clears the shared buffer, so the view that Ended returned for the previous line no longer
    // holds. Each line must be taken before the next Line is made.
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
        // 24 characters hold any 64-bit number in base 10, sign included.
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
        // A value is written in decimal and its absence as "-", as ReadOptional expects.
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
        if (field.find_first_of("%\t\n\r") == std::string_view::npos) {
            text_ += field;
            return;
        }
        for (const char c : field) {
            if (c == '%' || c == '\t' || c == '\n' || c == '\r') {
                char code[4];
                // %%%02X writes a percent sign and two uppercase hex digits, so a tab becomes %09
                // and a percent sign %25.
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
    // One buffer serves every Line.
    std::string buffer;
    // A take that returns false stops the walk at once, so IsTextOf stops at the first mismatch.
    if (!take(kHeading) || !take("\n")) return false;
    const FileStamp& folder = state.folder;
    if (!take(Line(buffer, 'F').Number(folder.size).Number(folder.modifiedNs).Number(folder.inode).Ended()))
        return false;
    // Each unit's M lines follow its U line directly. The reader attaches an M line to the last U
    // line read, so this order is what ties members to their unit.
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

// Reads fields 1 to 6 of a U line that has exactly 7 fields. The UID may be empty but the file
// name may not, and the hash is read in base 16, as Line wrote it.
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

// Reads fields 1 to 11 of an M line, in the order EachLine writes them. A "-" in field 10 or 11
// leaves replacedDay or replacedMinutes empty.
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

// Each comparison adds 0 or 1, so the result runs from 0 (no part shared) to 6 (every part the
// same).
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
    // This callback never refuses, so every line is appended.
    EachLine(state, [&text](std::string_view line) {
        text += line;
        return true;
    });
    return text;
}

// Lines are gathered in expected until they reach 64 KiB. The same number of bytes is then asked
// of next and compared, so neither the state's text nor the given text is held whole.
bool IsTextOf(const SyncState& state, std::uint64_t size, const std::function<bool(char*, std::size_t)>& next)
{
    // The expected lines are gathered and compared a piece at a time.
    constexpr std::size_t kPiece = 64 * 1024;
    std::string expected;
    std::string found;
    std::uint64_t compared = 0;
    // compared counts the bytes asked for so far. Once it passes size, the text is shorter than
    // the state, and next is never asked for bytes beyond it. For example, a 100-byte text against
    // 150 bytes of lines fails before next is called.
    const auto compare = [&] {
        if (expected.empty()) return true;
        compared += expected.size();
        if (compared > size) return false;
        found.resize(expected.size());
        const bool same = next(found.data(), found.size()) && found == expected;
        expected.clear();
        return same;
    };
    // The final compare handles the lines left below 64 KiB. The check compared == size refuses a
    // text that has bytes after the state's last line.
    return EachLine(state,
                    [&](std::string_view line) {
                        expected += line;
                        return expected.size() < kPiece || compare();
                    }) &&
           compare() && compared == size;
}

bool IsTextOf(const SyncState& state, std::string_view text)
{
    // next copies from the front of the text and drops what it gave, so each call continues where
    // the last one ended.
    return IsTextOf(state, text.size(), [&text](char* buffer, std::size_t count) {
        if (count > text.size()) return false;
        text.copy(buffer, count);
        text.remove_prefix(count);
        return true;
    });
}

SyncStateReader::SyncStateReader(std::uint64_t size)
{
    // A unit of one member takes some 250 bytes; more room than units costs
    // nothing until it is used, up to a bound that a damaged file of any
    // size stays within.
    constexpr std::uint64_t kMostReserved = 1 << 20;
    // For example, a 1 MiB file reserves room for 8192 units.
    state_.units.reserve(static_cast<std::size_t>(std::min(size / 128, kMostReserved)));
}

bool SyncStateReader::Take(std::string_view piece)
{
    // Each complete line is parsed as soon as its newline is seen, without the newline. Bytes
    // after the last newline wait in partial_ for the next piece. After a refused line, the rest
    // of the text is ignored.
    while (!broken_ && !piece.empty()) {
        const std::size_t end = piece.find('\n');
        if (end == std::string_view::npos) {
            partial_ += piece;
            break;
        }
        // A line wholly inside this piece is parsed in place, without a copy. A line begun in an
        // earlier piece is completed in partial_ first.
        if (partial_.empty()) {
            broken_ = !TakeLine(piece.substr(0, end));
        } else {
            partial_ += piece.substr(0, end);
            broken_ = !TakeLine(partial_);
            partial_.clear();
        }
        piece.remove_prefix(end + 1);
    }
    return !broken_;
}

bool SyncStateReader::TakeLine(std::string_view line)
{
    // The heading must match exactly, so a carriage return before its newline makes the text no
    // state.
    if (!headed_) return headed_ = line == kHeading;
    const Fields fields(line);
    // The F line is taken only before the first U line. A state without one keeps the zero stamp.
    if (fields[0] == "F" && fields.size() == 4 && state_.units.empty())
        return Read(fields[1], state_.folder.size) && Read(fields[2], state_.folder.modifiedNs) &&
               Read(fields[3], state_.folder.inode);
    if (fields[0] == "U" && fields.size() == 7) {
        std::optional<SyncUnit> unit = UnitOf(fields);
        if (unit) state_.units.push_back(std::move(*unit));
        return unit.has_value();
    }
    // An M line joins the last unit read; an M line before any U line is refused.
    if (fields[0] == "M" && fields.size() == 12 && !state_.units.empty()) {
        const std::optional<SyncMember> member = MemberOf(fields);
        if (member) state_.units.back().members.push_back(*member);
        return member.has_value();
    }
    // Any other line, an empty one included, is refused.
    return false;
}

std::optional<SyncState> SyncStateReader::Finish()
{
    // A state cut short ends in the middle of a line.
    if (broken_ || !headed_ || !partial_.empty()) return std::nullopt;
    return std::move(state_);
}

// Take's result is not needed here, because a refused line sets broken_, which Finish checks. An
// empty text has no heading and gives nothing.
std::optional<SyncState> ReadSyncState(std::string_view text)
{
    SyncStateReader reader(text.size());
    reader.Take(text);
    return reader.Finish();
}

}  // namespace dz
