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
  for (int recNo = count; recNo >= 1; --recNo) ClickRecord(recNo);
  for (const TRecordedBox& box : boxes.Boxes()) {
    EXPECT_EQ(ThisProgram().name, "Osmyra") << box.text;
    EXPECT_EQ(box.kind, TBoxKind::Error);
    EXPECT_NE(box.text.find("/Images/pic"), String::npos) << box.text;
  }
  SaveWindowPicture(Form1, ThisProgram().name + "-sample");
}
