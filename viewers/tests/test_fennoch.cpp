// Fennoch's window, start-up, links and close paths.
#include <gtest/gtest.h>

#include "BookViewer.h"
#include "BuildSettings.h"
#include "TestHooks.h"
#include "Themes.h"
#include "Unit1.h"
#include "ViewerTesting.h"

// The checks on the state before start-up hold only in a process where no viewer has started yet,
// as Application and ExeFileName are shared by the whole process. An existing main form therefore
// skips the test.
TEST(FennochStart, SetsTaskbarAndStyleButNoTitle) {
  if (Application->MainForm()) GTEST_SKIP() << "needs a process of its own, as ctest runs it";
  // Read before start-up, so that the later comparison shows that passing nullptr as the title
  // left it alone.
  const String defaultTitle = Application->Title();
  EXPECT_TRUE(ExeFileName.empty());
  StartBookViewer(Form1, nullptr);
  EXPECT_TRUE(Application->MainFormOnTaskBar());
  EXPECT_EQ(Application->Title(), defaultTitle);
  EXPECT_EQ(Application->MainForm(), Form1);
  EXPECT_EQ(TStyleManager::ActiveStyleName(), "Iceberg Classico");
  // The code was empty above and is set by FormCreate, so this also shows that the handler ran
  // during start-up.
  EXPECT_EQ(ExeFileName, "Fennoch");
}

TEST(FennochWindow, MatchesItsDefinition) {
  StartBookViewer(Form1, nullptr);
  ShowOffscreen(Form1);
  SaveWindowPicture(Form1, "Fennoch");
  // FormCreate joins "Fennoch" and the text of the hidden Edit_SoftVer, "1.02", without a
  // separator.
  EXPECT_EQ(Form1->Caption(), "Fennoch1.02");
  EXPECT_EQ(Form1->ClientWidth(), 808);
  EXPECT_EQ(Form1->ClientHeight(), 598);
  EXPECT_EQ(Form1->BorderStyle(), bsSingle);
  EXPECT_EQ(Form1->BorderIcons(), (std::set<TBorderIcon>{biSystemMenu, biMinimize}));
  EXPECT_EQ(Form1->Position(), poScreenCenter);
  EXPECT_EQ(Form1->PageControl1->Style(), tsButtons);
  EXPECT_EQ(Form1->PageControl1->ActivePage(), Form1->TabSheet1);
  EXPECT_EQ(Form1->TabSheet1->Caption(), "Fennoch简介");
  EXPECT_EQ(Form1->TabSheet2->Caption(), "Fennoch内容");
  EXPECT_FALSE(Form1->Image1->Picture()->Empty());
  EXPECT_EQ(Form1->Image1->Picture()->Width(), 808);
  EXPECT_EQ(Form1->Image1->Picture()->Height(), 72);
  // Looked up by name because this program's TForm1 has no Label1 member to test.
  EXPECT_EQ(Form1->FindComponent("Label1"), nullptr);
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
  // Rows with -1 check the parent only; the bounds of Memo1 and the two group boxes are checked in
  // the next test, with their page in view.
  ExpectPlacements(Form1, {
                              {"Image1", "Form1", 0, 0, 808, 72},
                              {"PageControl1", "Form1", 0, 72, 808, 473},
                              {"Memo1", "TabSheet1", -1, -1, -1, -1},
                              {"GroupBox1", "TabSheet2", -1, -1, -1, -1},
                              {"GroupBox2", "TabSheet2", -1, -1, -1, -1},
                              {"ListBox1", "GroupBox1", -1, -1, -1, -1},
                              {"Memo2", "GroupBox2", -1, -1, -1, -1},
                              {"StatusBar1", "Form1", 0, 579, 808, 19},
                              {"Button1", "Form1", 709, 548, 75, 25},
                              {"Button2", "Form1", 617, 548, 75, 25},
                              {"Edit_SoftVer", "Form1", 321, 552, 121, 21},
                          });
}

// Each page's controls fill it as the definition lays them out, on the page in view.
TEST(FennochWindow, PagesAreFilledAsDefined) {
  StartBookViewer(Form1, nullptr);
  ShowOffscreen(Form1);
  ExpectPlacements(Form1, {{"Memo1", "TabSheet1", 0, 0, 800, 441}});
  // The group boxes are measured only after their page has been made active and messages have been
  // processed. Their widths, 185 and 615, add up to the 800 of the introduction's memo.
  Form1->PageControl1->SetActivePage(Form1->TabSheet2);
  ProcessMessagesFor(20);
  ExpectPlacements(Form1, {
                              {"GroupBox1", "TabSheet2", 0, 0, 185, 441},
                              {"GroupBox2", "TabSheet2", 185, 0, 615, 441},
                          });
}

TEST(FennochLinks, UpdateButtonOpensTheMakersSite) {
  StartBookViewer(Form1, nullptr);
  ShowOffscreen(Form1);
  // Created after start-up, so the list holds only what the click opens. Comparing the whole list
  // also fails on a second opening.
  OpenedAddresses opened;
  ClickControl(Form1->Button2);
  EXPECT_EQ(opened.List(), (std::vector<String>{String("http://") + build_settings::kMakerHost + "/?v=Fennoch1.02"}));
}

class FennochClose : public ::testing::TestWithParam<CloseWay> {};

// Runs once for each way of closing. Ending the program is tied to the main form, so the test is
// skipped when Form1 is not that form, as can happen after another test in the same process.
TEST_P(FennochClose, EndsTheProgram) {
  StartBookViewer(Form1, nullptr);
  if (Application->MainForm() != Form1) GTEST_SKIP() << "needs a process of its own, as ctest runs it";
  ShowOffscreen(Form1);
  TMessageBoxRecorder boxes;
  CloseMainWindow(Form1, Form1->Button1, GetParam());
  EXPECT_TRUE(Application->Terminated());
  // Closing must not ask for confirmation or report anything.
  EXPECT_TRUE(boxes.Boxes().empty());
}

// The generator names the cases after the way of closing instead of by index; GoogleTest needs
// such names to be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Ways, FennochClose, ::testing::Values(CloseWay::ExitButton, CloseWay::CloseBox),
                         [](const auto& info) { return CloseWayName(info.param); });
