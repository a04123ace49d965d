#include "platform/qt/qt_translations.h"
#include "qt/test_application.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace dz {
namespace {

// The buttons of a question box speak Japanese like the rest of the
// program, wherever the Japanese Qt texts are installed.
TEST(QtTranslations, MessageBoxButtonsSpeakJapanese)
{
    TestApplication();
    if (!InstallJapaneseQtTexts()) GTEST_SKIP() << "the Japanese Qt texts are not installed";
    QMessageBox box(QMessageBox::Question, "t", "t", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8("はい(&Y)"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8("いいえ(&N)"));
    EXPECT_TRUE(InstallJapaneseQtTexts());
}

}  // namespace
}  // namespace dz
