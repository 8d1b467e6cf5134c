// The data grid over a real query on a small Jet file (test_dbgrid_records.json), driven
// offscreen as a person would: clicks, keys, the wheel, cell editing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include "ADODB.h"
#include "DBGrids.h"
#include "DfmReader.h"
#include "Forms.h"
#include "SysUtils.h"
#include "TestHooks.h"

#ifndef TCM_TEST_GRID_MDB
#error "TCM_TEST_GRID_MDB names the test database"
#endif

namespace {

// Both the fixture and the window-definition test open this file, so the rows and texts they
// expect have to agree with its contents.
const String kConnection = String("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + TCM_TEST_GRID_MDB;

// A data set whose rows are made in memory: for sizes no sample file holds.
class TMemoryDataSet : public TDataSet {
 public:
  using TDataSet::TDataSet;
  // Builds the complete result ahead of time and must run before Open, since Execute just hands
  // out what is stored here. Ids start at 1: SetRows(3) gives (1, "row 1") to (3, "row 3"), so a
  // row's id equals its record number.
  void SetRows(int count) {
    // Starting from an empty result lets a second call replace the earlier rows instead of adding
    // to them.
    result_ = {};
    result_.names = {"id", "name"};
    result_.types = {ftInteger, ftString};
    result_.rows.reserve(count);
    for (int i = 0; i < count; ++i) result_.rows.push_back({Variant(i + 1), Variant("row " + IntToStr(i + 1))});
  }

 protected:
  // Returned by value, so result_ stays filled and the data set can be closed and opened again
  // with the same rows.
  Result Execute() override { return result_; }

 private:
  Result result_;
};

// Shared by all tests and raised before use, so no two wheel events carry the same time stamp.
quint64 gWheelTime = 1000;

// Sends one vertical wheel notch of `delta` to `target` at its centre.
void Wheel(QWidget* target, int delta) {
  const QPointF at = QRectF(target->rect()).center();
  // The pixel delta stays empty and the turn goes into the vertical angle delta, as from a plain
  // mouse wheel. One notch is 120; a negative value turns the wheel towards the user.
  QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  event.setTimestamp(++gWheelTime);
  // sendEvent delivers before it returns, so a test can check the effect on its next line, and the
  // event may live on the stack.
  QApplication::sendEvent(target, &event);
}

// Wires connection, query, data source and grid together on a shown form, with the query still
// closed. The components are created with the form as owner, so the raw pointers are not deleted
// here; a test that deletes one itself also sets its pointer to null.
class DBGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 700, 500);
    grid = new TDBGrid(form.get());
    grid->SetParent(form.get());
    grid->SetBounds(8, 8, 600, 300);
    connection = new TADOConnection(form.get());
    // A login prompt would wait for a person and stall the unattended run.
    connection->SetLoginPrompt(false);
    connection->SetConnectionString(kConnection);
    query = new TADOQuery(form.get());
    query->SetConnection(connection);
    query->SetCursorType(ctStatic);
    source = new TDataSource(form.get());
    source->SetDataSet(query);
    grid->SetDataSource(source);
    // Default recorder of clicked column indexes; tests that need more from the handler replace
    // it.
    grid->OnCellClick = [this](TColumn* column) { clicked.push_back(column->Index()); };
    // Cell positions are read from the laid-out view, so the form has to be shown and its events
    // handled before a test clicks anything.
    form->Show();
    QApplication::processEvents();
  }

  // Closes first so the statement can be replaced; on a test's first call the query is already
  // closed. The events are run at the end so that the rebuilt columns are laid out before cell
  // positions are used.
  void Open(const String& statement) {
    query->Close();
    query->SQL()->Clear();
    query->SQL()->Add(statement);
    query->Open();
    QApplication::processEvents();
  }

  // The cast is unchecked: the tests rely on the grid's widget being a QTableView.
  QTableView* View() const { return static_cast<QTableView*>(grid->Widget()); }
  QAbstractItemModel* Model() const { return View()->model(); }
  // Gives viewport coordinates, which is why clicks go to the viewport and not to the view. The
  // cell must exist and be shown, otherwise its rectangle is empty and the point belongs to no
  // cell.
  QPoint CellCentre(int row, int column) const { return View()->visualRect(Model()->index(row, column)).center(); }
  void ClickCell(int row, int column) {
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(row, column));
  }
  // Counts from 0 while RecNo counts from 1, so record 3 is row 2. Without a current cell it is
  // -1.
  int CurrentRow() const { return View()->currentIndex().row(); }

  // The program's wheel procedure: one record per wheel message, forward for a negative delta.
  void InstallWheelProcedure() {
    // The old procedure has to be saved before the replacement is set; read afterwards, it would
    // be the lambda itself, which would then call itself without end.
    oldWndProc = grid->WindowProc;
    grid->WindowProc = [this](TMessage& message) {
      if (message.Msg == WM_MOUSEWHEEL) {
        ++wheelMessages;
        // The high word of WParam holds the signed turn. Its sign alone counts, so -240 moves one
        // record just as -120 does.
        if (HiWordSigned(message.WParam) < 0)
          query->MoveBy(1);
        else
          query->MoveBy(-1);
      } else {
        // Other messages still need the grid's own handling. Wheel messages are deliberately not
        // passed on, which keeps the view from scrolling as well.
        oldWndProc(message);
      }
    };
  }

  std::unique_ptr<TForm> form;
  TDBGrid* grid = nullptr;
  TADOConnection* connection = nullptr;
  TADOQuery* query = nullptr;
  TDataSource* source = nullptr;
  std::vector<int> clicked;
  TWndMethod oldWndProc;
  int wheelMessages = 0;
};

