// The vcl core driven offscreen: a fixture window definition (fixture.dfm) using every kind and
// property the programs' definitions use, loaded by CreateForm and clicked, typed into and
// scrolled as a person would.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>
#include <cstdlib>

#include "Clipbrd.h"
#include "ComCtrls.h"
#include "DfmReader.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TestHooks.h"
#include "Themes.h"

namespace {

// The window the fixture tests drive. The constructor ties names of the definition to fields and
// to handlers, and the handlers append short words to log, so that a test can compare what ran,
// how often and in which order.
class TFixtureForm : public TForm {
 public:
  explicit TFixtureForm(TComponent* Owner) : TForm(Owner) {
    // Bind records a name and a field; the field stays null until the definition has been read and
    // the bindings are applied. A name that the definition lacks, or one of another class, then
    // raises an Exception, so these names and field types must match the definition.
    Bind("Image1", Image1);
    Bind("PageControl1", PageControl1);
    Bind("TabSheet1", TabSheet1);
    Bind("TabSheet2", TabSheet2);
    Bind("GroupBox1", GroupBox1);
    Bind("searchkeyword", searchkeyword);
    Bind("ComboBox1", ComboBox1);
    Bind("ComboBox_Class", ComboBox_Class);
    Bind("Button_Search", Button_Search);
    Bind("Button_Hidden", Button_Hidden);
    Bind("Memo_Info", Memo_Info);
    Bind("RichEdit1", RichEdit1);
    Bind("ListBox1", ListBox1);
    Bind("Label7", Label7);
    Bind("Edit_SoftVer", Edit_SoftVer);
    Bind("StatusBar1", StatusBar1);
    Bind("Timer1", Timer1);
    // Handlers are looked up by the name the definition gives for an event. FormClose takes an
    // extra TCloseAction&, and a handler whose parameters do not suit the event is a load error,
    // as the HandlerOfAnotherShape case shows.
    RegisterHandler("FormCreate", &TFixtureForm::FormCreate);
    RegisterHandler("FormClose", &TFixtureForm::FormClose);
    RegisterHandler("Button_SearchClick", &TFixtureForm::Button_SearchClick);
    RegisterHandler("Button_HiddenClick", [this](TObject*) { Log("hidden"); });
    RegisterHandler("searchkeywordChange", [this](TObject*) { Log("change"); });
    RegisterHandler("searchkeywordClick", [this](TObject*) { Log("click"); });
    RegisterHandler("searchkeywordDblClick", [this](TObject*) { Log("dblclick"); });
    RegisterHandler("searchkeywordEnter", [this](TObject*) { Log("enter"); });
    RegisterHandler("ComboBox1Change", [this](TObject*) { Log("combo1"); });
    // Records the text at the moment of the event, so a test also sees that the box already holds
    // the new value when OnChange runs.
    RegisterHandler("ComboBox_ClassChange", [this](TObject*) { Log("class:" + ComboBox_Class->Text()); });
    RegisterHandler("ListBox1Click", [this](TObject*) { Log("list:" + std::to_string(ListBox1->ItemIndex())); });
    RegisterHandler("Label7Click", [this](TObject*) { Log("label"); });
    RegisterHandler("Image1Click", [this](TObject*) { Log("image"); });
    // The tick is logged before Close, so the log reads "tick" and then "close". The definition
    // leaves the timer disabled; a test that wants a tick enables it.
    RegisterHandler("Timer1Timer", [this](TObject*) {
      Log("tick");
      Close();
    });
  }

  void FormCreate(TObject*) {
    // Logged before the throw below, so "create" is recorded even when the handler then fails.
    Log("create");
    if (failInCreate) throw Exception("create failed");
    // True when CreateForm has stored the new form in the caller's variable before it runs
    // OnCreate. It can hold for forms created through TFixtureForm::current, not for those created
    // through a local pointer.
    createSawGlobal = current == this;
  }
  // A refused close is logged as well, so the number of "close" entries counts the attempts and
  // not the windows closed.
  void FormClose(TObject*, TCloseAction& Action) {
    Log("close");
    if (keepOpen) Action = caNone;
  }
  void Button_SearchClick(TObject*) {
    Log("search");
    // Calling an empty std::function would throw std::bad_function_call, so tests that set no
    // action just get the log entry.
    if (searchAction) searchAction();
  }
  void Log(const String& what) { log.push_back(what); }

  // The component fields are filled from the bindings and stay null if loading fails. They do not
  // own what they point to; deleting the form is enough.
  TImage* Image1 = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TEdit* searchkeyword = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TComboBox* ComboBox_Class = nullptr;
  TButton* Button_Search = nullptr;
  TButton* Button_Hidden = nullptr;
  TMemo* Memo_Info = nullptr;
  TRichEdit* RichEdit1 = nullptr;
  TListBox* ListBox1 = nullptr;
  TLabel* Label7 = nullptr;
  TEdit* Edit_SoftVer = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  TTimer* Timer1 = nullptr;

