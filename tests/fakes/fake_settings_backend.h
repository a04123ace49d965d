#pragma once

#include "seams/settings_backend.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

// Settings kept in memory. Every operation fails while the key is not open;
// the switches make chosen operations fail as a broken store would.
class FakeSettingsBackend final : public SettingsBackend {
public:
    struct Value {
        StoredKind kind = StoredKind::Other;
        std::vector<std::uint8_t> bytes;
        std::u16string text;
    };

    bool OpenKey() override;
    bool CloseKey() override;
    StoredKind KindOf(std::string_view name) override;
    bool ReadBinary(std::string_view name, std::vector<std::uint8_t>& bytes) override;
    bool ReadString(std::string_view name, std::u16string& text) override;
    bool WriteBinary(std::string_view name, const std::vector<std::uint8_t>& bytes) override;
    bool WriteString(std::string_view name, std::u16string_view text) override;

    // Stores a value as if an earlier run (or another program) had left it.
    void PutBinary(const std::string& name, std::vector<std::uint8_t> bytes);
    void PutString(const std::string& name, std::u16string text);
    void PutOther(const std::string& name);

    std::map<std::string, Value, std::less<>> values;
    // Names in the order their writes were asked for, failed ones included.
    std::vector<std::string> writes;
    bool isOpen = false;

    bool openFails = false;
    bool closeFails = false;
    std::set<std::string, std::less<>> failingReads;
    std::set<std::string, std::less<>> failingWrites;

private:
    const Value* Find(std::string_view name) const;
    bool Write(std::string_view name, Value value);
};

}  // namespace dz
