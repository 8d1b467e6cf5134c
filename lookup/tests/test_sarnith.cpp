// Sarnith's own behaviour: the category box, blanks as keywords, the record text.
#include "LookupTestSupport.h"

TEST_F(LookupWindowTest, SarnithCategoryBoxSearchesTheChosenWord) {
  StartWindow();
  EXPECT_EQ(Form1->ComboBox_Class->Text(), "分类查看");
  ASSERT_EQ(Form1->ComboBox_Class->Items()->Count(), 20);
  EXPECT_EQ(Form1->ComboBox_Class->Items()->Strings(10), "黄褐斑");

  // Neither the empty text nor the prompt is a category, so the panel must keep its text from the
  // start.
  for (const String word : {"", "分类查看"}) {  // nothing happens
    Form1->ComboBox_Class->SetText(word);
    Form1->ComboBox_Class->OnChange(Form1->ComboBox_Class);
    EXPECT_EQ(Panel(0), "共3条信息");
  }
  // Index 10 is the entry checked above. OnChange is called by hand, as the test does not rely on
  // SetItemIndex to fire it.
  Form1->ComboBox_Class->SetItemIndex(10);
  Form1->ComboBox_Class->OnChange(Form1->ComboBox_Class);
  EXPECT_EQ(Form1->searchkeyword->Text(), "黄褐斑");
  EXPECT_EQ(Panel(0), "关于黄褐斑的信息,共搜索到1条");
  EXPECT_EQ(Form1->ComboBox_Class->Text(), "黄褐斑");
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A single blank does not count as an empty box: it is searched as typed and finds the one record
// that matches it.
TEST_F(LookupWindowTest, SarnithSearchesABlankAsAKeyword) {
  StartWindow();
  Search(" ");
  EXPECT_EQ(Panel(0), "关于 的信息,共搜索到1条");
}

TEST_F(LookupWindowTest, SarnithBreaksBeforeBracketsAndDropsHashes) {
  StartWindow();
  ClickRecord(1);
  EXPECT_EQ(Form1->Memo_Info->Text(), "白芷适量\r\n【用法】研末调敷");
  ClickRecord(3);  // line-break marks stay
  EXPECT_EQ(Form1->Memo_Info->Text(), "淫羊藿<br>泡酒");
}
