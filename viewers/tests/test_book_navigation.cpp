// The jump from a list entry into the book text (Ilvarro and Fennoch): every heading of both
// books, repeated jumps, edited texts, keyboard choices.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstring>

#include "BookViewer.h"
#include "SysUtils.h"
#include "TestHooks.h"
#include "Unit1.h"
#include "ViewerTesting.h"

namespace {

// Clicks and keys through the contents list of the running book viewer and checks where Memo2
// lands: which text is selected, which line tops the view and where the focus goes. kHeadings
// holds the expected places for both programs; ProgramHeadings keeps the rows of the one under
// test, in an order that has to match ListBox1, because a row's index serves as the list index.
// The BookText tests check that table against the untouched text, and the BookNavigation tests
// rely on it, some after editing the memo. Table numbers count from 1, SelStart and line indexes
// from 0.
struct Heading {
  const char* program;
  const char* entry;
  const char* line;  // the whole heading line
  int lineNumber;    // 1-based
  // Counted in characters, not bytes: eight characters (six ">", the numeral and "、") stand before
  // 补益之剂 in the first line, so its position is 9 and a jump to it gives SelStart 8.
  int position;      // 1-based position of the entry's text in the book text
};

// Where each list entry's heading stands in the book texts delivered with the programs.
const Heading kHeadings[] = {
    {"Ilvarro", "补益之剂", ">>>>>>一、补益之剂", 1, 9},
    {"Ilvarro", "发表之剂", ">>>>>>二、发表之剂", 84, 1139},
    {"Ilvarro", "攻里之剂", ">>>>>>三、攻里之剂", 156, 2092},
    {"Ilvarro", "涌吐之剂", ">>>>>>四、涌吐之剂", 197, 2577},
    {"Ilvarro", "和解之剂", ">>>>>>五、和解之剂", 210, 2730},
    {"Ilvarro", "表里之剂", ">>>>>>六、表里之剂", 260, 3395},
    {"Ilvarro", "消补之剂", ">>>>>>七、消补之剂", 295, 3872},
    {"Ilvarro", "理气之剂", ">>>>>>八、理气之剂", 325, 4271},
    {"Ilvarro", "理血之剂", ">>>>>>九、理血之剂", 376, 4956},
    {"Ilvarro", "祛风之剂", ">>>>>>十、祛风之剂", 444, 5887},
    {"Ilvarro", "祛寒之剂", ">>>>>>十一、祛寒之剂", 504, 6713},
    {"Ilvarro", "祛暑之剂", ">>>>>>十二、祛暑之剂", 560, 7448},
    {"Ilvarro", "利湿之剂", ">>>>>>十三、利湿之剂", 584, 7762},
    {"Ilvarro", "润燥之剂", ">>>>>>十四、润燥之剂", 657, 8774},
    {"Ilvarro", "泻火之剂", ">>>>>>十五、泻火之剂", 721, 9640},
    {"Ilvarro", "除痰之剂", ">>>>>>十六、除痰之剂", 839, 11284},
    {"Ilvarro", "收涩之剂", ">>>>>>十七、收涩之剂", 908, 12206},
    {"Ilvarro", "杀虫之剂", ">>>>>>十八、杀虫之剂", 956, 12814},
    {"Ilvarro", "痈疡之剂", ">>>>>>十九、痈疡之剂", 972, 12966},
    {"Ilvarro", "经产之剂", ">>>>>>二十、经产之剂", 1023, 13618},
    {"Fennoch", "《Fennoch》卷上", "*************《Fennoch》卷上", 1, 14},
    {"Fennoch", "《Fennoch》卷中", "*************《Fennoch》卷中", 994, 14866},
    {"Fennoch", "《Fennoch》卷下", "*************《Fennoch》卷下", 2118, 31794},
};

// Matching rows keep their table order. A program without rows gets an empty vector here, whereas
// ProgramRow throws.
std::vector<Heading> ProgramHeadings() {
  std::vector<Heading> rows;
  for (const Heading& h : kHeadings)
    if (String(h.program) == VIEWER_PROGRAM) rows.push_back(h);
  return rows;
}

class BookNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    StartBookViewer(Form1, nullptr);
    // The list and the book memo both stand on TabSheet2, so that page has to be in front before a
    // simulated click can reach an entry.
    Form1->PageControl1->SetActivePage(Form1->TabSheet2);
    ShowOffscreen(Form1);
  }
  TMessageBoxRecorder boxes;
};

// Choosing the entry at `index` as a person does: a click on it in the list.
void Choose(int index) { ClickListEntry(Form1->ListBox1, index); }

}  // namespace

TEST(BookText, LinesAndHeadingsAreAsDelivered) {
  StartBookViewer(Form1, nullptr);
  const std::vector<Heading> rows = ProgramHeadings();
  // Fatal, because the loop below uses row indexes on the list and would read past its end if
  // entries were lacking.
  ASSERT_EQ(Form1->ListBox1->Items()->Count(), static_cast<int>(rows.size()));
  TStrings* lines = Form1->Memo2->Lines();
  EXPECT_EQ(lines->Count(), String(VIEWER_PROGRAM) == "Ilvarro" ? 1142 : 4148);
  EXPECT_EQ(Form1->Memo1->Lines()->Count(), String(VIEWER_PROGRAM) == "Ilvarro" ? 28 : 21);
  const String text = Form1->Memo2->Text();
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].entry);
    EXPECT_EQ(Form1->ListBox1->Items()->Strings(static_cast<int>(i)), rows[i].entry);
    EXPECT_EQ(lines->Strings(rows[i].lineNumber - 1), rows[i].line);
    EXPECT_EQ(TextPos(rows[i].entry, text), rows[i].position);
  }
}

