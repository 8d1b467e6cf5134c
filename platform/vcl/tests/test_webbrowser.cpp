// The web view, driven offscreen: local pages and pictures, "about:" pages, character sets,
// links within the view, new-window requests and their refusal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "AnsiCodePage.h"
#include "DfmReader.h"
#include "Forms.h"
#include "TestHooks.h"
#include "WebBrowser.h"
#include "Windows.h"

namespace {

class WebBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize();
    // A fatal failure here ends the set-up and skips the test body, which could not write its
    // pages.
    ASSERT_TRUE(folder.isValid());
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 700, 500);
    // The form is passed as the owner, and the fixture keeps a plain pointer that it never
    // deletes.
    browser = new TWebBrowser(form.get());
    browser->SetParent(form.get());
    browser->SetBounds(0, 0, 640, 420);
    form->Show();
    // Addresses handed to the shell are recorded here instead of being launched. The hook captures
    // this fixture, so TearDown has to remove it before the fixture dies.
    SetShellExecuteHook([this](const String& file) { opened.push_back(file); });
  }
  void TearDown() override { SetShellExecuteHook(nullptr); }

  // Writes `bytes` to `name` in the test folder; returns its path.
  String Write(const String& name, const std::string& bytes) {
    const QString path = folder.filePath(QString::fromStdString(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path.toStdString();
  }
  String FileUrl(const String& path) const {
    return QUrl::fromLocalFile(QString::fromStdString(path)).toString().toStdString();
  }

  // The cast is unchecked and holds only while the control's widget is a QTextBrowser.
  QTextBrowser* View() const { return static_cast<QTextBrowser*>(browser->Widget()); }

  // Clicks the link whose text is `text`, as a person would.
  void ClickLink(const QString& text) {
    // Pending events run first, so that layout and scrolling are settled before the link's
    // position is measured.
    QApplication::processEvents();
    for (QTextBlock block = View()->document()->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // A fragment is a run of text in one format. The whole run must equal `text`, and the
        // first match in document order is clicked.
        if (!fragment.charFormat().isAnchor() || fragment.text() != text) continue;
        QTextCursor cursor(View()->document());
        cursor.setPosition(fragment.position() + 1);
        // The cursor stands just after the link's first character: for a fragment at position 10
        // it is at 11. Two pixels to the left of that thin rectangle lies the first character
        // itself, so the click hits the link and not its edge.
        const QPoint at = View()->cursorRect(cursor).center() - QPoint(2, 0);
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
        return;
      }
    }
    ADD_FAILURE() << "no link " << text.toStdString();
  }

  // The fixture's own form counts too, so tests compare the number before and after a click rather
  // than expect a fixed value.
  int TopLevelWindows() const {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) ++count;
    return count;
  }

  // Declared before the form and therefore destroyed after it: the files outlast the view that
  // shows them.
  QTemporaryDir folder;
  std::unique_ptr<TForm> form;
  TWebBrowser* browser = nullptr;
  std::vector<String> opened;
};

TEST_F(WebBrowserTest, ShowsALocalPageWithItsTitle) {
  const String page = Write("页面.htm",
                            "<html><head><meta charset=\"utf-8\"><title>穴位图</title></head>"
                            "<body><p>百会穴</p><script>document.write('脚本');</script></body></html>");
  EXPECT_EQ(browser->LocationURL(), "");
  browser->Navigate(page);
  EXPECT_EQ(browser->LocationURL(), FileUrl(page));
  EXPECT_EQ(browser->LocationName(), "穴位图");
  EXPECT_NE(browser->DocumentText().find("百会穴"), String::npos);
  EXPECT_EQ(browser->DocumentText().find("脚本"), String::npos);  // no script runs
  // The script's source must not turn up as page text either.
  EXPECT_EQ(browser->DocumentText().find("document.write"), String::npos);
}

TEST_F(WebBrowserTest, ReadsPagesInTheirCharacterSet) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"no declaration: ANSI code page", StringToAnsi("<html><body>中药酒方</body></html>")},
      {"meta charset gb2312",
       StringToAnsi("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"><body>中药酒方</body>")},
      {"meta charset utf-8", "<meta charset='UTF-8'><body>中药酒方</body>"},
      {"byte-order mark", "\xEF\xBB\xBF<body>中药酒方</body>"},
      {"unknown charset: ANSI code page", StringToAnsi("<meta charset=\"x-nothing\"><body>中药酒方</body>")},
  };
  int n = 0;
  for (const auto& c : cases) {
    browser->Navigate(Write("p" + std::to_string(++n) + ".html", c.bytes));
    EXPECT_NE(browser->DocumentText().find("中药酒方"), String::npos) << c.name;
  }
}

