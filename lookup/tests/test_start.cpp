// The program's own start-up routine as it runs, with its real window class: the application
// title it sets and whether before or after the style, the style, the main window, the loop.
#include <gtest/gtest.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "Forms.h"
#include "ProgramEntry.h"
#include "TestHooks.h"
#include "Themes.h"
#include "Unit1.h"

namespace {

struct TStartCase {
  String program;
  String title;
  bool titleBeforeStyle;
};

const TStartCase kStarts[] = {
    {"Varnel", "Varnel", false},   {"Osmyra", "Osmyra", false},   {"Trevask", "Trevask", false},
    {"Pelvane", "Pelvane", false}, {"Sarnith", "Sarnith", false}, {"Quenlow", "Quenlow", true},
    {"Mirrask", "Mirrask", false}, {"Tolvery", "Tolvery", false},
};

const TStartCase& ThisStart() {
  for (const TStartCase& start : kStarts)
    if (start.program == TCM_LOOKUP_PROGRAM) return start;
  throw Exception("no start-up row for " TCM_LOOKUP_PROGRAM);
}

// A window that notes the application title at the moment a style first changes its look.
class TStyleWitness : public QWidget {
 public:
  bool seen = false;
  String titleThen;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::StyleChange && !seen) {
      seen = true;
      titleThen = Application->Title();
    }
    return QWidget::event(event);
  }
};

}  // namespace

TEST(StartUp, TheRoutineSetsStyleAndTitleInItsOrderAndRunsTheMainWindow) {
  TMessageBoxRecorder boxes;
  Application->Initialize();
  const String defaultTitle = Application->Title();
  ASSERT_NE(defaultTitle, ThisStart().title);
  TStyleWitness witness;

  // Inside the message loop, once the main window shows: what the routine has set up, then the
  // close that ends the loop.
  bool ran = false;
  String titleInLoop;
  TForm* mainForm = nullptr;
  bool mainShown = false;
  std::function<void()> whenShown = [&] {
    if (Form1 == nullptr || !Form1->Visible()) {
      QTimer::singleShot(10, whenShown);
      return;
    }
    ran = true;
    titleInLoop = Application->Title();
    mainForm = Application->MainForm();
    mainShown = Form1->Visible();
    Form1->Close();
  };
  QTimer::singleShot(0, whenShown);
  TForm1* created = nullptr;
  RunProgram();
  created = Form1;
  Form1 = nullptr;  // the application destroyed its windows at the end of the loop

  ASSERT_TRUE(ran) << "the message loop never ran with the main window shown";
  EXPECT_EQ(mainForm, created);
  EXPECT_TRUE(mainShown);
  EXPECT_EQ(titleInLoop, ThisStart().title);
  EXPECT_EQ(TStyleManager::ActiveStyleName(), "Iceberg Classico");
  ASSERT_TRUE(witness.seen) << "no style changed the look";
  EXPECT_EQ(witness.titleThen, ThisStart().titleBeforeStyle ? ThisStart().title : defaultTitle);
  EXPECT_FALSE(Application->MainFormOnTaskBar());
  EXPECT_TRUE(boxes.Boxes().empty());
}