TEST(BookText, EntryTextsOccurWhereTheBookSays) {
  StartBookViewer(Form1, nullptr);
  const String text = Form1->Memo2->Text();
  for (const Heading& h : ProgramHeadings()) {
    SCOPED_TRACE(h.entry);
    size_t count = 0;
    // Advancing one byte after a hit is enough: an entry begins with a UTF-8 lead byte, so no
    // match can start inside a character.
    for (size_t at = text.find(h.entry); at != String::npos; at = text.find(h.entry, at + 1)) ++count;
    // Ilvarro's entries stand once each; Fennoch's last volume is named once more after its heading.
    EXPECT_EQ(count, String(h.entry) == "《Fennoch》卷下" ? 2u : 1u);
  }
}

TEST_F(BookNavigation, EveryEntryJumpsToItsHeading) {
  const std::vector<Heading> rows = ProgramHeadings();
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].entry);
    Choose(static_cast<int>(i));
    EXPECT_EQ(Form1->Memo2->SelStart(), rows[i].position - 1);
    EXPECT_EQ(Form1->Memo2->SelLength(), TextLength(rows[i].entry));
    EXPECT_EQ(Form1->Memo2->SelText(), rows[i].entry);
    EXPECT_EQ(TopLineInView(Form1->Memo2), rows[i].lineNumber - 1) << "the heading line is the top line of the view";
    EXPECT_TRUE(HasFocus(Form1->Memo2));
  }
  SaveWindowPicture(Form1, String(VIEWER_PROGRAM) + "-book");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(BookNavigation, SameJumpTwiceGivesTheSameView) {
  const int last = Form1->ListBox1->Items()->Count() - 1;
  Choose(last);
  const int top = TopLineInView(Form1->Memo2);
  const int start = Form1->Memo2->SelStart();
  Choose(0);
  Choose(last);
  // This click falls on the entry already chosen and must leave view and selection as the first
  // jump did; the detour to entry 0 makes the click before it a real jump back.
  Choose(last);
  EXPECT_EQ(TopLineInView(Form1->Memo2), top);
  EXPECT_EQ(Form1->Memo2->SelStart(), start);
  EXPECT_EQ(Form1->Memo2->SelLength(), TextLength(Form1->ListBox1->Items()->Strings(last)));
}

TEST_F(BookNavigation, DeletedHeadingShowsNotFoundAndLeavesTheView) {
  const std::vector<Heading> rows = ProgramHeadings();
  // Entry 1 suits both books because its text occurs once in each. Fennoch's third volume is named
  // again further on, so a search for it would still succeed.
  const Heading& gone = rows[1];
  // The user edits the heading away in the memo.
  String text = Form1->Memo2->Text();
  // Both find and strlen count bytes, so they agree. The line break stays, which keeps the number
  // of lines unchanged.
  text.replace(text.find(gone.line), strlen(gone.line), "edited");
  Form1->Memo2->SetText(text);
  Choose(0);
  const int top = TopLineInView(Form1->Memo2);
  const int start = Form1->Memo2->SelStart(), length = Form1->Memo2->SelLength();
  // Cleared so that the single box expected below can come only from the failed jump.
  boxes.Clear();

  Choose(1);

  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "找不到");
  EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Message);
  EXPECT_TRUE(boxes.Boxes()[0].centredOnScreen);
  // Neither viewer sets an application title: the box carries the class library's default.
  EXPECT_EQ(boxes.Boxes()[0].caption, Application->Title());
  EXPECT_EQ(TopLineInView(Form1->Memo2), top);
  EXPECT_EQ(Form1->Memo2->SelStart(), start);
  EXPECT_EQ(Form1->Memo2->SelLength(), length);
}

TEST_F(BookNavigation, EntryTypedAboveItsHeadingIsFoundFirst) {
  const std::vector<Heading> rows = ProgramHeadings();
  const String entry = rows.back().entry;
  Form1->Memo2->Lines()->Insert(0, "见" + entry);
  Choose(static_cast<int>(rows.size()) - 1);
  // "见" is one character, though three bytes in UTF-8, so the typed entry starts at offset 1; the
  // heading itself stands thousands of characters further down.
  EXPECT_EQ(Form1->Memo2->SelStart(), 1);
  EXPECT_EQ(Form1->Memo2->SelText(), entry);
  EXPECT_TRUE(LineInView(Form1->Memo2, 0));
}

TEST_F(BookNavigation, ArrowKeysJumpAndMoveTheFocusToTheBook) {
  const std::vector<Heading> rows = ProgramHeadings();
  Choose(0);
  // Back to the list, then one entry down with the keyboard.
  Form1->ListBox1->SetFocus();
  // The first jump took the focus to the memo, so without the SetFocus above the list would not be
  // the control in use when the key arrives.
  PressKey(Form1->ListBox1, Qt::Key_Down);
  EXPECT_EQ(Form1->ListBox1->ItemIndex(), 1);
  EXPECT_EQ(Form1->Memo2->SelStart(), rows[1].position - 1);
  EXPECT_EQ(TopLineInView(Form1->Memo2), rows[1].lineNumber - 1);
  EXPECT_TRUE(HasFocus(Form1->Memo2));
}

TEST_F(BookNavigation, NoChosenEntryChangesNothing) {
  Form1->Memo2->SetSelStart(5);
  Form1->ListBox1->SetItemIndex(-1);
  // Called directly, since a click would choose an entry. With index -1 the handler must neither
  // move the caret nor show the not-found box.
  Form1->ListBox1Click(Form1->ListBox1);
  EXPECT_EQ(Form1->Memo2->SelStart(), 5);
  EXPECT_EQ(Form1->Memo2->SelLength(), 0);
  EXPECT_TRUE(boxes.Boxes().empty());
}
