#pragma once

#include "seams/settings_backend.h"

#include <QString>

#include <memory>

class QSettings;

namespace dz {

// The settings in an INI file: binary values as byte arrays that keep their
// byte count, texts as strings, each under its value name. The file is read
// when the key is opened and written when it is closed.
class QSettingsBackend final : public SettingsBackend {
public:
    // The user's own file, ~/.config/Pelrin/Duzarodivaz.ini.
    QSettingsBackend();
    explicit QSettingsBackend(QString iniFile);
    ~QSettingsBackend() override;

    bool OpenKey() override;
    bool CloseKey() override;
    StoredKind KindOf(std::string_view name) override;
    bool ReadBinary(std::string_view name, std::vector<std::uint8_t>& bytes) override;
    bool ReadString(std::string_view name, std::u16string& text) override;
    bool WriteBinary(std::string_view name, const std::vector<std::uint8_t>& bytes) override;
    bool WriteString(std::string_view name, std::u16string_view text) override;

private:
    std::unique_ptr<QSettings> CreateQSettings() const;

    QString iniFile_;
    std::unique_ptr<QSettings> settings_;
};

}  // namespace dz
