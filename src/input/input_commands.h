#pragma once

namespace dz {

// What the form's controls ask of the input screen, as the characters the
// device's controls sent their window.
namespace input_command {
inline constexpr char16_t Tab = 9;
inline constexpr char16_t Enter = 13;
inline constexpr char16_t Escape = 27;
inline constexpr char16_t IconDialog = u'K';
inline constexpr char16_t RepeatDialog = u'R';
inline constexpr char16_t TimeDialog = u'T';
inline constexpr char16_t FullScreen = u'W';
}  // namespace input_command

// Receives the input commands of the form's controls.
class InputCommandSink {
public:
    virtual ~InputCommandSink() = default;
    // `backward`: Shift was held (Tab moves back).
    virtual void OnInputCommand(char16_t command, bool backward) = 0;
};

}  // namespace dz