  // Grows over the whole life of the form and starts with "create". Tests that compare it exactly
  // clear it after showing the window, since showing and focusing may log too.
  std::vector<String> log;
  // Work that a test places inside the search button's OnClick, such as throwing or opening a
  // message box.
  std::function<void()> searchAction;
  bool keepOpen = false;
  bool createSawGlobal = false;
  // Static because CreateForm constructs the form and runs OnCreate in one call: there is no
  // instance on which a test could set the flag beforehand.
  static inline bool failInCreate = false;
  // Stands in for the global form variable of a program. It is passed to CreateForm by reference,
  // and whoever deletes the form has to set it back to null.
  static inline TFixtureForm* current = nullptr;
};

// A form class without a resource, loaded from text.
class TTextForm : public TForm {
 public:
  // Two handlers of different shapes, so that definitions can name one that fits OnClick and one
  // that does not. CreateForm cannot be used on this class, as no resource TTEXTFORM exists; a
  // test relies on that.
  explicit TTextForm(TComponent* Owner) : TForm(Owner) {
    RegisterHandler("Clicked", [](TObject*) {});
    RegisterHandler("Closing", [](TObject*, TCloseAction&) {});
  }
};

// Gives each test a newly loaded fixture form that is not yet shown. Tests that need focus, mouse,
// keys or real visibility call ShowAndFocus first.
class VclTest : public ::testing::Test {
 protected:
  // The order matters: Initialize comes before any window is built, and failInCreate is reset
  // before CreateForm because OnCreate runs inside that call.
  void SetUp() override {
    Application->Initialize();
    TFixtureForm::failInCreate = false;
    Application->CreateForm(TFixtureForm::current);
    form = TFixtureForm::current;
  }
  void TearDown() override {
    // The form goes before current is cleared, and the events still queued are processed last, so
    // that they do not run into the next test.
    delete form;
    TFixtureForm::current = nullptr;
    QApplication::processEvents();
  }
  void ShowAndFocus() {
    form->Show();
    form->Widget()->activateWindow();
    // Mouse and key events need a window that is really on the screen, so the wait has to succeed
    // before a test goes on to send input.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
  }
  static void ClickWidget(QWidget* w, QPoint at = QPoint()) {
    // A null point selects the middle of the widget. QPoint(0, 0) is also null, so the top left
    // corner cannot be asked for this way.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
  }
  TFixtureForm* form = nullptr;
};

// ---- loading ----

TEST_F(VclTest, TheProgramsMainIconIsEveryWindowsDefault) {
  const QImage icon = QApplication::windowIcon().pixmap(16, 16).toImage();
  EXPECT_FALSE(icon.isNull()) << "MAINICON of the program becomes the application icon";
}

// Loads the whole fixture and compares properties with fixture.dfm, so a change to that definition
// usually needs a change here. Where possible the check goes to the Qt widget as well as to the
// vcl property, to show that the value reached the screen.
TEST_F(VclTest, DefinitionSetsEveryKindOfProperty) {
  ShowAndFocus();
  EXPECT_EQ(form->Caption(), "Fixture");
  EXPECT_EQ(form->ClientWidth(), 640);
  EXPECT_EQ(form->ClientHeight(), 480);
  EXPECT_EQ(form->Widget()->minimumSize(), form->Widget()->maximumSize()) << "a single border is not resizable";
  EXPECT_FALSE(form->Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(form->Widget()->windowIcon().isNull());
  EXPECT_TRUE(form->createSawGlobal) << "the global holds the form before OnCreate";
  // OnCreate has to be the first event; setting properties during the load must not have fired
  // handlers before it.
  EXPECT_EQ(form->log.front(), "create");

  // Banner across the top, page control under it, status bar at the bottom.
  EXPECT_EQ(form->Image1->Picture()->Width(), 40);
  // The picture is 40 pixels wide while the control spans the 640 of the client area: aligning
  // stretches the control and leaves the picture's own size alone.
  EXPECT_EQ(form->Image1->Width(), 640);
  EXPECT_EQ(form->Image1->Top(), 0);
  EXPECT_EQ(form->PageControl1->Top(), 30);
  EXPECT_EQ(form->StatusBar1->Top() + form->StatusBar1->Height(), 480);
  EXPECT_EQ(form->StatusBar1->Panels()->Count(), 2);
  EXPECT_EQ(form->StatusBar1->Panels(0)->Width(), 300);
  EXPECT_EQ(form->StatusBar1->Panels(1)->Text(), "ready");
  // Two panels exist, so the valid indexes are 0 and 1, and 2 is the first one that must throw.
  EXPECT_THROW(form->StatusBar1->Panels(2), Exception);

  EXPECT_EQ(form->PageControl1->PageCount(), 2);
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet1);
  EXPECT_EQ(form->TabSheet2->Caption(), "关于我们");
  // The page lies 4 pixels in from the sides and the bottom, under the tab row.
  EXPECT_EQ(form->TabSheet1->Width(), 640 - 8);
  // With 4 of the 32 pixels at the bottom, 28 are left for the tab row. The results are 632 by
  // 348, which the group box then fills completely.
  EXPECT_EQ(form->TabSheet1->Height(), 380 - 32);
  EXPECT_EQ(form->GroupBox1->Width(), 632) << "alClient fills the page";
  EXPECT_EQ(form->GroupBox1->Height(), 348);
  EXPECT_TRUE(form->TabSheet1->Widget()->isVisible());
  EXPECT_FALSE(form->TabSheet2->Widget()->isVisible());

  EXPECT_EQ(form->searchkeyword->Text(), "请输入搜索关键词");
  EXPECT_EQ(form->searchkeyword->Width(), 217);
  EXPECT_FALSE(static_cast<QLineEdit*>(form->Edit_SoftVer->Widget())->hasFrame()) << "flat edit";
  EXPECT_EQ(form->ComboBox1->ItemIndex(), 0);
  EXPECT_EQ(form->ComboBox1->Text(), "精确");
  EXPECT_FALSE(static_cast<QComboBox*>(form->ComboBox1->Widget())->isEditable());
  EXPECT_EQ(form->ComboBox_Class->Text(), "分类查看");
  // An editable box can show a text that matches none of its entries. It then has no chosen entry,
  // which is reported as -1.
  EXPECT_EQ(form->ComboBox_Class->ItemIndex(), -1);
  EXPECT_EQ(form->ComboBox_Class->Items()->Count(), 3);
  EXPECT_FALSE(form->Button_Hidden->Visible());
  EXPECT_EQ(form->Button_Search->Caption(), "搜索");

  EXPECT_EQ(form->Memo_Info->Lines()->Count(), 3);
  EXPECT_EQ(form->Memo_Info->Lines()->Strings(2), "it's the third\tline");
  // A negative height gives the size of the letters in pixels, so -16 is a 16 pixel font.
  EXPECT_EQ(form->Memo_Info->Font()->Height(), -16);
  EXPECT_EQ(static_cast<QPlainTextEdit*>(form->Memo_Info->Widget())->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(static_cast<QPlainTextEdit*>(form->Memo_Info->Widget())->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_TRUE(form->RichEdit1->ReadOnly());

  EXPECT_EQ(form->ListBox1->Items()->Count(), 3);
  EXPECT_EQ(form->ListBox1->ItemIndex(), -1);
  EXPECT_EQ(form->ListBox1->ItemHeight(), 19);
  auto* list = static_cast<QListWidget*>(form->ListBox1->Widget());
  // Compares a drawn row with ItemHeight, since a list could store the number and still lay out
  // its rows by the font.
  EXPECT_EQ(list->visualItemRect(list->item(1)).height(), 19);

  EXPECT_EQ(form->Label7->Font()->Color(), clGreen);
  EXPECT_EQ(form->Label7->Cursor(), crHelp);
  EXPECT_EQ(form->Label7->Widget()->cursor().shape(), Qt::WhatsThisCursor);
  EXPECT_EQ(form->Image1->Widget()->cursor().shape(), Qt::PointingHandCursor);

  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 2000u);
  EXPECT_EQ(form->FindComponent("Timer1"), form->Timer1);
  // Also leaves a picture of the window in the folder named by TCM_WINDOW_PICTURES. The returned
  // path is not needed here.
  SaveWindowPicture(form, "vcl-fixture");
}

// Switches once by mouse and once from code, and checks the controls on the pages and not just the
// active page, because hiding a page has to hide its children.
TEST_F(VclTest, TabsSwitchPages) {
  ShowAndFocus();
  // The tab row is a child widget of the page control's widget, and the click has to go to that
  // child in its own coordinates.
  auto* bar = form->PageControl1->Widget()->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  ClickWidget(bar, bar->tabRect(1).center());
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
  EXPECT_TRUE(form->Edit_SoftVer->Widget()->isVisible());
  EXPECT_FALSE(form->searchkeyword->Widget()->isVisible());
  form->PageControl1->SetActivePageIndex(0);
  EXPECT_TRUE(form->searchkeyword->Widget()->isVisible());
}

TEST_F(VclTest, FormIsCentredOnTheScreen) {
  ShowAndFocus();
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QPoint centre = form->Widget()->geometry().center();
  // Two pixels of tolerance absorb the rounding when sizes are halved to whole pixels.
  EXPECT_NEAR(centre.x(), screen.center().x(), 2);
  EXPECT_NEAR(centre.y(), screen.center().y(), 2);
}

struct LoadErrorCase {
  const char* what;
  const char* definition;
  const char* message;  // part of the error text
};

class LoadErrorTest : public ::testing::TestWithParam<LoadErrorCase> {};

// Reads the text directly, without a resource, so no error box is involved and the exception
// reaches the test.
TEST_P(LoadErrorTest, IsALoadErrorNamingTheLine) {
  Application->Initialize();
  TTextForm form(nullptr);
  try {
    ReadFormDefinition(&form, GetParam().definition, "Unit1.dfm");
    FAIL() << "loaded";
  } catch (const Exception& failure) {
    // Two separate searches, so the wording around the place and the reason can change without
    // breaking the test.
    EXPECT_NE(failure.Message().find("Unit1.dfm line 3"), String::npos) << failure.Message();
    EXPECT_NE(failure.Message().find(GetParam().message), String::npos) << failure.Message();
  }
}

// The what text becomes part of the test's name, so it has to be unique here and consist of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Definitions, LoadErrorTest,
    ::testing::Values(
        LoadErrorCase{"UnknownClass", "object F: TTextForm\n  Caption = 'x'\n  object A: TFancyButton\n  end\nend\n",
                      "unknown class TFancyButton"},
        LoadErrorCase{"UnknownProperty", "object F: TTextForm\n  object A: TButton\n    Colour = 5\n  end\nend\n",
                      "no property Colour"},
        LoadErrorCase{"UnknownHandler", "object F: TTextForm\n  object A: TButton\n    OnClick = Nowhere\n  end\nend\n",
                      "no handler named Nowhere"},
        LoadErrorCase{"HandlerOfAnotherShape",
                      "object F: TTextForm\n  object A: TButton\n    OnClick = Closing\n  end\nend\n", "does not fit"},
        LoadErrorCase{"WrongValueKind", "object F: TTextForm\n  object A: TButton\n    Width = 'wide'\n  end\nend\n",
                      "integer expected"},
        LoadErrorCase{"UnknownEnumValue",
                      "object F: TTextForm\n  object A: TButton\n    Align = alMiddle\n  end\nend\n",
                      "unknown value alMiddle"},
        LoadErrorCase{"UnknownReference",
                      "object F: TTextForm\n  object P: TPageControl\n    ActivePage = Nothing\n  end\nend\n",
                      "no component named Nothing"},
        LoadErrorCase{"MissingPicture",
                      "object F: TTextForm\n  object I: TImage\n    Picture.Resource = 'NOPICTURE'\n  end\nend\n",
                      "NOPICTURE"},
        LoadErrorCase{"UnterminatedString",
                      "object F: TTextForm\n  object A: TButton\n    Caption = 'open\n  end\nend\n",
                      "unterminated string"},
        LoadErrorCase{"DuplicateName",
                      "object F: TTextForm\n  object A: TButton end\n  object A: TButton\n  end\nend\n",
                      "a second component named A"}),
    [](const auto& info) { return String(info.param.what); });

// Covers the notation itself: quoted strings with character codes, sets, collections and an empty
// string list. No file name is passed, so the reader's default is used.
TEST(DefinitionReader, ReadsStringsSetsAndCollections) {
  Application->Initialize();
  TTextForm form(nullptr);
  ReadFormDefinition(&form,
                     "object F: TTextForm\n"
                     "  Caption = 'a''b'#13#10'c' + #$4E2D\n"
                     "  BorderIcons = [biSystemMenu, biMinimize]\n"
                     "  object S: TStatusBar\n"
                     "    Panels = <\n"
                     "      item\n"
                     "        Width = 400\n"
                     "      end\n"
                     "      item\n"
                     "        Width = $10\n"
                     "      end>\n"
                     "  end\n"
                     "  object L: TListBox\n"
                     "    Items.Strings = ()\n"
                     "    OnClick = Clicked\n"
                     "  end\n"
                     "end\n");
  // A doubled quote is one quote, #13#10 is a line break, + joins two parts and #$4E2D is the
  // character with that hexadecimal code. The result is a'b, a line break, c and 中.
  EXPECT_EQ(form.Caption(), "a'b\r\nc中");
  // The whole set is compared, so an icon that the definition does not list must be absent as
  // well.
  EXPECT_EQ(form.BorderIcons(), (std::set<TBorderIcon>{biSystemMenu, biMinimize}));
  auto* bar = dynamic_cast<TStatusBar*>(form.FindComponent("S"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Panels(0)->Width(), 400);
  // The value was written as $10, and $ marks a hexadecimal number: 16.
  EXPECT_EQ(bar->Panels(1)->Width(), 16);
  auto* list = dynamic_cast<TListBox*>(form.FindComponent("L"));
  ASSERT_NE(list, nullptr);
  // Shows that OnClick = Clicked found the registered handler; an event without a handler converts
  // to false.
  EXPECT_TRUE(static_cast<bool>(list->OnClick));
}

// Reading a definition and applying the bindings are two steps. Both definitions here are well
// formed and read without complaint; the mismatch with the form's fields comes out in
// ApplyBindings.
TEST(DefinitionReader, BindingAMissingOrMistypedComponentFails) {
  Application->Initialize();
  struct TBindForm : TForm {
    explicit TBindForm(TComponent* owner) : TForm(owner) {}
    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
  };
  TBindForm missing(nullptr);
  // Here the definition has no Button1 at all.
  missing.Bind("Button1", missing.Button1);
  ReadFormDefinition(&missing, "object F: TBindForm\nend\n");
  EXPECT_THROW(missing.ApplyBindings(), Exception);

  TBindForm mistyped(nullptr);
  // Here Edit1 exists but is a TButton, while the field is a TEdit*. The binding must refuse it,
  // since using the field would treat a button as an edit.
  mistyped.Bind("Edit1", mistyped.Edit1);
  ReadFormDefinition(&mistyped, "object F: TBindForm\n  object Edit1: TButton\n  end\nend\n");
  EXPECT_THROW(mistyped.ApplyBindings(), Exception);
}

// ---- buttons and the Enter rule ----

TEST_F(VclTest, EnterClicksTheDefaultButtonOnly) {
  ShowAndFocus();
  QWidget* edit = form->searchkeyword->Widget();
  form->searchkeyword->SetFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "search"), 0) << "no default button yet";