TEST_F(DBGridTest, EveryOpenBuildsOneColumnPerFieldTitledWithItsName) {
  Open("Select 编号,标题,内容 from data");
  ASSERT_EQ(grid->Columns()->Count(), 3);
  const char* names[] = {"编号", "标题", "内容"};
  for (int i = 0; i < 3; ++i) {
    TColumn* column = grid->Columns(i);
    EXPECT_EQ(column->Index(), i);
    EXPECT_EQ(column->FieldName(), names[i]);
    EXPECT_EQ(column->Title()->Caption(), names[i]);
    EXPECT_EQ(Model()->headerData(i, Qt::Horizontal).toString().toStdString(), names[i]);
    EXPECT_TRUE(column->Visible());
    EXPECT_EQ(column->Width(), kDefaultColumnWidth);
    EXPECT_EQ(View()->columnWidth(i), kDefaultColumnWidth);
  }
  EXPECT_EQ(Model()->rowCount(), 5);
  EXPECT_EQ(Model()->index(0, 1).data().toString(), QString("百会"));
  EXPECT_EQ(Model()->index(2, 2).data().toString(), QString());  // NULL shows empty

  // A layout holds until the next open, which rebuilds the columns from the new result.
  grid->Columns(0)->SetVisible(false);
  // Hiding the outer columns and widening the middle one leaves a layout that the next open must
  // discard both by position and by field name.
  grid->Columns(2)->SetVisible(false);
  grid->Columns(1)->SetWidth(300);
  EXPECT_TRUE(View()->isColumnHidden(0));
  EXPECT_TRUE(View()->isColumnHidden(2));
  EXPECT_EQ(View()->columnWidth(1), 300);

  Open("Select 标题,编号 from data");
  ASSERT_EQ(grid->Columns()->Count(), 2);
  EXPECT_EQ(grid->Columns(0)->FieldName(), "标题");
  // Position 0 was hidden and 标题 was 300 wide before this open. Shown again at the default width,
  // the column has inherited neither the state of its position nor that of its field.
  EXPECT_FALSE(View()->isColumnHidden(0));
  EXPECT_EQ(View()->columnWidth(0), kDefaultColumnWidth);

  query->Close();
  EXPECT_EQ(grid->Columns()->Count(), 0);
  EXPECT_EQ(Model()->rowCount(), 0);
  EXPECT_EQ(Model()->columnCount(), 0);
  // The two lookups differ on a bad index: Fields answers with null, while Columns raises.
  EXPECT_EQ(grid->Fields(0), nullptr);
  EXPECT_THROW(grid->Columns(0), Exception);
}

TEST_F(DBGridTest, ColumnTitlesStandAtTheLeftOfTheirColumns) {
  Open("Select 标题,编号 from data");
  grid->Columns(0)->SetWidth(300);
  QApplication::processEvents();
  QHeaderView* header = View()->horizontalHeader();
  const QImage picture = header->grab().toImage();
  int firstInk = -1;  // the leftmost column of pixels with dark text in the first title
  // Going through x in the outer loop makes the first dark pixel found the leftmost one. The break
  // leaves the inner loop, and the firstInk test then ends the outer one.
  for (int x = 0; x < header->sectionSize(0) && firstInk < 0; ++x)
    for (int y = 0; y < picture.height(); ++y)
      if (qGray(picture.pixel(x, y)) < 100) {
        firstInk = x;
        break;
      }
  // Needed beside the upper limit: with no ink found firstInk stays -1, which would pass the check
  // for less than 20.
  EXPECT_GE(firstInk, 0);
  EXPECT_LT(firstInk, 20) << "the title of a 300 pixel column starts at its left";
}

