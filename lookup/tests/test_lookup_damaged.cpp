// A program whose database resource is damaged: the start-up failure and the window it leaves.
#include "LookupTestSupport.h"

TEST_F(LookupWindowTest, DamagedDatabaseFailsTheStartAndLeavesAnEmptyWindow) {
  StartWindow();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  if (ThisProgram().guarded) {
    EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Message);
    EXPECT_EQ(boxes.Boxes()[0].text, "程序发生未知错误,请联系客服！");
  } else {
    EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Error);
  }
  EXPECT_NE(Form1->ADOConnection1->ConnectionString().find(ThisProgram().copyFile), String::npos);
  EXPECT_FALSE(Form1->ADOQuery1->Active());
  EXPECT_EQ(Panel(0), "");
  EXPECT_EQ(Form1->Caption(), ThisProgram().caption);
  CloseWindow();
  EXPECT_FALSE(FileExists(TempFolder() + ThisProgram().copyFile));
}
