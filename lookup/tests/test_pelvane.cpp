// Pelvane's own behaviour: its link rewriting and the removal of the partner's credit.
#include "BuildSettings.h"
#include "LookupTestSupport.h"

TEST_F(LookupWindowTest, PelvaneRewritesLinksAndDropsThePartnerCredit) {
  StartWindow();
  ClickRecord(1);
  EXPECT_EQ(Form1->Memo_Info->Text(), "丹砂\r\n味甘微寒\r\n【主治】身体五脏百病\r\n见");
  ClickRecord(2);
  EXPECT_EQ(Form1->Memo_Info->Text(), "云母\r\n详见<a target=\"_blank\" href=\"http://" +
                                          String(build_settings::kMakerHost) +
                                          "/?v=Pelvane_datayunmu.html\">此页</a>与<A HREF=\"x\">大写</A>");
}
