// The three viewers' start-up, links and close paths, against one table of what each program
// does differently.
#include <gtest/gtest.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "BookViewer.h"
#include "BuildSettings.h"
#include "ProgramEntry.h"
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
    {"Zendrel",
     "常用Zendrel200配方制法",
     "Zendrel200",
     "/?v=Zendrel2001.02",
     {{"Button2", build_settings::kUpdateHost}}},
    {"Ilvarro",
     nullptr,
     "Ilvarro",
     "/?v=Ilvarro1.01.20200929",
     {{"Button2", build_settings::kUpdateHost}, {"Label1", build_settings::kMakerHost}}},
    // Fennoch's update button opens the maker's site.
    {"Fennoch", nullptr, "Fennoch", "/?v=Fennoch1.02", {{"Button2", build_settings::kMakerHost}}},
};

const Viewer& Program() { return ProgramRow(kViewers); }

}  // namespace

// A window that notes, at the moment a style first changes its look, the application title and
// whether the main window already carries the taskbar button.
class StyleWitness : public QWidget {
 public:
  bool seen = false;
  String titleThen;
  bool onTaskBarThen = false;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::StyleChange && !seen) {
      seen = true;
      titleThen = Application->Title();
      onTaskBarThen = Application->MainFormOnTaskBar();
    }
    return QWidget::event(event);
  }
};

TEST(ViewerStart, TheProgramsRoutineSetsTaskbarStyleAndTitleInOrder) {
  if (Application->MainForm()) GTEST_SKIP() << "needs a process of its own, as ctest runs it";
  Application->Initialize();
  const String defaultTitle = Application->Title();
  EXPECT_TRUE(ExeFileName.empty());
  StyleWitness witness;
  bool ran = false;
  String titleInLoop, codeInLoop;
  std::function<void()> whenShown = [&] {
    if (Form1 == nullptr || !Form1->Visible()) {
      QTimer::singleShot(10, whenShown);
      return;
    }
    ran = Application->MainForm() == Form1;
    titleInLoop = Application->Title();
    codeInLoop = ExeFileName;
    Form1->Close();
  };
  QTimer::singleShot(0, whenShown);
  RunProgram();
  Form1 = nullptr;  // the application destroyed its windows at the end of the loop

  ASSERT_TRUE(ran) << "the message loop never ran with the main window shown";
  EXPECT_TRUE(Application->MainFormOnTaskBar());
  ASSERT_TRUE(witness.seen) << "no style changed the look";
  EXPECT_TRUE(witness.onTaskBarThen);
  EXPECT_EQ(witness.titleThen, defaultTitle);  // the title, where there is one, comes after the style
  EXPECT_EQ(titleInLoop, Program().applicationTitle ? String(Program().applicationTitle) : defaultTitle);
  EXPECT_EQ(TStyleManager::ActiveStyleName(), "Iceberg Classico");
  EXPECT_EQ(codeInLoop, Program().productCode);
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
