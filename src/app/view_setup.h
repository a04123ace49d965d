#pragma once

namespace dz {

class MainWindow;
class Program;

// Gives the main window the views that exist, wired to the program's store
// changes. Call before the window is first shown.
void InstallViews(MainWindow& window, Program& program);

}  // namespace dz