  form->Button_Search->SetDefault(true);
  // Key_Return is the main key and Key_Enter the one on the number pad. Both have to click the
  // button, which makes two clicks.
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Enter);
  EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "search"), 2);

  // A memo takes Enter as a line break.
  form->Memo_Info->SetFocus();
  QTest::keyClick(form->Memo_Info->Widget(), Qt::Key_Return);
  EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "search"), 2);
  // The memo starts with three lines, and the line break makes four, which shows that the key
  // reached the memo and was not just dropped.
  EXPECT_EQ(form->Memo_Info->Lines()->Count(), 4);

  // An invisible default button is not clicked.
  form->Button_Search->SetDefault(false);
  // The definition makes this button invisible. Its handler would log "hidden" if the key still
  // clicked it.
  form->Button_Hidden->SetDefault(true);
  form->searchkeyword->SetFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "hidden"), 0);
}

// A form has at most one default button, the one set last. This holds for invisible buttons too.
TEST_F(VclTest, SettingDefaultClearsTheOtherButtons) {
  form->Button_Search->SetDefault(true);
  form->Button_Hidden->SetDefault(true);
  EXPECT_FALSE(form->Button_Search->Default());
  EXPECT_TRUE(form->Button_Hidden->Default());
}

TEST_F(VclTest, ClickFromCodeRunsAnInvisibleButtonsHandler) {
  // Visibility limits what a person can click but not what code can: Click runs the handler either
  // way.
  form->Button_Hidden->Click();
  EXPECT_EQ(form->log.back(), "hidden");
  form->searchAction = [] { throw Exception("from code"); };
  // The exception passes through Click to the caller. The same failure after a mouse click has no
  // caller to go to and ends in the error box instead.
  EXPECT_THROW(form->Button_Search->Click(), Exception) << "code sees the failure itself";
}

TEST_F(VclTest, MouseClickRunsTheHandler) {
  ShowAndFocus();
  ClickWidget(form->Button_Search->Widget());
  ClickWidget(form->Label7->Widget());
  ClickWidget(form->Image1->Widget());
  EXPECT_NE(std::find(form->log.begin(), form->log.end(), "search"), form->log.end());
  EXPECT_NE(std::find(form->log.begin(), form->log.end(), "label"), form->log.end());
  EXPECT_NE(std::find(form->log.begin(), form->log.end(), "image"), form->log.end());
}

// ---- edits ----

TEST_F(VclTest, EditEventsFollowTheUser) {
  ShowAndFocus();
  // Moves the focus away from the edit, since OnEnter can only fire on a click that brings the
  // focus in.
  form->TabSheet1->SetFocus();
  form->log.clear();
  QWidget* edit = form->searchkeyword->Widget();
  ClickWidget(edit);
  EXPECT_NE(std::find(form->log.begin(), form->log.end(), "enter"), form->log.end());
  EXPECT_NE(std::find(form->log.begin(), form->log.end(), "click"), form->log.end());
  form->log.clear();
  QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
  EXPECT_NE(std::find(form->log.begin(), form->log.end(), "dblclick"), form->log.end());
  form->log.clear();
  form->searchkeyword->Clear();
  EXPECT_EQ(form->log, std::vector<String>{"change"}) << "OnChange also follows code";
  QTest::keyClicks(edit, "ab");
  EXPECT_EQ(form->searchkeyword->Text(), "ab");
  // Three entries: one from Clear, and one for each of the two typed letters.
  EXPECT_EQ(form->log.size(), 3u);
}

