#pragma once

class QApplication;

namespace dz {

// The one QApplication of a Qt test program, made on first use so that every
// test can ask for it without knowing which test ran first.
QApplication& TestApplication();

}  // namespace dz