TEST_F(DBGridTest, ATableWithoutRowsStillHasItsColumns) {
  Open("Select * from empty");
  ASSERT_EQ(grid->Columns()->Count(), 2);
  EXPECT_EQ(grid->Columns(1)->FieldName(), "名称");
  EXPECT_EQ(Model()->rowCount(), 0);
  grid->Columns(0)->SetVisible(false);  // a layout on an empty result is harmless
  // There is no row 0, so the click meets no cell and must not reach the handler.
  ClickCell(0, 1);
  EXPECT_TRUE(clicked.empty());
}

TEST_F(DBGridTest, HiddenColumnsKeepTheirIndexAndFields) {
  Open("Select 编号,标题,内容 from data");
  grid->Columns(0)->SetVisible(false);
  grid->Columns(2)->SetVisible(false);
  grid->Columns(2)->SetWidth(100);  // a hidden column keeps its width for later
  EXPECT_EQ(grid->Columns(2)->Width(), 100);
  // From record 1 this goes to record 4, whose 编号 is also 4. The hidden columns 0 and 2 must still
  // deliver their values.
  query->MoveBy(3);
  EXPECT_EQ(grid->FieldCount(), 3);
  EXPECT_EQ(grid->Fields(0)->AsString(), "4");
  EXPECT_EQ(grid->Fields(2)->AsString(), "前顶之前");
  EXPECT_EQ(grid->Fields(3), nullptr);
  // The current cell stays on a shown column.
  EXPECT_EQ(View()->currentIndex().column(), 1);
  grid->Columns(2)->SetVisible(true);
  EXPECT_EQ(View()->columnWidth(2), 100);
}

TEST_F(DBGridTest, GridRowAndCurrentRecordFollowEachOther) {
  Open("Select 编号,标题 from data");
  EXPECT_EQ(query->RecNo(), 1);
  EXPECT_EQ(CurrentRow(), 0);

  query->MoveBy(2);
  EXPECT_EQ(CurrentRow(), 2);
  query->Last();
  EXPECT_EQ(CurrentRow(), 4);

  // The reverse direction: until here the data set moved the grid, now a click and then keys in
  // the grid move the data set. Row 1 is record 2.
  ClickCell(1, 1);
  EXPECT_EQ(query->RecNo(), 2);
  EXPECT_EQ(grid->Fields(1)->AsString(), "神庭");

  View()->setFocus();
  QTest::keyClick(View(), Qt::Key_Down);
  EXPECT_EQ(query->RecNo(), 3);
  QTest::keyClick(View(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(query->RecNo(), 5);

  // The indicator marks the current record.
  EXPECT_FALSE(Model()->headerData(4, Qt::Vertical, Qt::DecorationRole).isNull());
  EXPECT_TRUE(Model()->headerData(0, Qt::Vertical, Qt::DecorationRole).isNull());
}

TEST_F(DBGridTest, CellClickFiresOnADataCellOnlyAfterTheRowBecameCurrent) {
  Open("Select 编号,标题,内容 from data");
  std::vector<String> seen;
  // Reads the field during the click. If the handler ran before the row became current, seen would
  // hold the text of the previous record instead of 囟会.
  grid->OnCellClick = [&](TColumn* column) {
    clicked.push_back(column->Index());
    seen.push_back(grid->Fields(1)->AsString());
  };

  ClickCell(3, 2);
  ClickCell(3, 2);  // the current row again shows it again
  EXPECT_EQ(clicked, (std::vector<int>{2, 2}));
  EXPECT_EQ(seen, (std::vector<String>{"囟会", "囟会"}));

  // Emptied so that the check after the next group of actions sees their clicks alone.
  clicked.clear();
  QHeaderView* titles = View()->horizontalHeader();
  QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                    QPoint(titles->sectionPosition(1) + 5, titles->height() / 2));
  QHeaderView* indicator = View()->verticalHeader();
  QTest::mouseClick(indicator->viewport(), Qt::LeftButton, {},
                    QPoint(indicator->width() / 2, indicator->sectionPosition(0) + 3));
  // Below the last row.
  QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, QPoint(10, View()->viewport()->height() - 3));
  // Right button, keys and the wheel.
  QTest::mouseClick(View()->viewport(), Qt::RightButton, {}, CellCentre(1, 1));
  View()->setFocus();
  QTest::keyClick(View(), Qt::Key_Up);
  QTest::keyClick(View(), Qt::Key_PageDown);
  Wheel(View()->viewport(), -120);
  EXPECT_TRUE(clicked.empty());

  // Inside the open cell editor.
  ClickCell(1, 1);
  // The double click opens the editor on the cell that the single click has just made current.
  QTest::mouseDClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
  auto* editor = View()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // The clicks that opened the editor may have been recorded, so they are dropped before the one
  // inside it.
  clicked.clear();
  QTest::mouseClick(editor, Qt::LeftButton, {}, editor->rect().center());
  EXPECT_TRUE(clicked.empty());
}