// Text and selection positions count a line break as two characters, \r\n, whereas Qt's text
// document holds one character there. The memo has to convert in both directions, and this test
// pins the conversion down.
TEST_F(VclTest, MemoCountsLineBreaksAsTwoCharacters) {
  TMemo* memo = form->Memo_Info;
  memo->Lines()->Assign({"abc", "第二行", "", "xyz"});
  EXPECT_EQ(memo->Text(), "abc\r\n第二行\r\n\r\nxyz");
  // Lines()->Text() ends every line with a break, including the last one, so it is one \r\n longer
  // than the memo's own Text().
  EXPECT_EQ(memo->Lines()->Text(), "abc\r\n第二行\r\n\r\nxyz\r\n");

  struct Case {
    int start, length;
    const char* text;
  };
  for (const Case& c : {Case{0, 3, "abc"}, Case{5, 3, "第二行"}, Case{3, 2, "\r\n"}, Case{12, 3, "xyz"},
                        Case{8, 4, "\r\n\r\n"}, Case{6, 9, "二行\r\n\r\nxyz"}}) {
    // The start is set before the length, as the length extends a selection from the current
    // start.
    memo->SetSelStart(c.start);
    memo->SetSelLength(c.length);
    EXPECT_EQ(memo->SelStart(), c.start);
    EXPECT_EQ(memo->SelLength(), c.length);
    EXPECT_EQ(memo->SelText(), c.text) << c.start;
  }
  // A search position in Text is directly a selection position.
  String text = memo->Text();
  // Positions count UTF-16 units, not bytes. In the UTF-8 string "xyz" begins at byte 18, because
  // each of the three Chinese characters takes three bytes; in UTF-16 it begins at 12, which is
  // what SetSelStart expects.
  std::u16string wide = QString::fromStdString(text).toStdU16String();
  int k = static_cast<int>(wide.find(u"xyz"));
  memo->SetSelStart(k);
  memo->SetSelLength(3);
  EXPECT_EQ(memo->SelText(), "xyz");

  memo->Lines()->Assign({"one", ""});  // an empty last line of the given lines stays a line
  EXPECT_EQ(memo->Lines()->ToVector(), (std::vector<String>{"one", ""}));
  // In a text that is set, the break after "two" ends the second line and opens no third one,
  // unlike the explicit empty entry assigned above.
  memo->SetText("one\r\ntwo\r\n");
  EXPECT_EQ(memo->Lines()->Count(), 2) << "an empty last line does not count";
  // The new line goes into the place after the final break, so no empty line appears between "two"
  // and "three".
  memo->Lines()->Add("three");
  EXPECT_EQ(memo->Text(), "one\r\ntwo\r\nthree");
  // Starting from one, two, three: Delete(0) leaves two, three; Insert(1) gives two, mid, three;
  // SetStrings(0) then replaces the first line.
  memo->Lines()->Delete(0);
  memo->Lines()->Insert(1, "mid");
  memo->Lines()->SetStrings(0, "TWO");
  EXPECT_EQ(memo->Text(), "TWO\r\nmid\r\nthree");
  EXPECT_THROW(memo->Lines()->Strings(3), Exception);
  memo->Lines()->Clear();
  // After Clear the first Add must not put a line break in front of its text.
  memo->Lines()->Add("only");
  EXPECT_EQ(memo->Text(), "only");
}

