#pragma once

namespace dz {

// The program speaks Japanese whatever the desktop's language: Qt's own
// texts (the buttons of message boxes, the file dialogs) follow. False when
// the Japanese Qt texts are not installed; Qt's English stays then.
bool InstallJapaneseQtTexts();

}  // namespace dz