TEST_F(DBGridTest, FailureInTheClickHandlerGoesToTheErrorBox) {
  Open("Select 编号,标题 from data");
  // The exception is thrown inside Qt's event delivery. It must be caught on the way and shown as
  // an error box, not escape through the click.
  grid->OnCellClick = [](TColumn*) { throw Exception("点击失败"); };
  TMessageBoxRecorder boxes;
  ClickCell(0, 1);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Error);
  EXPECT_EQ(boxes.Boxes()[0].text, "点击失败");
}

TEST_F(DBGridTest, EachWheelMessageReachesTheReplacedProcedureFromEveryPart) {
  Open("Select 编号,标题 from data");
  InstallWheelProcedure();
  const int scrolledBefore = View()->verticalScrollBar()->value();

  struct Case {
    const char* part;
    QWidget* widget;
    int delta;
    int recNoAfter;
  };
  // The cases build on each other and their order matters: starting at record 1, the records run
  // 2, 3, 4, 3, 2, 1 and 1 again. The last one shows that moving back from the first record stays
  // there.
  const Case cases[] = {
      {"cells", View()->viewport(), -120, 2},
      {"cells, a big turn moves one", View()->viewport(), -240, 3},
      {"titles", View()->horizontalHeader()->viewport(), -120, 4},
      {"indicator", View()->verticalHeader()->viewport(), 120, 3},
      {"vertical scroll bar", View()->verticalScrollBar(), 120, 2},
      {"horizontal scroll bar", View()->horizontalScrollBar(), 120, 1},
      {"at the first record", View()->viewport(), 120, 1},
  };
  int messages = 0;
  for (const Case& c : cases) {
    Wheel(c.widget, c.delta);
    // Counting along with the loop demands exactly one message per turn, whichever part of the
    // grid receives it.
    EXPECT_EQ(wheelMessages, ++messages) << c.part;
    EXPECT_EQ(query->RecNo(), c.recNoAfter) << c.part;
    EXPECT_EQ(CurrentRow(), c.recNoAfter - 1) << c.part;
  }
  query->Last();
  // Moving forward from the last record, 5, stays on it.
  Wheel(View()->viewport(), -120);
  EXPECT_EQ(query->RecNo(), 5);
  // The procedure consumed every message: the view's own scrolling never ran.
  EXPECT_EQ(View()->verticalScrollBar()->value(), scrolledBefore);
  EXPECT_TRUE(clicked.empty());
}

TEST_F(DBGridTest, WheelPassedToTheOldProcedureGetsTheDefaultHandling) {
  query->SetActive(false);
  auto* memory = new TMemoryDataSet(form.get());
  // 200 rows are far more than the 300 pixel high grid can show, so there is something to scroll.
  memory->SetRows(200);
  // Set before Open because the grid fills itself when the data set opens, not when it is
  // attached.
  source->SetDataSet(memory);
  memory->Open();
  QApplication::processEvents();
  TWndMethod old = grid->WindowProc;
  int seen = 0;
  grid->WindowProc = [&](TMessage& message) {
    if (message.Msg == WM_MOUSEWHEEL) ++seen;
    old(message);
  };
  ASSERT_GT(View()->verticalScrollBar()->maximum(), 0);
  Wheel(View()->viewport(), -120);
  EXPECT_EQ(seen, 1);
  EXPECT_GT(View()->verticalScrollBar()->value(), 0);
  EXPECT_EQ(memory->RecNo(), 1);  // Qt's own wheel scrolls; it does not move the record
}