// Plays through a search that jumps to the end and then selects the hit. Scrolling up from the end
// brings the hit to the top of the view, so the lines after it can be read.
TEST_F(VclTest, MemoScrollsToItsEndAndBackToTheSelection) {
  ShowAndFocus();
  TMemo* memo = form->Memo_Info;
  std::vector<String> lines;
  for (int i = 0; i < 300; ++i) lines.push_back("line " + std::to_string(i));
  lines[150] = ">>>>>>heading";
  memo->Lines()->Assign(lines);
  // Lets the pending layout run, so that the scroll bar's range matches the 300 lines before it is
  // checked.
  QApplication::processEvents();
  QScrollBar* bar = static_cast<QPlainTextEdit*>(memo->Widget())->verticalScrollBar();
  EXPECT_EQ(bar->value(), 0);

  SendMessageW(memo->Handle(), WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(bar->value(), bar->maximum());
  // Without this the check above would also pass for a memo that cannot scroll at all, where both
  // values are 0.
  EXPECT_GT(bar->maximum(), 0);

  String text = memo->Text();
  // Searches the QString so that the result is a UTF-16 position, as SetSelStart needs. It points
  // behind the six > signs, so just the word itself is selected.
  int k = static_cast<int>(QString::fromStdString(text).indexOf(QStringLiteral("heading")));
  memo->SetSelStart(k);
  memo->SetSelLength(7);
  memo->SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(memo->SelText(), "heading");
  EXPECT_EQ(memo->TopLine(), 150) << "coming from the end, the selected line is the top line";

  // A message to no window is answered with 0 and does nothing else.
  EXPECT_EQ(SendMessageW(nullptr, WM_VSCROLL, SB_BOTTOM, 0), 0);
}

TEST_F(VclTest, SelectAllAndCopyPutTheMemoTextOnTheClipboard) {
  form->RichEdit1->SetText("第一\r\nsecond");
  form->RichEdit1->SelectAll();
  form->RichEdit1->CopyToClipboard();
  // The copied text keeps \r\n between the lines, the form in which the memo gives out its text.
  EXPECT_EQ(Clipboard()->AsText(), "第一\r\nsecond");
  Clipboard()->SetAsText("plain");
  EXPECT_EQ(Clipboard()->AsText(), "plain");
}

TEST_F(VclTest, ReadOnlyRichEditTakesNoTyping) {
  ShowAndFocus();
  // Read-only stops the user and not the program: SetText still replaces the text, and the typing
  // afterwards must change nothing.
  form->RichEdit1->SetText("fixed");
  form->RichEdit1->SetFocus();
  QTest::keyClicks(form->RichEdit1->Widget(), "typed");
  EXPECT_EQ(form->RichEdit1->Text(), "fixed");
}

// ---- list and combo boxes ----

TEST_F(VclTest, ListBoxClicksOnUserChoicesOnly) {
  ShowAndFocus();
  auto* list = static_cast<QListWidget*>(form->ListBox1->Widget());
  form->log.clear();
  form->ListBox1->SetItemIndex(1);
  form->ListBox1->Items()->Add("杀虫之剂");
  // Removes the entry just added at index 3, which brings the list back to three entries. The
  // chosen entry lies before it and keeps index 1.
  form->ListBox1->Items()->Delete(3);
  EXPECT_TRUE(form->log.empty()) << "code changes click nothing";
  EXPECT_EQ(form->ListBox1->ItemIndex(), 1);

  // Item views receive their mouse events on the viewport, and visualItemRect is given in the
  // viewport's coordinates.
  ClickWidget(list->viewport(), list->visualItemRect(list->item(2)).center());
  EXPECT_EQ(form->log, std::vector<String>{"list:2"});
  ClickWidget(list->viewport(), list->visualItemRect(list->item(2)).center());
  EXPECT_EQ(form->log, (std::vector<String>{"list:2", "list:2"})) << "choosing the chosen entry again clicks";

  form->ListBox1->SetFocus();
  // Entry 2 is chosen after the clicks, so one step up lands on entry 1.
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(form->log.back(), "list:1") << "keys choose too";
  EXPECT_EQ(form->log.size(), 3u);
  // -1 removes the choice, and as a change from code it adds nothing to the log.
  form->ListBox1->SetItemIndex(-1);
  EXPECT_EQ(form->ListBox1->ItemIndex(), -1);
  EXPECT_EQ(form->log.size(), 3u);
}

// The same rule for combo boxes: choosing and typing by the user fire OnChange, while
// SetItemIndex, SetText and changes to Items do not.
TEST_F(VclTest, ComboBoxChangesOnUserChoicesOnly) {
  ShowAndFocus();
  form->log.clear();
  form->ComboBox1->SetItemIndex(1);
  form->ComboBox_Class->SetText("补血");
  form->ComboBox_Class->Items()->Add("跌打");
  EXPECT_TRUE(form->log.empty());
  EXPECT_EQ(form->ComboBox1->Text(), "模糊");
  // The text set above equals the second entry, so the box reports that entry as chosen.
  EXPECT_EQ(form->ComboBox_Class->ItemIndex(), 1);

  // A user's choice from the list.
  auto* box = static_cast<QComboBox*>(form->ComboBox_Class->Widget());
  form->ComboBox_Class->SetFocus();
  QTest::keyClick(box, Qt::Key_Down);
  // Fatal on purpose: calling back() on an empty log would be undefined.
  ASSERT_FALSE(form->log.empty());
  // One step down from index 1 reaches the third entry. The entry added by code comes after it.
  EXPECT_EQ(form->log.back(), "class:安神");

  // Typing into the editable box.
  form->log.clear();
  box->lineEdit()->clear();
  QTest::keyClicks(box->lineEdit(), "ab");
  // One entry for each key, with the text so far. Emptying the line edit from code just before
  // logs nothing.
  EXPECT_EQ(form->log, (std::vector<String>{"class:a", "class:ab"}));
  EXPECT_EQ(form->ComboBox_Class->ItemIndex(), -1);

  // The drop-down list takes no typing.
  auto* fixed = static_cast<QComboBox*>(form->ComboBox1->Widget());
  // A Qt combo box has a line edit only while it is editable, so null means that nothing can be
  // typed.
  EXPECT_EQ(fixed->lineEdit(), nullptr);
}

// ---- messages and window procedures ----

void SendWheel(QWidget* target, int delta) {
  static quint64 time = 1000;
  QPointF at = QPointF(target->rect().center());
  QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // Timestamps rise by 100 with each call, starting at 1100, and go on rising from one test to the
  // next because time is static.
  event.setTimestamp(time += 100);
  QApplication::sendEvent(target, &event);
}

// Programs replace WindowProc to intercept messages. The replacement has to see the wheel first,
// and scrolling may happen only if it calls the previous procedure.
TEST_F(VclTest, WheelReachesAReplacedWindowProcedure) {
  ShowAndFocus();
  TMemo* memo = form->Memo_Info;
  std::vector<String> lines(200, "text");
  memo->Lines()->Assign(lines);
  QApplication::processEvents();
  auto* edit = static_cast<QPlainTextEdit*>(memo->Widget());
  QScrollBar* bar = edit->verticalScrollBar();

  std::vector<TMessage> seen;
  bool passOn = false;
  // The previous procedure must be saved before it is replaced; it holds the default handling, and
  // the new procedure has no other way to reach it.
  TWndMethod old = memo->WindowProc;
  memo->WindowProc = [&](TMessage& message) {
    seen.push_back(message);
    // Messages other than the wheel are passed on all the time, so the memo keeps working while
    // passOn is false.
    if (passOn || message.Msg != WM_MOUSEWHEEL) old(message);
  };
  SendWheel(edit->viewport(), -120);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Msg, 0x020Au);
  // The upper half of WParam carries the distance and has to be read as a signed number, otherwise
  // -120 would come out as 65416.
  EXPECT_EQ(HiWordSigned(seen[0].WParam), -120);
  EXPECT_EQ(bar->value(), 0) << "a swallowed wheel message does not scroll";

  passOn = true;
  SendWheel(edit->viewport(), -120);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_GT(bar->value(), 0) << "what reaches the old procedure gets the default handling";

  // Messages sent by code take the same path.
  memo->Perform(WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(seen.back().Msg, WM_VSCROLL);
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(VclTest, FailureInAWindowProcedureShowsTheErrorBoxAndConsumesTheMessage) {
  ShowAndFocus();
  // While this object lives, message boxes are recorded and not shown, so the test cannot get
  // stuck on a box that nobody closes.
  TMessageBoxRecorder boxes;
  // Qt calls the window procedure from its event handling, so the exception has to be caught on
  // the way there and turned into an error box.
  form->Memo_Info->WindowProc = [](TMessage&) { throw Exception("Cannot perform this operation on a closed dataset"); };
  SendWheel(static_cast<QPlainTextEdit*>(form->Memo_Info->Widget())->viewport(), 120);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Error);
  EXPECT_EQ(boxes.Boxes()[0].text, "Cannot perform this operation on a closed dataset");
}

// ---- failures and message boxes ----

TEST_F(VclTest, FailureLeavingAHandlerShowsTheDefaultErrorBox) {
  ShowAndFocus();
  TMessageBoxRecorder boxes;
  // The counter covers the whole run of the program, so the test compares it with its earlier
  // value and not with 0.
  int before = RealMessageBoxesShown();
  Application->SetTitle("Pelvane");
  // Throws the library's own Exception and then a plain std::runtime_error with the same text.
  // Both must give the same box, captioned with the application's title.
  for (auto thrower :
       std::vector<std::function<void()>>{[] { throw Exception("Cannot open file \"x.jpg\"."); },
                                          [] { throw std::runtime_error("Cannot open file \"x.jpg\"."); }}) {
    form->searchAction = thrower;
    ClickWidget(form->Button_Search->Widget());
  }
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  for (const TRecordedBox& box : boxes.Boxes()) {
    EXPECT_EQ(box.kind, TBoxKind::Error);
    EXPECT_EQ(box.caption, "Pelvane");
    EXPECT_EQ(box.text, "Cannot open file \"x.jpg\".");
    EXPECT_EQ(box.flags, MB_OK | MB_ICONERROR);
  }
  EXPECT_EQ(RealMessageBoxesShown(), before) << "no real box was shown";
}

// A failure in OnCreate is reported, but the form counts as created: unlike a failed load, the
// reference keeps pointing to it and it can be shown.
TEST(Application, FailureInOnCreateIsShownAndTheFormStillOpens) {
  Application->Initialize();
  TMessageBoxRecorder boxes;
  TFixtureForm::failInCreate = true;
  TFixtureForm* form = nullptr;
  Application->CreateForm(form);
  // Reset at once, because the flag is static and would make OnCreate fail for other fixture forms
  // too.
  TFixtureForm::failInCreate = false;
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Error);
  EXPECT_EQ(boxes.Boxes()[0].text, "create failed");
  // The bindings were applied before OnCreate ran, so the fields are usable despite the failure.
  EXPECT_NE(form->StatusBar1, nullptr);
  form->Show();
  EXPECT_TRUE(form->Widget()->isVisible());
  delete form;
}

namespace broken {
// Named as the fixture's form, so that it reads the fixture's definition, but binding a
// component that definition does not hold and none of its handlers.
class TFixtureForm : public TForm {
 public:
  // The load fails on the missing component or on the unregistered handlers. The test that uses
  // this class accepts any text in the box, so it does not depend on which is found first.
  explicit TFixtureForm(TComponent* Owner) : TForm(Owner) { Bind("Button_Missing", Button_Missing); }
  TButton* Button_Missing = nullptr;
};
}  // namespace broken

