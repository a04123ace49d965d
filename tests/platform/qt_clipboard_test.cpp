/*
 * Checks QtClipboard against the application's real clipboard. Texts it sets read back unchanged
 * through both it and QClipboard, and text another program left is read too. Clear removes only
 * text this wrapper put there. Data with no text form, or a cleared clipboard, gives nullopt,
 * while an empty text is still a value.
 */
#include "platform/qt/qt_clipboard.h"
#include "qt/test_application.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dz {
namespace {

class QtClipboardTest : public testing::Test {
protected:
    // Every test shares the system clipboard, so it is cleared after each one to keep content from
    // reaching the next.
    void TearDown() override { system.clear(); }

    // system must be declared before clipboard, which is built from it.
    QClipboard& system = *TestApplication().clipboard();
    QtClipboard clipboard{system};
};

TEST_F(QtClipboardTest, TextPutOnTheClipboardIsReadBackUnchanged)
{
    const std::u16string texts[] = {
        u"表題:会議\r\n開始:10:00\r\n",
        u"ﾒﾓ:半角ｶﾀｶﾅ と 全角、記号～＼\r\n",
        u"Room 3, \"quoted\" \\ back\\slash",
        u"x",
    };
    for (const std::u16string& text : texts) {
        clipboard.SetText(text);
        EXPECT_EQ(clipboard.GetText(), std::optional(text));
        EXPECT_EQ(system.text().toStdU16String(), text);
    }
}

TEST_F(QtClipboardTest, ReadsTextThatAnotherProgramLeft)
{
    system.setText(QStringLiteral("表題:貼り付け"));
    EXPECT_EQ(clipboard.GetText(), std::optional<std::u16string>(u"表題:貼り付け"));
}

TEST_F(QtClipboardTest, ClearedClipboardHoldsNoText)
{
    clipboard.SetText(u"表題:消す");
    clipboard.Clear();
    EXPECT_EQ(clipboard.GetText(), std::nullopt);
}

TEST_F(QtClipboardTest, ClearingLeavesWhatAnotherProgramPutThere)
{
    system.setText(QStringLiteral("someone else's"));
    clipboard.Clear();
    EXPECT_EQ(system.text(), QStringLiteral("someone else's"));

    // Once another program has replaced the wrapper's text, Clear leaves the newer text alone.
    clipboard.SetText(u"表題:ours");
    system.setText(QStringLiteral("copied later elsewhere"));
    clipboard.Clear();
    EXPECT_EQ(system.text(), QStringLiteral("copied later elsewhere"));
}

TEST_F(QtClipboardTest, DataWithoutATextFormIsNoText)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
    system.setMimeData(data);
    EXPECT_EQ(clipboard.GetText(), std::nullopt);
}

TEST_F(QtClipboardTest, AnEmptyTextIsStillText)
{
    clipboard.SetText(u"");
    const std::optional<std::u16string> text = clipboard.GetText();
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, u"");
}

}  // namespace
}  // namespace dz
