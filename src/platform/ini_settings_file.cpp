/*
 * Reads the desktop program's QSettings INI file into a map of named values, each tagged with the
 * kind it was stored as. OpenKey loads the whole file through the FileSystem seam, keeps only the
 * lines of the [General] section and decodes each value with UnescapedIniValue. KindOf, ReadBinary
 * and ReadString then answer from that map without touching the file again, so OpenKey must come
 * first, and calling it again replaces every value with what the file holds then.
 */
#include "platform/ini_settings_file.h"

#include "calendar/unicode_text.h"
#include "seams/file_system.h"

#include <cstdlib>
#include <memory>
#include <string_view>

namespace dz {

namespace {

constexpr std::u16string_view kBinaryStart = u"@ByteArray(";
// Files over 1 MiB (1,048,576 bytes) are refused rather than read into memory.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// The digit's value in `base`, or -1: a character that is no hex digit starts at `base` and fails
// the final test, as does a digit too large for the base, e.g. '9' in base 8.
int DigitValue(char16_t c, int base)
{
    int value = base;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

// The C letters give control codes (n gives 10); any other character, such as a backslash or a
// quote, stands for itself.
char16_t EscapedCharacter(char16_t c)
{
    switch (c) {
    case u'a': return 7;
    case u'b': return 8;
    case u'f': return 12;
    case u'n': return 10;
    case u'r': return 13;
    case u't': return 9;
    case u'v': return 11;
    default: return c;
    }
}

// The value as QSettings wrote it: quotes around parts that keep their
// spaces, backslash escapes (\x with hex digits, \0 with octal ones), and
// spaces around unquoted parts dropped. An unquoted comma makes a list,
// which no setting is.
std::optional<std::u16string> UnescapedIniValue(std::u16string_view raw)
{
    std::u16string text;
    bool quoted = false;
    std::size_t kept = 0;  // the length up to the last character not to be trimmed
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char16_t c = raw[i];
        if (c == u'"') {
            // A quote only toggles the mode and is not kept; what was gathered so far is shielded
            // from trimming.
            quoted = !quoted;
            kept = text.size();
        } else if (c == u'\\' && i + 1 < raw.size()) {
            const char16_t next = raw[++i];
            // \x reads hex digits, a backslash before an octal digit reads octal, anything else is
            // a one-character escape; e.g. \101 gives 65, 'A'.
            const int base = next == u'x' ? 16 : (DigitValue(next, 8) >= 0 ? 8 : 0);
            if (base == 0) {
                text += EscapedCharacter(next);
            } else {
                // Step past the x to the first hex digit; an octal escape already starts on its
                // first digit at i.
                if (base == 16) ++i;
                std::uint32_t value = 0;
                for (; i < raw.size() && DigitValue(raw[i], base) >= 0; ++i)
                    value =
                        value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(DigitValue(raw[i], base));
                // Back onto the last digit, so the outer loop's ++i lands on the character after
                // the escape.
                --i;
                text += static_cast<char16_t>(value);
            }
            kept = text.size();
        } else if (c == u',' && !quoted) {
            return std::nullopt;
        } else if (!quoted && (c == u' ' || c == u'\t') && text.size() == kept && kept == 0) {
            continue;
        } else {
            text += c;
            // Unquoted spaces are added without moving `kept`, so trailing ones are cut below,
            // while inner ones survive once a later character moves `kept` past them.
            if (quoted || (c != u' ' && c != u'\t')) kept = text.size();
        }
    }
    // For  "a b"  followed by two spaces, kept ends at 3, so the result is a b.
    text.resize(kept);
    return text;
}

}  // namespace

// Only a reference to `files` is kept; it must outlive this object.
IniSettingsFile::IniSettingsFile(FileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}

std::optional<std::string> IniSettingsFile::UserPath()
{
    // A set but empty XDG_CONFIG_HOME counts as unset and falls back to HOME; with neither there
    // is no path.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config) return std::string(config) + "/Pelrin/Duzarodivaz.ini";
    const char* home = std::getenv("HOME");
    if (!home || !*home) return std::nullopt;
    return std::string(home) + "/.config/Pelrin/Duzarodivaz.ini";
}

bool IniSettingsFile::OpenKey()
{
    // Cleared first, so a failed read leaves no values from an earlier one.
    values_.clear();
    const std::unique_ptr<File> file = files_.OpenForReading(path_);
    // A file that won't open reads as empty only when it does not exist; one that exists but won't
    // open is a failure.
    if (!file) return !files_.Exists(path_);
    const std::int64_t size = file->Size();
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxFileBytes) return false;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file->ReadAt(0, bytes.data(), bytes.size())) return false;

    bool general = true;  // values before any section belong to [General]
    std::size_t from = 0;
    while (from < bytes.size()) {
        // Lines end at LF, and a CR before it is dropped below, so CR LF files read the same; the
        // last line needs no line end.
        std::size_t to = bytes.find('\n', from);
        if (to == std::string::npos) to = bytes.size();
        std::string_view line(bytes.data() + from, to - from);
        from = to + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // Any other header switches reading off until an exact [General] appears again.
            general = line == "[General]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!general || equals == std::string_view::npos) continue;
        // Lines outside [General] or without '=' are ignored. Only trailing spaces are trimmed
        // from the name, and its raw bytes are the key.
        std::string_view name = line.substr(0, equals);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        // Decoded from UTF-8 before unescaping, so escapes yield UTF-16 units.
        const std::optional<std::u16string> text = UnescapedIniValue(Utf8ToUtf16(line.substr(equals + 1)));
        Value value;
        if (!text) {
            value.kind = StoredKind::Other;
        } else if (text->starts_with(kBinaryStart) && text->ends_with(u')')) {
            value.kind = StoredKind::Binary;
            value.text = text->substr(kBinaryStart.size(), text->size() - kBinaryStart.size() - 1);
        } else if (text->starts_with(u"@@")) {
            value.kind = StoredKind::String;
            value.text = text->substr(1);
        } else {
            // Any other leading @ marks a QSettings type this reader does not decode, so it is
            // Other, as is a list.
            value.kind = text->starts_with(u'@') ? StoredKind::Other : StoredKind::String;
            value.text = *text;
        }
        // A name seen twice keeps the later value.
        values_[std::string(name)] = std::move(value);
    }
    return true;
}

StoredKind IniSettingsFile::KindOf(std::string_view name)
{
    const auto found = values_.find(name);
    return found == values_.end() ? StoredKind::Missing : found->second.kind;
}

bool IniSettingsFile::ReadBinary(std::string_view name, std::vector<std::uint8_t>& bytes)
{
    // On any kind but Binary, `bytes` is left untouched.
    if (KindOf(name) != StoredKind::Binary) return false;
    bytes.clear();
    // Each character holds one byte; the cast keeps its low eight bits.
    for (const char16_t c : values_.find(name)->second.text) bytes.push_back(static_cast<std::uint8_t>(c));
    return true;
}

bool IniSettingsFile::ReadString(std::string_view name, std::u16string& text)
{
    // Missing, Binary and Other all fail, leaving `text` as it was.
    if (KindOf(name) != StoredKind::String) return false;
    text = values_.find(name)->second.text;
    return true;
}

}  // namespace dz
