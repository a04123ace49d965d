/*
 * Checks that StreamUi writes each message as one "caption: text" line, with CR and LF each turned
 * into a space. It answers Ok to an Ok box, No to a yes/no question and Cancel to retry/cancel.
 */
#include "platform/stream_ui.h"

#include <gtest/gtest.h>

#include <sstream>

namespace dz {
namespace {

TEST(StreamUiTest, EachMessageIsOneLineAndQuestionsGetTheCautiousAnswer)
{
    std::ostringstream out;
    StreamUi stream(out);
    Ui& ui = stream;
    EXPECT_EQ(ui.MessageBox(u"レジストリに書き込めません", u"Registry", MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_EQ(
        ui.MessageBox(u"既にファイルが存在します。\r\n上書きしますか？", u"ファイルの更新", MessageButtons::YesNo),
        MessageAnswer::No);
    EXPECT_EQ(ui.MessageBox(u"x", u"c", MessageButtons::RetryCancel), MessageAnswer::Cancel);
    EXPECT_EQ(out.str(),
              "Registry: レジストリに書き込めません\n"
              "ファイルの更新: 既にファイルが存在します。  上書きしますか？\n"
              "c: x\n");
}

}  // namespace
}  // namespace dz
