#pragma once

#include "app/main_window.h"
#include "fakes/fake_clipboard.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_file_dialogs.h"
#include "fakes/fake_settings_backend.h"
#include "fakes/fake_ui.h"
#include "fakes/latin1_code_page.h"
#include "platform/posix_file_system.h"
#include "program/program.h"
#include "qt/test_application.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dz {

// A view that only records what the main window routes to it.
class RecordingView final : public View {
public:
    struct Log {
        int paints = 0;
        std::vector<char16_t> characters;
        std::vector<int> keys;
        std::vector<std::pair<int, int>> taps;
        std::vector<std::pair<int, int>> doubleTaps;
    };
    explicit RecordingView(Log& log) : log_(log) {}
    void Paint() override { ++log_.paints; }
    void OnCharacter(char16_t character) override { log_.characters.push_back(character); }
    void OnKeyDown(int key, KeyModifiers) override { log_.keys.push_back(key); }
    void OnTap(int x, int y) override { log_.taps.emplace_back(x, y); }
    void OnDoubleTap(int x, int y) override { log_.doubleTaps.emplace_back(x, y); }

private:
    Log& log_;
};

// A program on fakes with a folder of its own for schedule files.
class ShellFixture : public testing::Test {
protected:
    ShellFixture()
        : folder_(std::filesystem::temp_directory_path() /
                  ("dz-shell-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        std::filesystem::create_directories(folder_);
    }
    ~ShellFixture() override { std::filesystem::remove_all(folder_); }

    std::u16string PathOf(const std::string& name) const
    {
        return std::filesystem::path(folder_ / name).u16string();
    }

    // A shown window with a recording view for every view mode.
    std::unique_ptr<MainWindow> MakeWindow()
    {
        auto window = std::make_unique<MainWindow>(program);
        for (int mode = 0; mode < 6; ++mode) window->SetView(mode, std::make_unique<RecordingView>(logs[mode]));
        window->show();
        return window;
    }

    QApplication& application = TestApplication();
    FakeClock clock;
    FakeUi ui;
    FakeSettingsBackend backend;
    Latin1CodePage codePage;
    PosixFileSystem files;
    FakeFileDialogs fileDialogs;
    FakeClipboard clipboard;
    Program program{{clock, ui, backend, codePage, files, fileDialogs, clipboard}};
    RecordingView::Log logs[6];

private:
    std::filesystem::path folder_;
};

}  // namespace dz