TEST_F(WebBrowserTest, WindowsPathsFindTheFileRegardlessOfLetterCase) {
  const String page = Write("Medic_Wine1.html", StringToAnsi("<body>第一方</body>"));
  // Both the backslash and the lower-case name differ from what is on disk. The reported address
  // must carry the file's real spelling, Medic_Wine1.html.
  browser->Navigate(folder.path().toStdString() + "\\medic_wine1.html");
  EXPECT_EQ(browser->LocationURL(), FileUrl(page));
  EXPECT_NE(browser->DocumentText().find("第一方"), String::npos);
}

TEST_F(WebBrowserTest, ShowsAPictureFile) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  const String picture = Write("baihui.png", png.toStdString());

  browser->Navigate(picture);
  EXPECT_EQ(browser->LocationURL(), FileUrl(picture));
  // A picture has no title element, so its file name stands in.
  EXPECT_EQ(browser->LocationName(), "baihui.png");
  const QString html = View()->toHtml();
  EXPECT_TRUE(html.contains("<img")) << html.toStdString();
  // The picture is really drawn: a 40 x 30 block of its red shows in the view.
  QApplication::processEvents();
  const QImage shown = View()->viewport()->grab().toImage();
  int red = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixelColor(x, y) == QColor(Qt::red)) ++red;
  // PNG is lossless, so exact colour comparison works. A count of exactly 1200 also shows that the
  // picture is neither scaled nor cut off.
  EXPECT_EQ(red, 40 * 30);
}

TEST_F(WebBrowserTest, AboutAddressShowsItsMarkup) {
  const String welcome = "about:<head><title>说明</title><body>我们会定期对软件和数据库进行更新，敬请关注。</body>";
  browser->Navigate(welcome);
  EXPECT_EQ(browser->LocationURL(), welcome);
  EXPECT_EQ(browser->LocationName(), "说明");
  // Equality, not a search: the title must stay out of the body text.
  EXPECT_EQ(browser->DocumentText(), "我们会定期对软件和数据库进行更新，敬请关注。");

  // "blank" must give an empty page, neither the word itself nor the earlier text.
  browser->Navigate("about:blank");
  EXPECT_EQ(browser->DocumentText(), "");
}

TEST_F(WebBrowserTest, MissingFileShowsAnErrorPageWithoutAMessage) {
  TMessageBoxRecorder boxes;
  // Sets a known title, so the check below can tell that the failed navigation really replaced the
  // old page.
  browser->Navigate("about:<title>旧</title>");
  const String missing = folder.path().toStdString() + "/txt/medic_wine7.html";
  browser->Navigate(missing);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(browser->LocationURL(), FileUrl(missing));
  EXPECT_NE(browser->LocationName(), "旧");
  EXPECT_NE(browser->DocumentText().find("medic_wine7.html"), String::npos);
}

TEST_F(WebBrowserTest, LinksNavigateWithinTheView) {
  const String second =
      Write("second.htm", StringToAnsi("<title>第二页</title><body><a href=\"first.htm#end\">回去</a></body>"));
  const String first = Write("first.htm", StringToAnsi("<title>第一页</title><body><a href=\"second.htm\">下一页</a>"
                                                       "<p><a name=\"end\">尾</a></p></body>"));
  browser->Navigate(first);
  ClickLink("下一页");
  EXPECT_EQ(browser->LocationURL(), FileUrl(second));
  EXPECT_EQ(browser->LocationName(), "第二页");
  ClickLink("回去");
  EXPECT_EQ(browser->LocationName(), "第一页");
  EXPECT_TRUE(opened.empty());
}

TEST_F(WebBrowserTest, WebAddressesOpenInTheDefaultBrowser) {
  browser->Navigate(
      Write("links.htm", "<meta charset=utf-8><body><a href=\"http://www.example.org/a?b=1&amp;c=2\">站点</a></body>"));
  const String location = browser->LocationURL();
  ClickLink("站点");
  EXPECT_EQ(opened, (std::vector<String>{"http://www.example.org/a?b=1&c=2"}));
  EXPECT_EQ(browser->LocationURL(), location);
}

