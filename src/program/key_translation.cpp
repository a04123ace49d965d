/*
 * Converts a Qt key event into the device's key code, its typed character and the Shift and Ctrl
 * state. The key code comes from a small table, while letters and digits pass through unchanged.
 * The character comes from the event's text, except for the keys and Ctrl combinations whose
 * character is fixed here.
 */
#include "program/key_translation.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace dz {

namespace {

constexpr std::array<std::pair<int, int>, 22> kKeyCodes{{
    {Qt::Key_Backspace, vk::Back},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Return, vk::Return},
    {Qt::Key_Enter, vk::Return},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, vk::PageUp},
    {Qt::Key_PageDown, vk::PageDown},
    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_F2, vk::ApplicationKey1},
    {Qt::Key_F3, vk::ApplicationKey2},
    {Qt::Key_F4, vk::ApplicationKey3},
    {Qt::Key_F5, vk::ButtonA},
    {Qt::Key_F6, vk::ButtonB},
    {Qt::Key_F7, vk::ButtonC},
    {Qt::Key_F8, vk::ButtonStart},
}};

std::optional<int> KeyCodeOf(int qtKey)
{
    // Qt's codes for letters and digits equal their ASCII values, and the device's key codes use
    // those values too.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // 'A'..'Z', as the device's
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    for (const auto& [qt, code] : kKeyCodes)
        if (qt == qtKey) return code;
    return std::nullopt;
}

std::optional<char16_t> CharacterOf(const QKeyEvent& event, bool control)
{
    const int key = event.key();
    if (control) {
        // Ctrl with a letter types the control character of that letter.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char16_t>(key - Qt::Key_A + 1);
        return std::nullopt;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ch::Return;
    case Qt::Key_Escape: return ch::Escape;
    case Qt::Key_Backspace: return char16_t{8};
    default: break;
    }
    const QString text = event.text();
    // Other control characters and DEL are dropped, and only the first UTF-16 unit of the text is
    // used.
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) return std::nullopt;
    return text.at(0).unicode();
}

}  // namespace

TranslatedKey TranslateKey(const QKeyEvent& event)
{
    TranslatedKey translated;
    // Only Shift and Ctrl are recorded; Alt and the other modifiers are dropped.
    translated.modifiers.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    translated.modifiers.control = event.modifiers().testFlag(Qt::ControlModifier);
    translated.key = KeyCodeOf(event.key());
    translated.character = CharacterOf(event, translated.modifiers.control);
    return translated;
}

}  // namespace dz
