// The three viewers' start-up, links and close paths, against one table of what each program
// does differently.
#include <gtest/gtest.h>

#include "BookViewer.h"
#include "BuildSettings.h"
#include "TestHooks.h"
#include "Themes.h"
#include "Unit1.h"
#include "ViewerTesting.h"

namespace {

// A control that opens a link and the host the link goes to.
struct Link {
  const char* control;
  const char* host;
};

struct Viewer {
  const char* program;
  const char* applicationTitle;  // as the program's start-up sets it; nullptr: it sets none
  const char* productCode;       // ExeFileName after FormCreate
  const char* linkQuery;         // what every link of the program ends in
  std::vector<Link> links;       // every control that opens a link, in the order clicked
};

const Viewer kViewers[] = {
    {"Zendrel", "常用Zendrel200配方制法", "Zendrel200", "/?v=Zendrel2001.02", {{"Button2", build_settings::kUpdateHost}}},
    {"Ilvarro", nullptr, "Ilvarro", "/?v=Ilvarro1.01.20200929",
     {{"Button2", build_settings::kUpdateHost}, {"Label1", build_settings::kMakerHost}}},
    // Fennoch's update button opens the maker's site.
    {"Fennoch", nullptr, "Fennoch", "/?v=Fennoch1.02", {{"Button2", build_settings::kMakerHost}}},
};

const Viewer& Program() { return ProgramRow(kViewers); }

}  // namespace

TEST(ViewerStart, SetsTaskbarStyleAndTitleAsTheProgramSays) {
  if (Application->MainForm()) GTEST_SKIP() << "needs a process of its own, as ctest runs it";
  const String defaultTitle = Application->Title();
  EXPECT_TRUE(ExeFileName.empty());
  StartBookViewer(Form1, Program().applicationTitle);
  EXPECT_TRUE(Application->MainFormOnTaskBar());
  EXPECT_EQ(Application->Title(), Program().applicationTitle ? String(Program().applicationTitle) : defaultTitle);
  EXPECT_EQ(Application->MainForm(), Form1);
  EXPECT_EQ(TStyleManager::ActiveStyleName(), "Iceberg Classico");
  EXPECT_EQ(ExeFileName, Program().productCode);
}

TEST(ViewerLinks, EachLinkOpensItsHostWithTheVersionedProductCode) {
  StartBookViewer(Form1, Program().applicationTitle);
  ShowOffscreen(Form1);
  OpenedAddresses opened;
  std::vector<String> expected;
  for (const Link& link : Program().links) {
    auto* control = dynamic_cast<TControl*>(Form1->FindComponent(link.control));
    ASSERT_NE(control, nullptr) << link.control;
    ClickControl(control);
    expected.push_back(String("http://") + link.host + Program().linkQuery);
  }
  EXPECT_EQ(opened.List(), expected);
}

TEST(ViewerLook, FixedTextsFitAndControlsLieApartInsideTheirParents) {
  StartBookViewer(Form1, Program().applicationTitle);
  ShowOffscreen(Form1);
  SaveTextFitTable(Form1, Program().program);
  EXPECT_EQ(TextsThatDoNotFit(Form1), std::vector<String>{});
  EXPECT_EQ(LayoutFaults(Form1), std::vector<String>{});
}

class ViewerClose : public ::testing::TestWithParam<CloseWay> {};

TEST_P(ViewerClose, EndsTheProgram) {
  StartBookViewer(Form1, Program().applicationTitle);
  if (Application->MainForm() != Form1) GTEST_SKIP() << "needs a process of its own, as ctest runs it";
  ShowOffscreen(Form1);
  TMessageBoxRecorder boxes;
  CloseMainWindow(Form1, Form1->Button1, GetParam());
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(boxes.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ViewerClose, ::testing::Values(CloseWay::ExitButton, CloseWay::CloseBox),
                         [](const auto& info) { return CloseWayName(info.param); });
