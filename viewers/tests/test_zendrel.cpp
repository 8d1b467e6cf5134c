// Zendrel's window and recipe pages (its start-up, links and close paths: test_viewer_start.cpp).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <QTextBrowser>
#include <set>

#include "BookViewer.h"
#include "BuildSettings.h"
#include "SysUtils.h"
#include "TestHooks.h"
#include "Unit1.h"
#include "ViewerTesting.h"

namespace {

// Checks the recipe viewer from its window layout and its list of 200 titles to the pages
// WebBrowser1 shows for a choice. List indexes count from 0 and page files from 1, so entry i
// belongs to PageUrl(i + 1): the last entry, 199, opens medic_wine200.html. PageUrl starts from
// the test executable's folder while the ZendrelPages fixture moves the working folder to "/", so
// a page looked up from the working folder would not match. Tests that load no page do without
// that fixture.
String PageUrl(int n) { return "file://" + TestProgramFolder() + "/txt/medic_wine" + IntToStr(n) + ".html"; }

// Runs the test from a working folder other than the program's.
class ZendrelPages : public ::testing::Test {
 protected:
  void SetUp() override {
    // Given a null buffer, getcwd allocates the result itself, hence the free once oldFolder_
    // holds a copy.
    char* here = getcwd(nullptr, 0);
    oldFolder_ = here;
    free(here);
    // Done before the viewer starts, so start-up already runs in the other folder. If it fails,
    // GoogleTest skips the test body but still calls TearDown.
    ASSERT_EQ(chdir("/"), 0);
    StartBookViewer(Form1, "常用Zendrel200配方制法");
    ShowOffscreen(Form1);
  }
  // The working folder belongs to the whole process; without this, later tests in the same run
  // would begin in "/".
  void TearDown() override { (void)chdir(oldFolder_.c_str()); }

  // Clicks the link whose text is `text` in the shown page, as a person would.
  void ClickLink(const String& text) {
    auto* view = Form1->WebBrowser1->Widget()->findChild<QTextBrowser*>();
    // findChild searches descendants only, so this covers a Widget() that is itself the text
    // browser.
    if (!view) view = qobject_cast<QTextBrowser*>(Form1->WebBrowser1->Widget());
    // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(view != nullptr);
    QTextCursor found = view->document()->find(QString::fromUtf8(text.c_str()));
    ASSERT_FALSE(found.isNull()) << text;
    QTextCursor middle(view->document());
    // A position inside the link, away from its edges: for the three characters of "下一方" starting
    // at p it is p + 1.
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    view->setTextCursor(middle);
    // Scrolling has to come before cursorRect, which answers in viewport coordinates that change
    // with the scroll position.
    view->ensureCursorVisible();
    const QPoint at = view->cursorRect(middle).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ProcessMessagesFor(30);
  }

  TMessageBoxRecorder boxes;

 private:
  String oldFolder_;
};

}  // namespace

