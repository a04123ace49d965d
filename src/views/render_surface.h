#pragma once

namespace dz {

class Program;
class Surface;

// A fresh back buffer of a view area of width × height with the drawing kit
// made as the main window makes it for that width, the icons found beside
// the program named by the ExecuteName setting. Needs a QGuiApplication.
Surface& PrepareRenderSurface(Program& program, int width, int height);

}  // namespace dz
