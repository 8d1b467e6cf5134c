// Quenlow's own behaviour: the quick-search labels and the brand line of the record text.
#include "LookupTestSupport.h"
#include "UserInput.h"

TEST_F(LookupWindowTest, QuenlowLabelsSearchTheirWords) {
  const std::pair<String, int> labels[] = {{"风湿", 1}, {"跌打", 1}, {"活血", 1},
                                           {"阳痿", 1}, {"气血", 0}, {"清热", 0}};
  StartWindow();
  for (int i = 0; i < 6; ++i) {
    const auto& [word, hits] = labels[i];
    SCOPED_TRACE(word);
    boxes.Clear();
    // Label numbers follow the table's order from 9 up: 风湿 at i = 0 is Label9, 清热 at i = 5 is
    // Label14.
    auto* label = dynamic_cast<TLabel*>(Form1->FindComponent("Label" + std::to_string(9 + i)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), word);
    EXPECT_EQ(label->Cursor(), crHandPoint);
    ClickOn(label);
    EXPECT_EQ(Form1->searchkeyword->Text(), word);
    EXPECT_EQ(Panel(0), "关于" + word + "的信息,共搜索到" + IntToStr(hits) + "条");
    // The recorder was emptied at the start of the round, so the count belongs to this word alone:
    // one box for 气血 with 0 hits, none for 风湿 with 1.
    EXPECT_EQ(boxes.Boxes().size(), hits == 0 ? 1u : 0u);
  }
}

TEST_F(LookupWindowTest, QuenlowPutsTheBrandOnItsOwnIndentedParagraph) {
  StartWindow();
  ClickRecord(1);
  EXPECT_EQ(Form1->Memo_Info->Text(), "独活桑寄生\r\n【制法】浸酒七日\r\n\r\n   Corvath出品\r\n\r\n   Corvath");
}