TEST_F(DBGridTest, CellEditPostsToTheDataSetAtItsRecord) {
  Open("Select 编号,标题,内容 from data");
  ClickCell(1, 1);
  QTest::mouseDClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
  auto* editor = View()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QString("神庭"));
  // Row 1 is record 2, so the new text must arrive there and be read back alike through the query
  // and the grid's model.
  editor->setText("神庭穴");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the editor commits on the next turn of the loop
  EXPECT_EQ(query->RecNo(), 2);
  EXPECT_EQ(query->FieldByName("标题")->AsString(), "神庭穴");
  EXPECT_EQ(Model()->index(1, 1).data().toString(), QString("神庭穴"));

  // Committing an unchanged NULL cell leaves it NULL.
  ClickCell(2, 2);
  QTest::mouseDClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
  editor = View()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // Return without typing: the editor shows an empty text for NULL, and that must not be stored as
  // an empty string.
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the editor commits on the next turn of the loop
  EXPECT_TRUE(query->FieldByName("内容")->IsNull());
}

TEST_F(DBGridTest, PendingEditIsStoredBeforeTheWheelMovesOn) {
  Open("Select 编号,标题 from data");
  InstallWheelProcedure();
  ClickCell(0, 1);
  QTest::mouseDClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
  auto* editor = View()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // No Return follows, so the new text exists only in the open editor when the wheel moves the
  // record.
  editor->setText("改过");
  Wheel(View()->viewport(), -120);
  EXPECT_EQ(query->RecNo(), 2);
  EXPECT_EQ(CurrentRow(), 1);
  // Back to record 1, where the edit was made, to see that it was stored there and not in record
  // 2.
  query->First();
  EXPECT_EQ(query->FieldByName("标题")->AsString(), "改过");
}

TEST_F(DBGridTest, ReadOnlyGridTakesNoEditing) {
  Open("Select 编号,标题 from data");
  grid->SetReadOnly(true);
  QTest::mouseDClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
  View()->setFocus();
  // Typing is tried as well as the double click, since either could open an editor.
  QTest::keyClicks(View(), "x");
  EXPECT_EQ(View()->viewport()->findChild<QLineEdit*>(), nullptr);
  EXPECT_FALSE(Model()->flags(Model()->index(0, 1)) & Qt::ItemIsEditable);
  EXPECT_EQ(query->FieldByName("标题")->AsString(), "百会");
}

TEST_F(DBGridTest, AHundredThousandRowsShowAtOnce) {
  query->SetActive(false);
  auto* memory = new TMemoryDataSet(form.get());
  memory->SetRows(100000);
  source->SetDataSet(memory);
  QElapsedTimer timer;
  // Started after SetRows, so the two seconds cover opening, going to the last record and back,
  // but not making the rows.
  timer.start();
  memory->Open();
  QApplication::processEvents();
  memory->Last();
  QApplication::processEvents();
  memory->First();
  QApplication::processEvents();
  EXPECT_LT(timer.elapsed(), 2000);
  EXPECT_EQ(Model()->rowCount(), 100000);
  memory->SetRecNo(99999);
  EXPECT_EQ(CurrentRow(), 99998);
  EXPECT_EQ(grid->Fields(1)->AsString(), "row 99999");
}

TEST_F(DBGridTest, AnotherDataSetInTheSourceShowsFromItsNextOpen) {
  Open("Select 编号,标题 from data");
  auto* memory = new TMemoryDataSet(form.get());
  memory->SetRows(3);
  // Opened before it is attached, so the grid misses this open and stays empty until the data set
  // is closed and opened again below.
  memory->Open();
  source->SetDataSet(memory);
  // Allowed only after the source points to the other data set.
  delete query;  // the old data set may go; the grid no longer reads it
  query = nullptr;
  QApplication::processEvents();
  EXPECT_EQ(Model()->rowCount(), 0);
  EXPECT_EQ(grid->Fields(0), nullptr);
  memory->Close();
  memory->Open();
  EXPECT_EQ(Model()->rowCount(), 3);
  EXPECT_EQ(grid->Columns(1)->FieldName(), "name");
}

TEST_F(DBGridTest, DataSourceGoneLeavesAnEmptyGrid) {
  Open("Select 编号,标题 from data");
  delete source;
  source = nullptr;
  EXPECT_EQ(grid->DataSource(), nullptr);
  EXPECT_EQ(grid->Columns()->Count(), 0);
  EXPECT_EQ(Model()->rowCount(), 0);
}

// ---- The grid and the database components in a window definition ----