// A definition that cannot be loaded is fatal to the program: one error box, a null reference, and
// a Run that returns at once. The cases run one after another on the same Application, so each
// must leave it ready for the next.
TEST(Application, DefinitionThatCannotLoadIsShownAndEndsTheProgram) {
  Application->Initialize();
  Application->SetTitle("Osmyra");
  struct Case {
    // Names the case in the messages of failed checks.
    const char* what;
    std::function<TForm*()> create;
    String text;  // "" for any
  };
  const Case cases[] = {
      {"no definition",
       [] {
         // CreateForm takes the class to build from the type of the pointer, so each case needs a
         // pointer of its own type and converts it to TForm* afterwards.
         TTextForm* f = nullptr;
         Application->CreateForm(f);
         return static_cast<TForm*>(f);
       },
       "Resource TTEXTFORM not found"},
      {"a definition that does not fit the form",
       [] {
         broken::TFixtureForm* f = nullptr;
         Application->CreateForm(f);
         return static_cast<TForm*>(f);
       },
       ""},
      {"a second window's definition missing, after the main window's",
       [] {
         // This form loads and becomes the main form. The failure of the second one must end the
         // program all the same, although a usable window exists.
         Application->CreateForm(TFixtureForm::current);
         EXPECT_EQ(Application->MainForm(), TFixtureForm::current);
         TTextForm* f = nullptr;
         Application->CreateForm(f);
         return static_cast<TForm*>(f);
       },
       "Resource TTEXTFORM not found"},
  };
  for (const Case& c : cases) {
    // A new recorder for each case, so the count of one box refers to this case alone.
    TMessageBoxRecorder boxes;
    const int before = RealMessageBoxesShown();
    EXPECT_EQ(c.create(), nullptr) << c.what << ": the reference is cleared";
    ASSERT_EQ(boxes.Boxes().size(), 1u) << c.what;
    EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Error) << c.what;
    EXPECT_EQ(boxes.Boxes()[0].caption, "Osmyra") << c.what;
    EXPECT_EQ(boxes.Boxes()[0].flags, MB_OK | MB_ICONERROR) << c.what;
    if (c.text.empty())
      EXPECT_FALSE(boxes.Boxes()[0].text.empty()) << c.what;
    else
      EXPECT_EQ(boxes.Boxes()[0].text, c.text) << c.what;
    // Checked before Run, because Run clears the mark, as the check further down expects.
    EXPECT_TRUE(Application->Terminated()) << c.what;
    QElapsedTimer clock;
    clock.start();
    // With the program already marked as ended, Run handles no messages but still cleans up: it
    // destroys the forms, forgets the main form and resets Terminated.
    Application->Run();
    EXPECT_LT(clock.elapsed(), 1000) << c.what << ": Run returns at once";
    EXPECT_EQ(Application->MainForm(), nullptr) << c.what;
    EXPECT_EQ(Application->ComponentCount(), 0) << c.what << ": no form is left";
    EXPECT_FALSE(Application->Terminated()) << c.what;
    EXPECT_EQ(RealMessageBoxesShown(), before) << c.what;
  }
  // The last case stored a form here, and Run has destroyed it, so the pointer must not survive
  // the test.
  TFixtureForm::current = nullptr;
}

TEST(Dialogs, MessagesAreRecordedWithTheTitleAsCaption) {
  Application->Initialize();
  TMessageBoxRecorder boxes;
  Application->SetTitle("Varnel");
  ShowMessage("请输入搜索关键词！");
  ShowMessagePos("<b>not bold</b>", -1, -1);
  // The recorder answers a Yes/No question with IDYES, with no person to ask. This call passes its
  // own caption, which takes precedence over the title.
  EXPECT_EQ(Application->MessageBox("sure?", "Ask", MB_YESNO | MB_ICONQUESTION), IDYES);
  ASSERT_EQ(boxes.Boxes().size(), 3u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Varnel");
  EXPECT_EQ(boxes.Boxes()[0].text, "请输入搜索关键词！");
  EXPECT_FALSE(boxes.Boxes()[0].centredOnScreen);
  EXPECT_EQ(boxes.Boxes()[1].text, "<b>not bold</b>");
  // The position -1, -1 asks for the middle of the screen; ShowMessage above makes no such
  // request.
  EXPECT_TRUE(boxes.Boxes()[1].centredOnScreen);
  EXPECT_EQ(boxes.Boxes()[2].kind, TBoxKind::MessageBox);
  EXPECT_EQ(boxes.Boxes()[2].caption, "Ask");
}

// Without a recorder a real box opens. Its text must appear as written: Qt would otherwise
// recognise the tags and show a bold x.
TEST(Dialogs, RealBoxShowsPlainText) {
  Application->Initialize();
  // Set up before the box opens, because ShowMessagePos does not return until the box is closed.
  // The timer fires inside the box's own event loop and closes it there.
  QTimer::singleShot(50, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text().toStdString(), "<b>x</b>");
    box->accept();
  });
  int before = RealMessageBoxesShown();
  ShowMessagePos("<b>x</b>", -1, -1);
  EXPECT_EQ(RealMessageBoxesShown(), before + 1);
}

// ---- closing, timers, the message loop ----

TEST_F(VclTest, CloseRunsOnCloseAndCaNoneKeepsTheWindow) {
  ShowAndFocus();
  form->keepOpen = true;
  form->Widget()->close();  // the close box
  EXPECT_TRUE(form->Widget()->isVisible());
  form->keepOpen = false;
  form->Close();
  EXPECT_FALSE(form->Widget()->isVisible());
  // One entry for the refused attempt and one for the successful one.
  EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "close"), 2);
}

TEST(Application, TimerTickClosesTheWindowWhileAMessageBoxIsOpen) {
  Application->Initialize();
  TMessageBoxRecorder boxes;
  // While the box is open the event loop runs, as in a real modal box.
  boxes.WhileOpen = [](const TRecordedBox&) { ProcessMessagesFor(3000); };
  TFixtureForm* form = nullptr;
  Application->CreateForm(form);
  // Replaces the 2000 milliseconds of the definition, to keep the test short.
  form->Timer1->SetInterval(50);
  form->Timer1->SetEnabled(true);
  form->searchAction = [] { ShowMessage("open while the timer ticks"); };
  // The click waits for the message loop, which starts in Run. Clicking directly would open the
  // box before the loop is running.
  QTimer::singleShot(0, [form] { QTest::mouseClick(form->Button_Search->Widget(), Qt::LeftButton); });
  QElapsedTimer clock;
  clock.start();
  Application->Run();  // returns once the tick has closed the main window; destroys the forms
  // The box would keep its loop going for 3000 milliseconds. Ending below 2500 shows that closing
  // the main window at about 50 milliseconds cut that loop short.
  EXPECT_LT(clock.elapsed(), 2500) << "the box's loop ended with the application";
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

// The same situation with a real box: its nested event loop has to end together with the program's
// loop, though nobody presses its button.
TEST(Application, TimerClosesTheWindowUnderARealMessageBox) {
  Application->Initialize();
  TFixtureForm* form = nullptr;
  Application->CreateForm(form);
  form->Timer1->SetInterval(100);
  form->Timer1->SetEnabled(true);
  form->searchAction = [] { ShowMessage("real box"); };
  QTimer::singleShot(0, [form] { QTest::mouseClick(form->Button_Search->Widget(), Qt::LeftButton); });
  // If the loops do not end by themselves, the watchdog ends them after five seconds, so the test
  // fails instead of hanging.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  bool fired = false;
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    fired = true;
    QApplication::exit(1);
  });
  watchdog.start(5000);
  Application->Run();
  EXPECT_FALSE(fired) << "the message loop did not end";
}

TEST(Application, DestroyingAFormRunsNoHandlers) {
  Application->Initialize();
  TFixtureForm* form = nullptr;
  Application->CreateForm(form);
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
  int exits = 0;
  // Replaces the event from code, with no name in the definition. The counter shows whether losing
  // the focus during destruction still reaches the handler.
  form->Memo_Info->OnExit = [&](TObject*) { ++exits; };
  form->Memo_Info->SetFocus();
  // Without the focus there would be nothing to lose, and a count of 0 would prove nothing.
  ASSERT_TRUE(form->Memo_Info->Focused());
  delete form;
  EXPECT_EQ(exits, 0);
}

