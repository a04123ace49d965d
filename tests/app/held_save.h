#pragma once

#include "app/main_window.h"
#include "views/program.h"

#include <atomic>
#include <cstdint>
#include <thread>

namespace dz {

// A background save of the item with that serial that runs until the test
// lets it end; it changes nothing.
class HeldSave {
public:
    HeldSave(Program& program, std::uint32_t serial) : program_(program)
    {
        program.settings.Background = 1;
        program.runner.StartInBackground(
            [this](const std::atomic<bool>&) {
                while (!released_) std::this_thread::yield();
                return false;
            },
            serial);
    }
    ~HeldSave() { Release(nullptr); }

    // Lets the save end; the window's timer, if given, sees the end.
    void Release(MainWindow* window)
    {
        released_ = true;
        if (window == nullptr) {
            program_.runner.WaitForEnd();
            return;
        }
        while (program_.runner.SaveInProgress) window->OnTimerTick();
    }

private:
    Program& program_;
    std::atomic<bool> released_{false};
};

}  // namespace dz
