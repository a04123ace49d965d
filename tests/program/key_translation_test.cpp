/*
 * Checks TranslateKey, which turns a Qt key event into an optional device key code from vk, an
 * optional character, and the states of shift and control. The table pairs a Qt key, its modifiers
 * and its text with the expected code and character. It covers keys that give only a code, only a
 * character, both, or neither.
 */
#include "program/key_translation.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(TranslateKey, DesktopKeysBecomeTheDevicesCodesAndCharacters)
{
    // key and character are the expected results; nullopt means the event must yield none.
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::optional<int> key;
        std::optional<char16_t> character;
    };
    // Return and keypad Enter both give vk::Return and ch::Return, and F2 to F8 become the
    // application keys and buttons. Ctrl+Z gives ch::CtrlZ with no text, so the character also
    // follows from the key and the modifiers. A letter's code is its capital while its character
    // is the typed one. A key Qt does not know still gives its typed character, and F12 gives
    // nothing.
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, {}, vk::Left, std::nullopt},
        {Qt::Key_PageDown, Qt::NoModifier, {}, vk::PageDown, std::nullopt},
        {Qt::Key_Return, Qt::NoModifier, "\r", vk::Return, ch::Return},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", vk::Return, ch::Return},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", vk::Escape, ch::Escape},
        {Qt::Key_F2, Qt::NoModifier, {}, vk::ApplicationKey1, std::nullopt},
        {Qt::Key_F3, Qt::NoModifier, {}, vk::ApplicationKey2, std::nullopt},
        {Qt::Key_F4, Qt::NoModifier, {}, vk::ApplicationKey3, std::nullopt},
        {Qt::Key_F5, Qt::NoModifier, {}, vk::ButtonA, std::nullopt},
        {Qt::Key_F6, Qt::NoModifier, {}, vk::ButtonB, std::nullopt},
        {Qt::Key_F7, Qt::NoModifier, {}, vk::ButtonC, std::nullopt},
        {Qt::Key_F8, Qt::NoModifier, {}, vk::ButtonStart, std::nullopt},
        {Qt::Key_V, Qt::ControlModifier, "\x16", 'V', ch::CtrlV},
        {Qt::Key_Z, Qt::ControlModifier, {}, 'Z', ch::CtrlZ},
        {Qt::Key_A, Qt::NoModifier, "a", 'A', u'a'},
        {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("あ"), std::nullopt, u'あ'},
        {Qt::Key_F12, Qt::NoModifier, {}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The text given to the event is what TranslateKey can read the typed character from.
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.text);
        const TranslatedKey translated = TranslateKey(event);
        // The Qt key code is printed on failure to tell the cases apart.
        EXPECT_EQ(translated.key, c.key) << c.qtKey;
        EXPECT_EQ(translated.character, c.character) << c.qtKey;
    }
}

TEST(TranslateKey, ShiftAndCtrlAreReported)
{
    // Only the modifiers are checked here; the arrow keys merely carry them.
    const TranslatedKey shifted = TranslateKey(QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier));
    EXPECT_TRUE(shifted.modifiers.shift);
    EXPECT_FALSE(shifted.modifiers.control);
    const TranslatedKey controlled = TranslateKey(QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier));
    EXPECT_TRUE(controlled.modifiers.control);
}

}  // namespace
}  // namespace dz
