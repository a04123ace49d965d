/*
 * Loads and saves Settings through a SettingsBackend, walking kSettingsTable in order inside one
 * OpenKey/CloseKey pair. Numbers are stored as binary values of the entry's byte count, low byte
 * first; texts are stored as strings. Loading writes any missing value back, for texts after
 * setting the entry's default, so the store afterwards holds every entry. Each failing entry is
 * reported in a message box and loading goes on. Saving stops at the first failed write. Both
 * return 1, or 0 when opening, closing or, for saving, a write fails.
 */
#include "settings/settings_io.h"

#include "settings/settings_table.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dz {

namespace {

constexpr std::u16string_view kCreateError = u"Registry create error";
constexpr std::u16string_view kWriteError = u"Registry write error";
constexpr std::u16string_view kReadError = u"Registry read error";
constexpr std::u16string_view kCloseError = u"Registry close error";

// A stored binary value longer than an int32 is refused as a read error.
constexpr std::size_t kMaxStoredBytes = 4;

using Failure = std::optional<std::u16string_view>;

std::vector<std::uint8_t> LowBytes(std::int32_t value, int byteCount)
{
    const auto bits = static_cast<std::uint32_t>(value);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(byteCount));
    // 0x01020304 with byteCount 2 gives {0x04, 0x03}; higher bytes are dropped.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return bytes;
}

// The bytes fill the low end of a zeroed integer: a short value is never
// sign-extended.
std::int32_t FromLowBytes(const std::vector<std::uint8_t>& bytes)
{
    std::uint32_t bits = 0;
    // {0xFF} reads as 255, not -1.
    for (std::size_t i = 0; i < bytes.size(); ++i) bits |= std::uint32_t{bytes[i]} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// A text stored by another program may be longer than the buffer it stands
// for, or carry a zero inside; keep what such a buffer would have kept.
std::u16string FittedText(std::u16string_view text, std::size_t capacity)
{
    // capacity counts a terminating zero, so at most capacity - 1 characters remain; with no zero
    // inside, find returns npos and the capacity bound wins: capacity 8 keeps "abcdefg" of
    // "abcdefghij".
    return std::u16string(text.substr(0, std::min(text.find(u'\0'), capacity - 1)));
}

bool WriteEntry(const SettingEntry& entry, const Settings& settings, SettingsBackend& backend)
{
    if (const auto* number = std::get_if<NumberMember>(&entry.member))
        return backend.WriteBinary(entry.name, LowBytes(settings.*(*number), entry.byteCount));
    return backend.WriteString(entry.name, settings.*std::get<TextMember>(entry.member));
}

Failure LoadNumber(const SettingEntry& entry, NumberMember member, Settings& settings, SettingsBackend& backend)
{
    const StoredKind kind = backend.KindOf(entry.name);
    if (kind == StoredKind::Missing) {
        // A missing number keeps the member's current value, and that value is written so the next
        // load finds it.
        if (!WriteEntry(entry, settings, backend)) return kWriteError;
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    // A wrong kind, a failed read or too many bytes all leave the member unchanged and report a
    // read error.
    if (kind != StoredKind::Binary || !backend.ReadBinary(entry.name, bytes) || bytes.size() > kMaxStoredBytes)
        return kReadError;
    settings.*member = FromLowBytes(bytes);
    return std::nullopt;
}

Failure LoadText(const SettingEntry& entry, TextMember member, Settings& settings, SettingsBackend& backend)
{
    const StoredKind kind = backend.KindOf(entry.name);
    if (kind == StoredKind::Missing) {
        // Unlike numbers, a missing text is reset to the table's default before being written.
        settings.*member = entry.defaultText;
        if (!WriteEntry(entry, settings, backend)) return kWriteError;
        return std::nullopt;
    }
    std::u16string text;
    if (kind != StoredKind::String || !backend.ReadString(entry.name, text)) return kReadError;
    settings.*member = FittedText(text, entry.capacity);
    return std::nullopt;
}

Failure LoadEntry(const SettingEntry& entry, Settings& settings, SettingsBackend& backend)
{
    if (const auto* number = std::get_if<NumberMember>(&entry.member))
        return LoadNumber(entry, *number, settings, backend);
    return LoadText(entry, std::get<TextMember>(entry.member), settings, backend);
}

}  // namespace

void RegistryError(Ui& ui, std::u16string_view text)
{
    ui.Beep(BeepKind::Plain);
    // The answer is ignored: the box only informs.
    ui.MessageBox(text, u"Registry Error", MessageButtons::Ok);
}

int LoadSettings(Settings& settings, SettingsBackend& backend, Ui& ui)
{
    if (!backend.OpenKey()) {
        RegistryError(ui, kCreateError);
        return 0;
    }
    for (const SettingEntry& entry : kSettingsTable) {
        // A failing entry shows its own box but neither stops the loop nor changes the return
        // value.
        if (const Failure failure = LoadEntry(entry, settings, backend)) RegistryError(ui, *failure);
    }
    if (!backend.CloseKey()) {
        RegistryError(ui, kCloseError);
        return 0;
    }
    return 1;
}

int SaveSettings(const Settings& settings, SettingsBackend& backend, Ui& ui)
{
    if (!backend.OpenKey()) {
        RegistryError(ui, kCreateError);
        return 0;
    }
    for (const SettingEntry& entry : kSettingsTable) {
        // The first failed write ends the save, so later entries keep whatever the store held.
        if (!WriteEntry(entry, settings, backend)) {
            // The key is let go all the same; the write error is the one the
            // user needs to hear about.
            backend.CloseKey();
            RegistryError(ui, kWriteError);
            return 0;
        }
    }
    if (!backend.CloseKey()) {
        RegistryError(ui, kCloseError);
        return 0;
    }
    return 1;
}

}  // namespace dz