TEST(ZendrelWindow, MatchesItsDefinition) {
  StartBookViewer(Form1, "常用Zendrel200配方制法");
  ShowOffscreen(Form1);
  SaveWindowPicture(Form1, "Zendrel");
  EXPECT_EQ(Form1->Caption(), "常用Zendrel200配方制法1.02");
  EXPECT_EQ(Form1->ClientWidth(), 846);
  EXPECT_EQ(Form1->ClientHeight(), 519);
  EXPECT_EQ(Form1->BorderStyle(), bsSingle);
  EXPECT_EQ(Form1->BorderIcons(), (std::set<TBorderIcon>{biSystemMenu, biMinimize}));
  EXPECT_EQ(Form1->Position(), poScreenCenter);
  EXPECT_EQ(Form1->PageControl1->Style(), tsButtons);
  EXPECT_EQ(Form1->PageControl1->ActivePage(), Form1->TabSheet1);
  EXPECT_EQ(Form1->TabSheet1->Caption(), "Zendrel");
  EXPECT_EQ(Form1->TabSheet2->Caption(), "关于");
  EXPECT_EQ(Form1->Label2->Caption(), build_settings::kUpdateHost);
  EXPECT_EQ(Form1->Button1->Caption(), "退出");
  EXPECT_EQ(Form1->Button2->Caption(), "软件更新");
  // Its bounds, checked below, overlap those of PageControl1 (top 292, while the page control
  // reaches down to 463), so it has to stay hidden.
  EXPECT_FALSE(Form1->Edit_SoftVer->Visible());
  EXPECT_EQ(Form1->ListBox1->ItemHeight(), 19);
  EXPECT_EQ(Form1->Font()->Name(), "微软雅黑");
  EXPECT_EQ(Form1->Font()->Height(), -13);
  EXPECT_EQ(Form1->WebBrowser1->LocationURL(), "") << "empty until the first choice";
  ExpectPlacements(Form1, {
                              {"PageControl1", "Form1", 0, 0, 846, 463},
                              {"ListBox1", "TabSheet1", 0, 0, 193, -1},
                              {"WebBrowser1", "TabSheet1", 199, 0, 636, 430},
                              {"Label2", "TabSheet2", 336, 160, -1, -1},
                              {"Button1", "Form1", 763, 469, 75, 25},
                              {"Button2", "Form1", 673, 469, 75, 25},
                              {"Edit_SoftVer", "Form1", 262, 292, 121, 27},
                          });
}

TEST(ZendrelWindow, ListsTwoHundredDistinctRecipeTitles) {
  StartBookViewer(Form1, "常用Zendrel200配方制法");
  TStrings* items = Form1->ListBox1->Items();
  ASSERT_EQ(items->Count(), 200);
  EXPECT_EQ(items->Strings(0), "阿胶酒方-（妊娠出血）");
  // IndexOf compares whole strings, so the first title, which merely begins with these characters,
  // does not satisfy this; the plain title must be an entry of its own.
  EXPECT_GE(items->IndexOf("阿胶酒"), 0);
  std::set<String> distinct;
  int withCondition = 0;
  for (int i = 0; i < items->Count(); ++i) {
    const String title = items->Strings(i);
    distinct.insert(title);
    const size_t mark = title.find("-（");
    if (mark != String::npos) {
      ++withCondition;
      EXPECT_GT(mark, 0u) << title;
      // "）" takes three bytes in UTF-8. The subtraction cannot wrap, since a title containing "-（"
      // has at least four bytes.
      EXPECT_EQ(title.substr(title.size() - 3), "）") << title;
    }
  }
  EXPECT_EQ(distinct.size(), 200u);
  // The other 17 titles carry no condition in brackets.
  EXPECT_EQ(withCondition, 183);
}

