/*
 * Keeps named binary and text values in an INI file through one QSettings object. OpenKey creates
 * that object, for either the per-user file or a given path, and keeps it only if it loaded
 * without error and can be written. Reads and writes go through it, and CloseKey syncs it to disk
 * and drops it. Before OpenKey, after CloseKey or after a failed open, every read and write
 * returns false.
 */
#include "platform/qt/qsettings_backend.h"

#include "platform/qt/qt_text.h"

#include <QByteArray>
#include <QSettings>
#include <QVariant>

#include <utility>

namespace dz {

namespace {

// Value names become keys byte for byte, each byte read as a Latin-1 character.
QString Key(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

}  // namespace

QSettingsBackend::QSettingsBackend() = default;

QSettingsBackend::QSettingsBackend(QString iniFile) : iniFile_(std::move(iniFile)) {}

QSettingsBackend::~QSettingsBackend() = default;

std::unique_ptr<QSettings> QSettingsBackend::CreateQSettings() const
{
    // An empty path selects the user-scope INI file named by organisation and application.
    if (iniFile_.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelrin"),
                                           QStringLiteral("Duzarodivaz"));
    return std::make_unique<QSettings>(iniFile_, QSettings::IniFormat);
}

bool QSettingsBackend::OpenKey()
{
    settings_ = CreateQSettings();
    // Only the user's own file stands for the key: values of the
    // organisation-wide or system files must not show through.
    settings_->setFallbacksEnabled(false);
    // A file that did not load or cannot be written leaves no open key, so later reads and writes
    // fail rather than go to an unusable object.
    if (settings_->status() == QSettings::NoError && settings_->isWritable()) return true;
    settings_.reset();
    return false;
}

bool QSettingsBackend::CloseKey()
{
    if (!settings_) return false;
    settings_->sync();
    // The status after sync tells whether the file was written; the object is dropped either way,
    // so even a failed close leaves the key closed.
    const bool written = settings_->status() == QSettings::NoError;
    settings_.reset();
    return written;
}

StoredKind QSettingsBackend::KindOf(std::string_view name)
{
    if (!settings_) return StoredKind::Missing;
    const QVariant value = settings_->value(Key(name));
    if (!value.isValid()) return StoredKind::Missing;
    // A stored value of any other type counts as Other, which neither read accepts.
    switch (value.typeId()) {
    case QMetaType::QByteArray: return StoredKind::Binary;
    case QMetaType::QString: return StoredKind::String;
    default: return StoredKind::Other;
    }
}

bool QSettingsBackend::ReadBinary(std::string_view name, std::vector<std::uint8_t>& bytes)
{
    // KindOf also answers Missing when no key is open, so settings_ is only dereferenced while one
    // is.
    if (KindOf(name) != StoredKind::Binary) return false;
    const QByteArray stored = settings_->value(Key(name)).toByteArray();
    bytes.assign(stored.begin(), stored.end());
    return true;
}

bool QSettingsBackend::ReadString(std::string_view name, std::u16string& text)
{
    if (KindOf(name) != StoredKind::String) return false;
    text = settings_->value(Key(name)).toString().toStdU16String();
    return true;
}

bool QSettingsBackend::WriteBinary(std::string_view name, const std::vector<std::uint8_t>& bytes)
{
    if (!settings_) return false;
    settings_->setValue(Key(name),
                        QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    return true;
}

bool QSettingsBackend::WriteString(std::string_view name, std::u16string_view text)
{
    if (!settings_) return false;
    settings_->setValue(Key(name), ToQString(text));
    return true;
}

}  // namespace dz
