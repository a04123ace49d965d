#pragma once

#include <QDialog>

#include <array>

class QTabWidget;

namespace dz {

class FileDialogs;
class OptionsPage;
class SettingsBackend;
class Sound;
class Ui;
struct Settings;

// The options sheet, "Settings": ten pages of the settings in tabs, OK
// and Cancel. A page takes the settings when it is first shown; OK gives
// the settings the values of every page that was shown, and no others, once
// every edit holds a value its setting can keep. Enter in an edit is OK.
class OptionsSheet final : public QDialog {
public:
    static constexpr std::size_t kPages = 10;

    // The last page's values of our own are read from and written to `backend`.
    OptionsSheet(QWidget* owner, Settings& settings, SettingsBackend& backend, FileDialogs& fileDialogs, Ui& ui,
                 Sound* sound);

    QTabWidget* Tabs() const { return tabs_; }
    OptionsPage& Page(std::size_t index) const { return *pages_.at(index); }

    void accept() override;

private:
    void ShowPage(int index);
    // Shows the first edit of the shown pages that its setting cannot hold,
    // with a message naming it.
    bool RefusedEdit();

    Settings& settings_;
    Ui& ui_;
    QTabWidget* tabs_ = nullptr;
    std::array<OptionsPage*, kPages> pages_{};
    std::array<bool, kPages> loaded_{};
};

// True when the sheet ended with OK and the settings took its values.
bool ShowOptionsSheet(QWidget* owner, Settings& settings, SettingsBackend& backend, FileDialogs& fileDialogs, Ui& ui,
                      Sound* sound);

}  // namespace dz