TEST_F(ZendrelPages, FirstAndLastEntryOpenTheirPagesBesideTheProgram) {
  struct Case {
    int index;
    int page;
  };
  for (const Case& c : {Case{0, 1}, Case{199, 200}}) {
    SCOPED_TRACE(c.page);
    ClickListEntry(Form1->ListBox1, c.index);
    // Silent is false until an entry is chosen (see the last test), so true here shows that the
    // click handler set it.
    EXPECT_TRUE(Form1->WebBrowser1->Silent());
    EXPECT_EQ(Form1->WebBrowser1->LocationURL(), PageUrl(c.page));
    // The page (in the ANSI code page or declaring UTF-8) shows the recipe's title.
    EXPECT_EQ(Form1->WebBrowser1->LocationName(), Form1->ListBox1->Items()->Strings(c.index));
    SaveWindowPicture(Form1, "Zendrel-page" + IntToStr(c.page));
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ZendrelPages, EveryEntryShowsItsOwnRecipePage) {
  TStrings* items = Form1->ListBox1->Items();
  for (int i = 0; i < items->Count(); ++i) {
    Form1->ListBox1->SetItemIndex(i);
    Form1->ListBox1Click(Form1->ListBox1);
    // ASSERT stops at the first wrong page instead of reporting the same fault up to 200 times.
    ASSERT_EQ(Form1->WebBrowser1->LocationURL(), PageUrl(i + 1));
    ASSERT_EQ(Form1->WebBrowser1->LocationName(), items->Strings(i)) << "page " << i + 1;
    // viewergen writes this heading into every page, in UTF-8 or in the ANSI code page, so finding
    // it shows that the page's encoding was decoded properly.
    ASSERT_NE(Form1->WebBrowser1->DocumentText().find("【配方】"), String::npos) << "page " << i + 1;
  }
}

TEST_F(ZendrelPages, PageScriptOpensNoWindowAndNoBox) {
  int asked = 0;
  // A copy is kept because the replacement must still run the program's own handler; calling
  // OnNewWindow2 from inside it would recurse without end.
  const TWebBrowserNewWindow2 handler = Form1->WebBrowser1->OnNewWindow2;
  Form1->WebBrowser1->OnNewWindow2 = [&](TObject* sender, IDispatch*& disp, bool& cancel) {
    ++asked;
    handler(sender, disp, cancel);
  };
  // Index 2 is page 3.
  ClickListEntry(Form1->ListBox1, 2);  // this page carries a script that opens a window and fails
  ProcessMessagesFor(50);
  EXPECT_EQ(Form1->WebBrowser1->LocationURL(), PageUrl(3));
  EXPECT_EQ(Form1->WebBrowser1->DocumentText().find("window.open"), String::npos) << "scripts are not shown as text";
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(RealMessageBoxesShown(), 0);
}

TEST_F(ZendrelPages, ArrowKeysOpenEachPageInTurn) {
  ClickListEntry(Form1->ListBox1, 0);
  for (int page = 2; page <= 4; ++page) {
    // No SetFocus is needed between presses: unlike a jump in the book viewers, opening a page is
    // expected to leave the list usable by keyboard.
    PressKey(Form1->ListBox1, Qt::Key_Down);
    EXPECT_EQ(Form1->WebBrowser1->LocationURL(), PageUrl(page));
  }
}

TEST_F(ZendrelPages, LinkAskingForANewWindowOpensNothing) {
  ClickListEntry(Form1->ListBox1, 4);
  ASSERT_EQ(Form1->WebBrowser1->LocationURL(), PageUrl(5));
  int asked = 0;
  const TWebBrowserNewWindow2 handler = Form1->WebBrowser1->OnNewWindow2;
  Form1->WebBrowser1->OnNewWindow2 = [&](TObject* sender, IDispatch*& disp, bool& cancel) {
    ++asked;
    handler(sender, disp, cancel);
  };
  OpenedAddresses opened;
  ClickLink("在新窗口中打开");
  // The link points to the very page it stands on, so the unchanged address below cannot alone
  // tell a refusal from a reload in the same view; this count shows that a new window was
  // requested.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Form1->WebBrowser1->LocationURL(), PageUrl(5));
  EXPECT_TRUE(opened.List().empty());
  // A link within the same view still works.
  ClickLink("下一方");
  EXPECT_EQ(Form1->WebBrowser1->LocationURL(), PageUrl(6));
}

TEST(ZendrelHandler, RefusesEveryNewWindow) {
  StartBookViewer(Form1, "常用Zendrel200配方制法");
  IDispatch* disp = nullptr;
  bool cancel = false;
  // The handler answers through its reference parameters: cancel starts as false, so true can only
  // come from the call.
  Form1->WebBrowser1NewWindow2(Form1->WebBrowser1, disp, cancel);
  EXPECT_TRUE(cancel);
}

TEST(ZendrelHandler, NoChosenEntryLeavesTheViewEmpty) {
  StartBookViewer(Form1, "常用Zendrel200配方制法");
  Form1->ListBox1->SetItemIndex(-1);
  Form1->ListBox1Click(Form1->ListBox1);
  EXPECT_EQ(Form1->WebBrowser1->LocationURL(), "");
  // Still false, so with no entry chosen the handler leaves this setting alone as well as the
  // address.
  EXPECT_FALSE(Form1->WebBrowser1->Silent());
}