TEST(Application, TitleDefaultsToTheExecutableName) {
  // A separate object, because other tests change the title of the global Application.
  TApplication app;
  EXPECT_EQ(app.Title(), "test_vcl");
  EXPECT_NE(app.ExeName().find("/test_vcl"), String::npos);
}

// The window system's class and instance name of the windows (taken from the application's name
// and its first argument), the name on the accessibility bus and the windows' icon name.
TEST(Application, TheProgramIsKnownByItsExecutableName) {
  Application->Initialize();
  EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "test_vcl");
  // The first argument is expected as the bare name without a folder, while ExeName keeps the
  // path.
  EXPECT_EQ(QCoreApplication::arguments().value(0).toStdString(), "test_vcl");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(qApp);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), "test_vcl");
  TTextForm form(nullptr);
  EXPECT_EQ(form.Widget()->windowIconText().toStdString(), "test_vcl");
}

// ---- look: styles, fonts, pictures, cursor ----

TEST(Look, StyleFromResourceOrTheManagersErrorBox) {
  Application->Initialize();
  TMessageBoxRecorder boxes;
  EXPECT_TRUE(TStyleManager::TrySetStyle("Test Style"));
  EXPECT_TRUE(qApp->styleSheet().contains("QPushButton"));
  EXPECT_EQ(TStyleManager::ActiveStyleName(), "Test Style");
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_FALSE(TStyleManager::TrySetStyle("Winter Classico"));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Error);
  EXPECT_NE(boxes.Boxes()[0].text.find("Winter Classico"), String::npos);
  EXPECT_TRUE(qApp->styleSheet().contains("QPushButton")) << "the look stays as it was";
  // The style sheet belongs to the one QApplication that all tests share, so it is removed again;
  // otherwise later tests would measure styled controls.
  qApp->setStyleSheet(QString());
}

// "Iceberg Classico": at either end of its track a scroll bar shows its arrow button clear of the
// thumb, and a flat edit (tiled bevel, no border) draws no frame where an ordinary one does.
TEST(Look, IcebergClassicoKeepsScrollArrowsClearOfTheThumbAndFlatEditsFrameless) {
  Application->Initialize();
  ASSERT_TRUE(TStyleManager::TrySetStyle("Iceberg Classico"));
  TTextForm form(nullptr);
  ReadFormDefinition(&form,
                     "object F: TTextForm\n  ClientWidth = 300\n  ClientHeight = 300\n"
                     "  object M: TMemo\n    Left = 8\n    Top = 8\n    Width = 200\n    Height = 150\n"
                     "    ScrollBars = ssVertical\n  end\n"
                     "  object Flat: TEdit\n    Left = 8\n    Top = 200\n    BevelKind = bkTile\n"
                     "    BorderStyle = bsNone\n  end\n"
                     "  object Framed: TEdit\n    Left = 8\n    Top = 240\n  end\nend\n",
                     "Unit1.dfm");
  auto* memo = dynamic_cast<TMemo*>(form.FindComponent("M"));
  // 200 lines are far more than a memo 150 pixels high can show, so the scroll bar gets a range
  // and a thumb.
  for (int i = 0; i < 200; ++i) memo->Lines()->Add("line " + IntToStr(i));
  form.Show();
  QApplication::processEvents();
  // The colours must equal those of the style, as the pictures are compared pixel by pixel;
  // changing them in the style means changing them here.
  const QRgb arrow = qRgb(0x4a, 0x66, 0x80), thumb = qRgb(0xb8, 0xca, 0xd9);
  // Counts the pixels of exactly one colour in the rows from top up to but not including bottom,
  // limited to the picture's height.
  auto count = [](const QImage& picture, int top, int bottom, QRgb colour) {
    int n = 0;
    for (int y = std::max(0, top); y < std::min(bottom, picture.height()); ++y)
      for (int x = 0; x < picture.width(); ++x) n += picture.pixel(x, y) == colour;
    return n;
  };
  QScrollBar* bar = static_cast<QPlainTextEdit*>(memo->Widget())->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  // The two ends are the critical positions, as there the thumb lies right next to an arrow
  // button.
  for (int value : {bar->minimum(), bar->maximum()}) {
    SCOPED_TRACE(value);
    bar->setValue(value);
    QApplication::processEvents();
    const QImage picture = bar->grab().toImage();
    const int h = picture.height();
    // The first and last 16 rows belong to the arrow buttons and the rows between them to the
    // track in which the thumb moves.
    EXPECT_GT(count(picture, 0, 16, arrow), 0) << "the up arrow shows";
    EXPECT_EQ(count(picture, 0, 16, thumb), 0) << "no thumb over the up arrow";
    EXPECT_GT(count(picture, h - 16, h, arrow), 0) << "the down arrow shows";
    EXPECT_EQ(count(picture, h - 16, h, thumb), 0) << "no thumb over the down arrow";
    EXPECT_GT(count(picture, 16, h - 16, thumb), 0) << "the thumb shows between them";
  }
  const QRgb frame = qRgb(0xa9, 0xbc, 0xcd);
  const QImage flat = dynamic_cast<TControl*>(form.FindComponent("Flat"))->Widget()->grab().toImage();
  const QImage framed = dynamic_cast<TControl*>(form.FindComponent("Framed"))->Widget()->grab().toImage();
  // The framed edit is the control sample: it proves that the colour and the spot are right, so
  // that the missing frame of the flat edit means something. That one is checked at its left and
  // top edges.
  EXPECT_EQ(framed.pixel(0, framed.height() / 2), frame);
  EXPECT_NE(flat.pixel(0, flat.height() / 2), frame);
  EXPECT_NE(flat.pixel(flat.width() / 2, 0), frame);
  qApp->setStyleSheet(QString());
}

// Each font name of the definitions resolves to one installed family that draws the Latin and
// the Chinese characters of a caption alike, with the proportions the windows were laid out for.
TEST(Look, ChineseFontNamesResolveToOneFamilyForLatinAndChinese) {
  Application->Initialize();
  struct FontCase {
    const char* name;
    const char* family;
    int latinWidth;  // "Corvath" at 13 pixels
    int lineHeight;
  };
  const FontCase cases[] = {
      {"宋体", "AR PL UMing CN", 46, 13},         // Latin letters half as wide as a Chinese one, one em a line
      {"微软雅黑", "WenQuanYi Zen Hei", 43, 17},  // proportional Latin letters, about 1.3 em a line
  };
  for (const FontCase& c : cases) {
    SCOPED_TRACE(c.name);
    QFont font;
    font.setFamilies({QString::fromUtf8(c.name)});
    font.setPixelSize(13);
    QTextLayout layout(QString::fromUtf8("Corvath中医网"), font);
    // QTextLayout delivers glyph runs only after at least one line has been laid out between
    // beginLayout and endLayout.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    // A run uses a single font. If Latin and Chinese came from different fonts, there would be two
    // families left after the duplicates are removed.
    for (const QGlyphRun& run : layout.glyphRuns()) families << run.rawFont().familyName();
    families.removeDuplicates();
    EXPECT_EQ(families, QStringList{QString::fromUtf8(c.family)});
    QFontMetrics metrics(font);
    // Three Chinese characters, each as wide as the font is high: 3 x 13 = 39.
    EXPECT_EQ(metrics.horizontalAdvance(QString::fromUtf8("中医网")), 39);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("Corvath")), c.latinWidth);
    EXPECT_EQ(metrics.height(), c.lineHeight);
  }
}

