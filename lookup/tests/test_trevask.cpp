// Trevask's own behaviour: the headed record text with a line break before every heading.
#include "BuildSettings.h"
#include "LookupTestSupport.h"

TEST_F(LookupWindowTest, TrevaskShowsHeadedTextWithABreakBeforeEveryBracket) {
  StartWindow();
  const String closing = "\r\n\r\n【推荐】Corvath http://" + String(build_settings::kMakerHost) + "/";
  ClickRecord(1);
  EXPECT_EQ(Form1->Memo_Info->Text(),
            "\r\n【方名】四君子汤\r\n\r\n【出处】太平惠民和剂局方\r\n\r\n【分类】补益剂\r\n\r\n【组成】人参白术\r\n茯苓"
            " 甘草\r\n"
            "\r\n【方诀】四君子汤中和义\r\n\r\n【功用】益气健脾\r\n\r\n【主治】脾胃气虚证\r\n\r\n【用法】水煎服\r\n\r\n"
            "【禁忌】\r\n"
            "\r\n【方解】见\r\n【附注】\r\n\r\n【化裁】\r\n\r\n【附方】\r\n\r\n【附注】\r\n\r\n【文献】" +
                closing);
  ClickRecord(2);  // no cipher text: the heading stands with nothing after it
  EXPECT_NE(Form1->Memo_Info->Text().find("\r\n【组成】\r\n\r\n【方诀】\r\n"), String::npos);
  EXPECT_TRUE(boxes.Boxes().empty());
}
