/*
 * ShellFixtureIn builds a Program from fakes and a real POSIX file system, with a TempFolder for
 * schedule paths and a code page picked by the template parameter; ShellFixture fixes that
 * parameter to Latin1CodePage. RecordingView stands in for each view, so tests read what
 * MainWindow routes to views from logs[mode]. Members are initialised in declaration order, so
 * application comes first and program comes after every fake it is built from.
 */
#pragma once

#include "app/main_window.h"
#include "fakes/fake_clipboard.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_file_dialogs.h"
#include "fakes/fake_settings_backend.h"
#include "fakes/fake_ui.h"
#include "fakes/latin1_code_page.h"
#include "fakes/temp_folder.h"
#include "platform/posix_file_system.h"
#include "qt/test_application.h"
#include "views/program.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dz {

// A view that only records what the main window routes to it.
class RecordingView final : public View {
public:
    // The log lives in the fixture rather than in the view, so it stays readable however the
    // window holds the view, and it must outlive that view.
    struct Log {
        int shows = 0;
        int hides = 0;
        int resizes = 0;
        int dayChanges = 0;
        int paints = 0;
        std::vector<char16_t> characters;
        std::vector<ViewCommand> commands;
        std::vector<int> keys;
        std::vector<std::pair<int, int>> taps;
        std::vector<std::pair<int, int>> doubleTaps;
    };
    explicit RecordingView(Log& log) : log_(log) {}
    void OnShow() override { ++log_.shows; }
    void OnHide() override { ++log_.hides; }
    void OnResize() override { ++log_.resizes; }
    void OnDayChanged() override { ++log_.dayChanges; }
    // Refuses focus and reports an empty selection key.
    bool TakeFocus() override { return false; }
    RecordKey SelectionKey() const override { return {}; }
    void Paint() override { ++log_.paints; }
    void OnCharacter(char16_t character) override { log_.characters.push_back(character); }
    void OnKeyDown(int key, KeyModifiers) override { log_.keys.push_back(key); }
    void OnTap(int x, int y) override { log_.taps.emplace_back(x, y); }
    void OnDoubleTap(int x, int y) override { log_.doubleTaps.emplace_back(x, y); }
    void OnCommand(ViewCommand command) override { log_.commands.push_back(command); }

private:
    Log& log_;
};

// A program on fakes with a folder of its own for schedule files, in a
// code page of the test's choice.
template <typename CodePageType>
class ShellFixtureIn : public testing::Test {
protected:
    std::u16string PathOf(const std::string& name) const { return folder_.WidePathOf(name); }

    // A shown window with a recording view for every view mode.
    std::unique_ptr<MainWindow> MakeWindow()
    {
        auto window = std::make_unique<MainWindow>(program);
        // Modes 0 to 5 each get their own view, which writes to logs[mode].
        for (int mode = 0; mode < 6; ++mode) window->SetView(mode, std::make_unique<RecordingView>(logs[mode]));
        window->show();
        return window;
    }

    QApplication& application = TestApplication();
    FakeClock clock;
    FakeUi ui;
    FakeSettingsBackend backend;
    CodePageType codePage;
    PosixFileSystem files;
    FakeFileDialogs fileDialogs;
    FakeClipboard clipboard;
    // Must stay declared after the fakes it is built from, since members are initialised in
    // declaration order.
    Program program{{clock, ui, backend, codePage, files, fileDialogs, clipboard}};
    // One log per view mode, matching the six modes that MakeWindow fills.
    RecordingView::Log logs[6];

private:
    TempFolder folder_;
};

using ShellFixture = ShellFixtureIn<Latin1CodePage>;

}  // namespace dz