class TGridForm : public TForm {
 public:
  // The names given here must match the object names and the OnCellClick value in kGridDefinition.
  // The pointers stay null until ApplyBindings has run after reading.
  TGridForm() : TForm(nullptr) {
    Bind("DBGrid1", DBGrid1);
    Bind("ADOConnection1", ADOConnection1);
    Bind("ADOQuery1", ADOQuery1);
    Bind("DataSource1", DataSource1);
    RegisterHandler("DBGrid1CellClick", &TGridForm::DBGrid1CellClick);
  }
  void DBGrid1CellClick(TColumn* Column) { clicks.push_back(Column->Index()); }
  TDBGrid* DBGrid1 = nullptr;
  TADOConnection* ADOConnection1 = nullptr;
  TADOQuery* ADOQuery1 = nullptr;
  TDataSource* DataSource1 = nullptr;
  std::vector<int> clicks;
};

// The grid names DataSource1 before that object is declared, so the reader has to cope with
// references to later objects. The rejection test replaces pieces of this text, so a change here
// must be carried over to its cases.
const char* const kGridDefinition = R"(object Form1: TGridForm
  ClientWidth = 600
  ClientHeight = 400
  object DBGrid1: TDBGrid
    Left = 8
    Top = 8
    Width = 500
    Height = 300
    DataSource = DataSource1
    FixedColor = clScrollBar
    ReadOnly = True
    OnCellClick = DBGrid1CellClick
  end
  object ADOConnection1: TADOConnection
    LoginPrompt = False
    Provider = 'Microsoft.Jet.OLEDB.4.0'
  end
  object ADOQuery1: TADOQuery
    Connection = ADOConnection1
    CursorType = ctStatic
    SQL.Strings = (
      'Select * from data')
  end
  object DataSource1: TDataSource
    DataSet = ADOQuery1
  end
end
)";

TEST(DBGridDefinition, ReadsTheGridAndTheDatabaseComponents) {
  Application->Initialize();
  TGridForm form;
  ReadFormDefinition(&form, kGridDefinition, "grid.dfm");
  form.ApplyBindings();
  ASSERT_NE(form.DBGrid1, nullptr);
  EXPECT_EQ(form.DBGrid1->DataSource(), form.DataSource1);
  EXPECT_EQ(form.DataSource1->DataSet(), form.ADOQuery1);
  EXPECT_EQ(form.ADOQuery1->Connection(), form.ADOConnection1);
  EXPECT_EQ(form.ADOQuery1->CursorType(), ctStatic);
  // The list's text ends each line with a line break, even the last.
  EXPECT_EQ(form.ADOQuery1->SQL()->Text(), "Select * from data\r\n");
  EXPECT_FALSE(form.ADOConnection1->LoginPrompt());
  EXPECT_EQ(form.ADOConnection1->Provider(), "Microsoft.Jet.OLEDB.4.0");
  EXPECT_TRUE(form.DBGrid1->ReadOnly());
  EXPECT_EQ(form.DBGrid1->FixedColor(), clScrollBar);

  // The definition gives just the provider; the database file comes with this string, which has to
  // be set before opening.
  form.ADOConnection1->SetConnectionString(kConnection);
  form.ADOQuery1->Open();
  form.Show();
  QApplication::processEvents();
  auto* view = static_cast<QTableView*>(form.DBGrid1->Widget());
  EXPECT_EQ(view->model()->rowCount(), 5);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 1)).center());
  EXPECT_EQ(form.clicks, (std::vector<int>{1}));
  EXPECT_EQ(form.ADOQuery1->RecNo(), 2);
}

TEST(DBGridDefinition, RejectsUnknownValues) {
  Application->Initialize();
  const struct {
    const char* what;
    const char* from;
    const char* to;
  } cases[] = {
      {"cursor type", "CursorType = ctStatic", "CursorType = ctSomething"},
      {"grid property", "ReadOnly = True", "ReadOnlyish = True"},
      {"connection property", "LoginPrompt = False", "Password = 'x'"},
      {"reference", "DataSet = ADOQuery1", "DataSet = ADOQuery9"},
      {"reference of the wrong class", "DataSource = DataSource1", "DataSource = ADOQuery1"},
  };
  // Each case changes one piece of an otherwise valid definition, so the exception can be put down
  // to that piece. Its "from" text must occur in kGridDefinition exactly as written.
  for (const auto& c : cases) {
    String text = kGridDefinition;
    text.replace(text.find(c.from), strlen(c.from), c.to);
    // A new form per case keeps components left by a failed read out of the next one.
    TGridForm form;
    EXPECT_THROW(ReadFormDefinition(&form, text, "grid.dfm"), Exception) << c.what;
  }
}

}  // namespace
