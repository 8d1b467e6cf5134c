// The program on the sample content it ships with: it starts without a message, lists every
// record in its layout, and shows each record when clicked (Osmyra's records without a picture
// file fail their click with the picture's file error, as they must).
#include "LookupTestSupport.h"

TEST_F(LookupWindowTest, SampleContentOpensAndEveryRecordShows) {
  StartWindow();
  EXPECT_TRUE(boxes.Boxes().empty());
  const int count = Form1->ADOQuery1->RecordCount();
  EXPECT_GT(count, 0);
  EXPECT_EQ(Panel(0), "共" + IntToStr(count) + "条信息");
  EXPECT_EQ(ShownColumns(), ThisProgram().listColumns);
  for (int recNo = count; recNo >= 1; --recNo) {
    SCOPED_TRACE(recNo);
    try {
      ClickRecord(recNo);
    } catch (const Exception& failure) {
      EXPECT_EQ(ThisProgram().name, "Osmyra") << failure.Message();
      EXPECT_NE(failure.Message().find("/Images/pic"), String::npos) << failure.Message();
    }
  }
  EXPECT_TRUE(boxes.Boxes().empty());
  SaveWindowPicture(Form1, ThisProgram().name + "-sample");
}