// Under a style sheet a control that names no font of its own still takes its parent's, also
// when the parent's font changes later.
TEST(Look, ControlsWithoutAFontOfTheirOwnTakeTheParentsUnderTheStyle) {
  Application->Initialize();
  TMessageBoxRecorder boxes;
  ASSERT_TRUE(TStyleManager::TrySetStyle("Test Style"));
  TTextForm form(nullptr);
  // A names no font and B just a height, both inside a group box that names none either. So A must
  // take name and size from the form through the group box, and B must take only the name.
  ReadFormDefinition(&form,
                     "object F: TTextForm\n  Font.Height = -13\n  Font.Name = '宋体'\n"
                     "  object G: TGroupBox\n    object A: TButton\n      Caption = 'x'\n    end\n"
                     "    object B: TButton\n      Font.Height = -16\n    end\n  end\nend\n",
                     "Unit1.dfm");
  form.Show();
  QWidget* a = dynamic_cast<TControl*>(form.FindComponent("A"))->Widget();
  QWidget* b = dynamic_cast<TControl*>(form.FindComponent("B"))->Widget();
  EXPECT_EQ(a->font().family().toStdString(), "宋体");
  EXPECT_EQ(a->font().pixelSize(), 13);
  EXPECT_EQ(b->font().family().toStdString(), "宋体");
  EXPECT_EQ(b->font().pixelSize(), 16);
  // The change has to pass down to A, now 19 pixels, and stop at the property B set itself, which
  // stays at 16.
  form.Font()->SetHeight(-19);
  EXPECT_EQ(a->font().pixelSize(), 19);
  EXPECT_EQ(b->font().pixelSize(), 16);
  qApp->setStyleSheet(QString());
}

// The checks that the programs' window tests make: a caption wider than its button, a control
// reaching out of its group box and two overlapping controls are each found, a clean layout is
// not.
TEST(Look, LayoutChecksFindTextsThatDoNotFitAndControlsOutOfPlace) {
  Application->Initialize();
  TTextForm form(nullptr);
  ReadFormDefinition(&form,
                     "object F: TTextForm\n  ClientWidth = 300\n  ClientHeight = 200\n"
                     "  Font.Height = -13\n  Font.Name = '宋体'\n"
                     "  object Narrow: TButton\n    Left = 8\n    Top = 8\n    Width = 40\n    Height = 25\n"
                     "    Caption = '按分类查看'\n  end\n"
                     "  object Wide: TButton\n    Left = 60\n    Top = 8\n    Width = 75\n    Height = 25\n"
                     "    Caption = 'Corvath中医'\n  end\n"
                     "  object G: TGroupBox\n    Left = 8\n    Top = 40\n    Width = 200\n    Height = 100\n"
                     "    object M: TMemo\n      Left = 8\n      Top = 20\n      Width = 190\n      Height = 80\n"
                     "    end\n  end\n"
                     "  object L: TLabel\n    Left = 150\n    Top = 130\n    Caption = '仅供参考'\n  end\nend\n",
                     "Unit1.dfm");
  // In this font a Chinese character is 13 pixels wide, so the five of Narrow need 65 in a button
  // of 40. Each entry starts with the control's name, followed by a tab.
  const std::vector<String> misfits = TextsThatDoNotFit(&form);
  ASSERT_EQ(misfits.size(), 1u);
  EXPECT_EQ(misfits[0].substr(0, misfits[0].find('\t')), "Narrow");
  const std::vector<TTextFit> fits = MeasureFixedTexts(&form);
  // The two buttons and the label are measured; the memo is not, as its text is not fixed, and
  // neither is the group box, which has no caption.
  ASSERT_EQ(fits.size(), 3u);
  EXPECT_EQ(fits[1].control, "Wide");
  // 46 pixels for the Latin letters and 2 x 13 for the Chinese ones make 72, which fits the 75 of
  // the button.
  EXPECT_EQ(fits[1].textWidth, 72);
  EXPECT_EQ(fits[2].kind, "label");
  EXPECT_TRUE(fits[2].Fits()) << "a label sizes itself to its caption";
  const std::vector<String> faults = LayoutFaults(&form);
  // M ends at 8 + 190 = 198 and 20 + 80 = 100 in a box of 200 by 100. Both count as out of place,
  // so the limits lie inside the box's outer edges.
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0].substr(0, faults[0].find(':')), "M");  // past the group box's right and bottom
  EXPECT_NE(faults[0].find("right"), String::npos);
  EXPECT_NE(faults[0].find("bottom"), String::npos);
  // G covers 8 to 208 across and 40 to 140 down, and L starts at 150, 130, so they overlap. Both
  // lie directly on the form; a control inside its own parent is no overlap.
  EXPECT_EQ(faults[1].substr(0, faults[1].find(':')), "G over L");
  // At 150 the label starts below the group box's end at 140, and M now ends at 158 and 80, well
  // inside. With both moved, the list must be empty.
  dynamic_cast<TControl*>(form.FindComponent("L"))->SetTop(150);
  dynamic_cast<TControl*>(form.FindComponent("M"))->SetBounds(8, 20, 150, 60);
  EXPECT_EQ(LayoutFaults(&form), std::vector<String>{});
}

TEST(Look, PicturesFromResourcesAndFiles) {
  Application->Initialize();
  TPicture picture;
  picture.LoadFromResource("photo");  // JPEG, name matched regardless of case
  EXPECT_EQ(picture.Width(), 20);
  EXPECT_EQ(picture.Height(), 10);
  // A missing resource has its own exception class, so callers can tell it from other failures.
  EXPECT_THROW(picture.LoadFromResource("NOSUCH"), EResNotFound);
  try {
    // The message has to contain the file name, so that a user can see which picture is missing.
    picture.LoadFromFile("/nonexistent/pic7.jpg");
    FAIL();
  } catch (const Exception& failure) {
    EXPECT_NE(failure.Message().find("pic7.jpg"), String::npos);
  }
  EXPECT_EQ(picture.Width(), 20) << "a failed load keeps the picture";
  // The path comes from the build. A successful load after the failed one shows that the picture
  // is still usable.
  picture.LoadFromFile(TCM_TEST_JPEG);
  EXPECT_EQ(picture.Height(), 10);
}

TEST_F(VclTest, CentredImageShowsItsPictureUnscaled) {
  ShowAndFocus();
  form->Image1->SetCenter(true);
  form->Image1->Picture()->LoadFromResource("PHOTO");
  auto* label = static_cast<QLabel*>(form->Image1->Widget());
  EXPECT_EQ(label->alignment(), Qt::AlignCenter);
  // The image control is much wider than the picture, so a pixmap still 20 by 10 shows that
  // centring does not stretch it.
  EXPECT_EQ(label->pixmap().size(), QSize(20, 10));
}

// The hourglass is Qt's override cursor, which lies over the cursors of all the program's windows.
// Going back to crDefault must remove it completely, or the windows' own cursors would stay
// hidden.
TEST(Look, ScreenCursorHourglassAndBack) {
  Application->Initialize();
  Screen->SetCursor(crHourGlass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Screen->SetCursor(crDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(VclTest, WindowPictureIsWrittenWhereTheEnvironmentSays) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const char* saved = std::getenv("TCM_WINDOW_PICTURES");
  // Copied at once, because the pointer from getenv need not stay valid after setenv. Whether the
  // variable was set at all is still known from saved being null or not.
  String keep = saved ? saved : "";
  setenv("TCM_WINDOW_PICTURES", folder.path().toUtf8().constData(), 1);
  String path = SaveWindowPicture(form, "fixture");
  // The environment is put back before the next checks, since a fatal one would leave the test
  // early and later tests would write into a deleted folder.
  if (saved)
    setenv("TCM_WINDOW_PICTURES", keep.c_str(), 1);
  else
    unsetenv("TCM_WINDOW_PICTURES");
  ASSERT_FALSE(path.empty());
  QImage image(QString::fromStdString(path));
  // The picture has the size of the client area, without the window's title bar and border, and
  // the form did not have to be shown for it.
  EXPECT_EQ(image.size(), QSize(640, 480));
}

}  // namespace
