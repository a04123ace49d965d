/*
 * Keeps settings values in a map keyed by name and answers the backend calls from it, honouring
 * the open state and the failure switches. Find hides every value while the key is closed, so
 * KindOf reports Missing and reads fail then. The Put methods fill the map directly, bypassing the
 * open state and the writes log.
 */
#include "fakes/fake_settings_backend.h"

#include <utility>

namespace dz {

bool FakeSettingsBackend::OpenKey()
{
    isOpen = !openFails;
    return isOpen;
}

// Closing always marks the key closed. It reports failure if the key was not open or if closeFails
// is set.
bool FakeSettingsBackend::CloseKey()
{
    const bool wasOpen = isOpen;
    isOpen = false;
    return wasOpen && !closeFails;
}

StoredKind FakeSettingsBackend::KindOf(std::string_view name)
{
    const Value* value = Find(name);
    return value ? value->kind : StoredKind::Missing;
}

bool FakeSettingsBackend::ReadBinary(std::string_view name, std::vector<std::uint8_t>& bytes)
{
    const Value* value = Find(name);
    // A read fails if the key is closed, the name is absent, the stored kind differs, or the name
    // is listed in failingReads. The output argument is then left untouched.
    if (!isOpen || !value || value->kind != StoredKind::Binary || failingReads.contains(name)) return false;
    bytes = value->bytes;
    return true;
}

bool FakeSettingsBackend::ReadString(std::string_view name, std::u16string& text)
{
    const Value* value = Find(name);
    if (!isOpen || !value || value->kind != StoredKind::String || failingReads.contains(name)) return false;
    text = value->text;
    return true;
}

bool FakeSettingsBackend::WriteBinary(std::string_view name, const std::vector<std::uint8_t>& bytes)
{
    return Write(name, Value{StoredKind::Binary, bytes, {}});
}

bool FakeSettingsBackend::WriteString(std::string_view name, std::u16string_view text)
{
    return Write(name, Value{StoredKind::String, {}, std::u16string(text)});
}

void FakeSettingsBackend::PutBinary(const std::string& name, std::vector<std::uint8_t> bytes)
{
    values[name] = Value{StoredKind::Binary, std::move(bytes), {}};
}

void FakeSettingsBackend::PutString(const std::string& name, std::u16string text)
{
    values[name] = Value{StoredKind::String, {}, std::move(text)};
}

// A default Value has kind Other and holds no data.
void FakeSettingsBackend::PutOther(const std::string& name) { values[name] = Value{}; }

const FakeSettingsBackend::Value* FakeSettingsBackend::Find(std::string_view name) const
{
    if (!isOpen) return nullptr;
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

bool FakeSettingsBackend::Write(std::string_view name, Value value)
{
    // The name is logged before the checks, so refused writes appear in writes too. A successful
    // write replaces any earlier value of whatever kind.
    writes.emplace_back(name);
    if (!isOpen || failingWrites.contains(name)) return false;
    values.insert_or_assign(std::string(name), std::move(value));
    return true;
}

}  // namespace dz