TEST_F(WebBrowserTest, CancelledNewWindowIsRefusedAndThePageStays) {
  const String target = Write("other.htm", StringToAnsi("<title>别的</title>"));
  const String page =
      Write("blank.htm", StringToAnsi("<title>原页</title><body><a href=\"other.htm\" target=\"_blank\">新窗口</a>"
                                      " <a href=\"http://www.example.org/\" TARGET=main>站外</a></body>"));
  std::vector<String> requests;
  browser->OnNewWindow2 = [&](TObject* sender, IDispatch*& disp, bool& cancel) {
    EXPECT_EQ(sender, browser);
    EXPECT_EQ(disp, nullptr);
    requests.push_back("2");
    cancel = true;
  };
  browser->OnNewWindow3 = [&](TObject*, IDispatch*&, bool&, unsigned int, const String&, const String&) {
    requests.push_back("3");
  };
  browser->Navigate(page);
  const int windows = TopLevelWindows();
  ClickLink("新窗口");
  ClickLink("站外");
  EXPECT_EQ(requests, (std::vector<String>{"2", "2"}));
  EXPECT_EQ(browser->LocationURL(), FileUrl(page));
  EXPECT_EQ(browser->LocationName(), "原页");
  EXPECT_EQ(TopLevelWindows(), windows);
  EXPECT_TRUE(opened.empty());
  (void)target;
}

TEST_F(WebBrowserTest, NewWindowNobodyRefusedOpensBesideTheView) {
  const String target = Write("other.htm", StringToAnsi("<title>别的</title><body>另一页</body>"));
  const String page =
      Write("base.htm", StringToAnsi("<head><base target=\"_blank\"></head><body><a href=\"other.htm\">新窗口</a>"
                                     " <a href=\"other.htm\" target=\"_self\">本窗口</a></body>"));
  String requestedUrl, context;
  browser->OnNewWindow3 = [&](TObject*, IDispatch*&, bool&, unsigned int flags, const String& urlContext,
                              const String& url) {
    EXPECT_EQ(flags, NWMF_USERINITED);
    context = urlContext;
    requestedUrl = url;
  };
  browser->Navigate(page);
  const int windows = TopLevelWindows();
  ClickLink("新窗口");
  EXPECT_EQ(requestedUrl, FileUrl(target));
  EXPECT_EQ(context, FileUrl(page));
  EXPECT_EQ(browser->LocationURL(), FileUrl(page));
  EXPECT_EQ(TopLevelWindows(), windows + 1);

  ClickLink("本窗口");  // an explicit _self target stays in the view
  EXPECT_EQ(browser->LocationURL(), FileUrl(target));
}

// ---- In a window definition ----

class TBrowserForm : public TForm {
 public:
  TBrowserForm() : TForm(nullptr) {
    // The names given here must match the object and handler names in the definition text below.
    Bind("WebBrowser1", WebBrowser1);
    RegisterHandler("WebBrowser1NewWindow2", &TBrowserForm::WebBrowser1NewWindow2);
  }
  void WebBrowser1NewWindow2(TObject*, IDispatch*&, bool& Cancel) {
    ++requests;
    Cancel = true;
  }
  TWebBrowser* WebBrowser1 = nullptr;
  int requests = 0;
};

TEST(WebBrowserDefinition, BindsTheNewWindowHandler) {
  Application->Initialize();
  TBrowserForm form;
  ReadFormDefinition(&form,
                     "object Form1: TBrowserForm\n"
                     "  object WebBrowser1: TWebBrowser\n"
                     "    Left = 199\n"
                     "    Top = 0\n"
                     "    Width = 636\n"
                     "    Height = 430\n"
                     "    OnNewWindow2 = WebBrowser1NewWindow2\n"
                     "  end\n"
                     "end\n",
                     "browser.dfm");
  form.ApplyBindings();
  ASSERT_NE(form.WebBrowser1, nullptr);
  EXPECT_EQ(form.WebBrowser1->Width(), 636);
  ASSERT_TRUE(form.WebBrowser1->OnNewWindow2);
  IDispatch* disp = nullptr;
  bool cancel = false;
  // Calling the event directly needs no page or click. The flag is passed by reference, so the
  // handler's change is visible here.
  form.WebBrowser1->OnNewWindow2(form.WebBrowser1, disp, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(form.requests, 1);
}

}  // namespace
