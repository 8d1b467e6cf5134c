// The window of the two book-text viewers (Ilvarro, Fennoch) against its definition, from one
// table of what each program's window has of its own.
#include <gtest/gtest.h>

#include <set>

#include "BookViewer.h"
#include "TestHooks.h"
#include "Unit1.h"
#include "ViewerTesting.h"

namespace {

struct BookWindow {
  const char* program;
  const char* caption;
  int width;  // the window's client width and the banner's width
  const char* introPage;
  const char* bookPage;
  const char* brandLabel;  // Label1's caption; nullptr: the window has no Label1
  std::vector<Placement> placements;
  Placement introFilled;              // the introduction page in view
  std::vector<Placement> bookFilled;  // the book page in view
};

const BookWindow kWindows[] = {
    {"Ilvarro",
     "Ilvarro1.01.20200929",
     566,
     "Ilvarro",
     "Ilvarro原文",
     "Corvath中医网",
     {
         {"Image1", "Form1", 0, 0, 566, 72},
         {"PageControl1", "Form1", 0, 72, 566, 473},
         {"Label1", "Form1", 16, 557, -1, -1},
         {"StatusBar1", "Form1", 0, 579, 566, 19},
         {"Button1", "Form1", 483, 548, 75, 25},
         {"Button2", "Form1", 391, 548, 75, 25},
         {"Edit_SoftVer", "Form1", 225, 552, 121, 21},
     },
     {"Memo1", "TabSheet1", 0, 0, 558, 441},
     {{"GroupBox1", "TabSheet2", 0, 0, 185, 441}, {"GroupBox2", "TabSheet2", 185, 0, 373, 441}}},
    {"Fennoch",
     "Fennoch1.02",
     808,
     "Fennoch简介",
     "Fennoch内容",
     nullptr,
     {
         {"Image1", "Form1", 0, 0, 808, 72},
         {"PageControl1", "Form1", 0, 72, 808, 473},
         {"StatusBar1", "Form1", 0, 579, 808, 19},
         {"Button1", "Form1", 709, 548, 75, 25},
         {"Button2", "Form1", 617, 548, 75, 25},
         {"Edit_SoftVer", "Form1", 321, 552, 121, 21},
     },
     {"Memo1", "TabSheet1", 0, 0, 800, 441},
     {{"GroupBox1", "TabSheet2", 0, 0, 185, 441}, {"GroupBox2", "TabSheet2", 185, 0, 615, 441}}},
};

const BookWindow& Window() { return ProgramRow(kWindows); }

// Label1, the brand label: Ilvarro's TForm1 has one (`caption` is its caption), Fennoch's has
// none (`caption` is nullptr) and its definition no component of that name.
template <class Form>
void ExpectBrandLabel(Form* form, const char* caption) {
  if constexpr (requires { form->Label1; }) {
    ASSERT_NE(caption, nullptr) << "the window has a brand label";
    ASSERT_NE(form->Label1, nullptr);
    EXPECT_EQ(form->Label1->Caption(), caption);
    EXPECT_EQ(form->Label1->Cursor(), crHandPoint);
  } else {
    EXPECT_EQ(caption, nullptr) << "the window has no brand label";
    EXPECT_EQ(form->FindComponent("Label1"), nullptr);
  }
}

}  // namespace

TEST(BookWindow, MatchesItsDefinition) {
  const BookWindow& w = Window();
  StartBookViewer(Form1, nullptr);
  ShowOffscreen(Form1);
  SaveWindowPicture(Form1, w.program);
  EXPECT_EQ(Form1->Caption(), w.caption);
  EXPECT_EQ(Form1->ClientWidth(), w.width);
  EXPECT_EQ(Form1->ClientHeight(), 598);
  EXPECT_EQ(Form1->BorderStyle(), bsSingle);
  EXPECT_EQ(Form1->BorderIcons(), (std::set<TBorderIcon>{biSystemMenu, biMinimize}));
  EXPECT_EQ(Form1->Position(), poScreenCenter);
  EXPECT_EQ(Form1->PageControl1->Style(), tsButtons);
  EXPECT_EQ(Form1->PageControl1->ActivePage(), Form1->TabSheet1);
  EXPECT_EQ(Form1->TabSheet1->Caption(), w.introPage);
  EXPECT_EQ(Form1->TabSheet2->Caption(), w.bookPage);
  EXPECT_FALSE(Form1->Image1->Picture()->Empty());
  EXPECT_EQ(Form1->Image1->Picture()->Width(), w.width);
  EXPECT_EQ(Form1->Image1->Picture()->Height(), 72);
  ExpectBrandLabel(Form1, w.brandLabel);
  EXPECT_EQ(Form1->Button1->Caption(), "退出");
  EXPECT_EQ(Form1->Button2->Caption(), "软件更新");
  EXPECT_FALSE(Form1->Edit_SoftVer->Visible());
  EXPECT_FALSE(Form1->Edit_SoftVer->CanFocus());
  EXPECT_EQ(Form1->StatusBar1->Panels()->Count(), 1);
  EXPECT_EQ(Form1->StatusBar1->Panels(0)->Width(), 50);
  EXPECT_EQ(Form1->StatusBar1->Panels(0)->Text(), "");
  EXPECT_FALSE(Form1->Memo1->WordWrap());
  EXPECT_TRUE(Form1->Memo2->WordWrap());
  EXPECT_EQ(Form1->Memo1->ScrollBars(), ssVertical);
  EXPECT_EQ(Form1->Memo2->ScrollBars(), ssVertical);
  EXPECT_FALSE(Form1->Memo2->ReadOnly());
  EXPECT_EQ(Form1->ListBox1->ItemHeight(), 25);
  // Fonts: the window's, the introduction's, the list's and the book's.
  struct FontCase {
    const char* control;
    TFont* font;
    const char* name;
    int height;
  };
  for (const FontCase& f :
       {FontCase{"Form1", Form1->Font(), "宋体", -13}, FontCase{"Memo1", Form1->Memo1->Font(), "宋体", -16},
        FontCase{"ListBox1", Form1->ListBox1->Font(), "微软雅黑", -19},
        FontCase{"Memo2", Form1->Memo2->Font(), "微软雅黑", -16}}) {
    EXPECT_EQ(f.font->Name(), f.name) << f.control;
    EXPECT_EQ(f.font->Height(), f.height) << f.control;
  }
  EXPECT_EQ(Form1->GroupBox1->Caption(), "");
  EXPECT_EQ(Form1->GroupBox2->Caption(), "");
  ExpectPlacements(Form1, {
                              {"Memo1", "TabSheet1", -1, -1, -1, -1},
                              {"GroupBox1", "TabSheet2", -1, -1, -1, -1},
                              {"GroupBox2", "TabSheet2", -1, -1, -1, -1},
                              {"ListBox1", "GroupBox1", -1, -1, -1, -1},
                              {"Memo2", "GroupBox2", -1, -1, -1, -1},
                          });
  ExpectPlacements(Form1, w.placements);
}

// Each page's controls fill it as the definition lays them out, on the page in view.
TEST(BookWindow, PagesAreFilledAsDefined) {
  StartBookViewer(Form1, nullptr);
  ShowOffscreen(Form1);
  ExpectPlacements(Form1, {Window().introFilled});
  Form1->PageControl1->SetActivePage(Form1->TabSheet2);
  ProcessMessagesFor(20);
  ExpectPlacements(Form1, Window().bookFilled);
}
