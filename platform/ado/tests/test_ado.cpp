// The database components over real Jet files written by our writer: values read back whole,
// the programs' statements, parameters, the static cursor, editing and the grid's notifications.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "ADODB.h"
#include "JetFixture.h"
#include "JetReader.h"
#include "JetText.h"
#include "SqlLike.h"
#include "SysUtils.h"

namespace {

using jet::FieldType;

String ConnectionStringFor(const String& path) {
  return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";Persist Security Info=False";
}

// A connection and a query on it, as the programs' windows hold them.
struct Db {
  // Declared first because the two components below are built with its address. Db itself deletes
  // neither of them.
  TComponent owner{nullptr};
  TADOConnection* connection = new TADOConnection(&owner);
  TADOQuery* query = new TADOQuery(&owner);
  explicit Db(const String& path) {
    // Setting these properties connects nothing yet; the first Open does, which the connection
    // tests rely on.
    connection->SetConnectionString(ConnectionStringFor(path));
    connection->SetLoginPrompt(false);
    query->SetConnection(connection);
    query->SetCursorType(ctStatic);
  }
  // Close, replace the statement, bind P when given, open: the programs' steps.
  void Run(const String& sql, const std::optional<String>& p = std::nullopt) {
    query->Close();
    // Add appends a line, so without Clear the new statement would follow the old one.
    query->SQL()->Clear();
    query->SQL()->Add(sql);
    // Parameters are read from the statement, so P can be found only after Add, and its value has
    // to be there before Open. A statement without :P must come without p, since ParamByName
    // raises for an unknown name.
    if (p) query->Parameters()->ParamByName("P")->SetValue(*p);
    query->Open();
  }
  // Field `field` of every record, in order, "<NULL>" for NULL.
  std::vector<String> Column(int field) {
    // Starts from the first record and leaves the query at its end, so checks on the cursor's
    // place belong before this call. IsNull is asked first because AsString gives "" for NULL as
    // well as for empty text.
    std::vector<String> out;
    for (query->First(); !query->Eof(); query->Next())
      out.push_back(query->Fields(field)->IsNull() ? "<NULL>" : query->Fields(field)->AsString());
    return out;
  }
};

// n counts copies, not bytes: Repeat("中", 400) is 400 characters but 1,200 bytes of UTF-8.
std::string Repeat(const std::string& s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

TEST(AdoRead, ValuesComeBackWholeWithNullApartFromEmpty) {
  TempFolder dir;
  // Memos stored inline, in one long-value row, and chained over many pages; text at full size;
  // a character outside the BMP; CR LF kept.
  const std::vector<std::string> memos = {"first line\r\nsecond line",    Repeat("中", 400),    Repeat("ab", 1500),
                                          Repeat("长文本", 20000) + "尾", "𠀀 outside the BMP", ""};
  jet::TableDef t{"data",
                  {{"编号", FieldType::Long},
                   {"标题", FieldType::Text, 10},
                   {"内容", FieldType::Memo},
                   {"次序", FieldType::Integer}},
                  {}};
  // The six rows get the keys -2 to 3, so negative numbers and zero are covered, and the last
  // column starts at -32768, the lowest 16-bit value. Odd rows have a title of ten characters,
  // which fills the Text field of size 10; even rows have one.
  for (size_t i = 0; i < memos.size(); ++i)
    t.rows.push_back(
        {Num(static_cast<int64_t>(i) - 2), Txt(Repeat("题", i % 2 ? 10 : 1)), Txt(memos[i]), Num(-32768 + i)});
  // These two rows swap NULL and empty text between title and memo, so each column is seen with
  // both. The second row also holds the highest values of its two number fields.
  t.rows.push_back({kNull, Txt(""), kNull, kNull});
  t.rows.push_back({Num(2147483647), kNull, Txt(""), Num(32767)});
  Db db(dir.WriteDatabase("v.mdb", {t}));
  db.Run("Select * from data");

  // ASSERT rather than EXPECT, because the loops below index records and fields by these counts.
  ASSERT_EQ(db.query->RecordCount(), static_cast<int>(t.rows.size()));
  ASSERT_EQ(db.query->FieldCount(), 4);
  // The cursor and r advance together, so the stored row order is checked along with the values.
  for (size_t r = 0; r < t.rows.size(); ++r, db.query->Next()) {
    for (int f = 0; f < 4; ++f) {
      SCOPED_TRACE("row " + std::to_string(r) + " field " + std::to_string(f));
      const jet::Value& want = t.rows[r][f];
      TField* field = db.query->Fields(f);
      ASSERT_EQ(field->IsNull(), !want.has_value());
      if (!want) {
        // As text, NULL looks like an empty value. IsNull tells them apart, and so does the
        // Variant, which refuses to become a String.
        EXPECT_EQ(field->AsString(), "");
        EXPECT_THROW((void)String(field->Value()), EVariantError);
      } else if (auto* n = std::get_if<int64_t>(&*want)) {
        EXPECT_EQ(field->AsString(), std::to_string(*n));
        EXPECT_EQ(field->Value().ToInteger(), *n);
      } else {
        EXPECT_EQ(field->AsString(), std::get<std::string>(*want));
        EXPECT_EQ(String(field->Value()), std::get<std::string>(*want));
      }
    }
  }
  // The loop's last Next went past the last record, so the end must be reported now.
  EXPECT_TRUE(db.query->Eof());
}

TEST(AdoRead, TablesKeepTheirFieldAndRowOrderAndNumbersSortAsNumbers) {
  TempFolder dir;
  jet::TableDef article{
      "Article",
      {{"id", FieldType::Long}, {"标题", FieldType::Text}, {"内容", FieldType::Memo}, {"ClassName", FieldType::Text}},
      {}};
  // The keys are stored in an order that is neither sorted nor reversed. A plain select must give
  // it back as it is, while "order by id desc" must give 100, 10, 9, 2, 1; compared as text, the
  // same keys would come out as 9, 2, 100, 10, 1.
  for (int64_t id : {9, 10, 2, 100, 1})
    article.rows.push_back({Num(id), Txt("文章" + std::to_string(id)), Txt("正文"), Txt(",1,")});
  jet::TableDef cls{
      "Class", {{"Classid", FieldType::Long}, {"ClassName", FieldType::Text}, {"ClassIDPath", FieldType::Text}}, {}};
  // Key 3 is stored before key 1, so rows returned in key order would put 外科 first and fail the
  // last check.
  cls.rows = {{Num(3), Txt("内科"), Txt(",1,")}, {Num(1), Txt("外科"), Txt(",2,")}};
  Db db(dir.WriteDatabase("o.mdb", {article, cls}));

  db.Run("Select * from Article");
  std::vector<String> names;
  for (int i = 0; i < db.query->FieldCount(); ++i) names.push_back(db.query->Fields(i)->FieldName());
  EXPECT_EQ(names, (std::vector<String>{"id", "标题", "内容", "ClassName"}));
  EXPECT_EQ(db.Column(0), (std::vector<String>{"9", "10", "2", "100", "1"}));
  db.Run("Select id,标题,内容 from Article order by id desc");
  EXPECT_EQ(db.Column(0), (std::vector<String>{"100", "10", "9", "2", "1"}));
  db.Run("Select Classid,ClassName,ClassIDPath from Class");
  EXPECT_EQ(db.Column(1), (std::vector<String>{"内科", "外科"}));
}

// The programs' list, search and category statements, each on a small table of its own shape.
struct StatementCase {
  const char* name;
  jet::TableDef table;
  String sql;
  // Left empty for a statement that has no :P.
  std::optional<String> p;
  std::vector<String> keys;  // field 0 of the result, in order
};

// Builds a table without rows: the first name becomes a Long key, the second a Text field and
// later ones Memo fields, so {编号, 标题, 内容} gives Long, Text, Memo. One name alone gives just the
// key, but the list must not be empty, since fields[0] is read at once.
jet::TableDef TitledTable(const std::string& name, const std::vector<std::string>& fields) {
  jet::TableDef t{name, {{fields[0], FieldType::Long}}, {}};
  for (size_t i = 1; i < fields.size(); ++i)
    t.fields.push_back({fields[i], i == 1 ? FieldType::Text : FieldType::Memo});
  return t;
}

std::vector<StatementCase> StatementCases() {
  // Sarnith/Quenlow's table: 编号, 标题, 内容.
  jet::TableDef plain = TitledTable("data", {"编号", "标题", "内容"});
  // Key 10 stands between 2 and 3, an order that neither a numeric sort (1, 2, 3, 4, 10) nor a
  // text sort (1, 10, 2, 3, 4) gives, so stored order cannot be mistaken for a sorted one. 风湿 is
  // in the title of row 1 and in the text of row 2. Row 3 has a NULL text and row 4 an empty one,
  // which "%%" must tell apart.
  plain.rows = {{Num(1), Txt("风湿关节痛"), Txt("祛风")},
                {Num(2), Txt("跌打损伤"), Txt("活血化瘀，治风湿")},
                {Num(10), Txt("补气"), Txt("益气")},
                {Num(3), Txt("无内容"), kNull},
                {Num(4), Txt("O'Neil \"quoted\""), Txt("")}};
  jet::TableDef varnel = TitledTable("data", {"编号", "标题", "内容1", "内容2", "图片"});
  // 百会 is the title of row 1 but stands only in 内容1 of row 2, so the exact search finds one row
  // and the fuzzy one two. Row 3 has nothing but its key: the list shows it and no search finds
  // it.
  varnel.rows = {{Num(1), Txt("百会"), Txt("头顶"), Txt("A1B2"), Txt("1.jpg")},
                 {Num(2), Txt("风池"), Txt("百会之下"), Txt("C3D4"), kNull},
                 {Num(3), kNull, kNull, kNull, kNull}};
  jet::TableDef osmyra = TitledTable(
      "db", {"编号", "图像", "中药名", "中药分类", "拼音", "别名", "药部", "性味", "归经", "功能", "用法", "禁忌"});
  // 人参 is the name in row 1 and part of the alias in row 3. Row 2 has a NULL alias, which must not
  // keep its other columns from matching: "%a1%" finds it through "A1" in 功能, because ASCII
  // letters match in either case.
  osmyra.rows = {{Num(1), Txt("1"), Txt("人参"), Txt("补虚药"), Txt("renshen"), Txt("棒槌"), Txt("根"), Txt("甘"),
                  Txt("脾"), Txt("A0"), Txt("B0"), Txt("C0")},
                 {Num(2), Txt("2"), Txt("黄芪"), Txt("补虚药"), Txt("huangqi"), kNull, Txt("根"), Txt("甘"), Txt("肺"),
                  Txt("A1"), Txt("B1"), Txt("C1")},
                 {Num(3), Txt("3"), Txt("当归"), Txt("补血药"), Txt("danggui"), Txt("人参伴"), Txt("根"), Txt("辛"),
                  Txt("肝"), Txt("A2"), Txt("B2"), Txt("C2")}};
  jet::TableDef pelvane = TitledTable("data", {"编号", "药名", "药性"});
  // 平 is in the 药性 of row 1 and in the 药名 of row 3, whose 药性 is NULL. A NULL on one side of "or"
  // leaves the other side to decide.
  pelvane.rows = {
      {Num(1), Txt("甘草"), Txt("性平")}, {Num(2), Txt("附子"), Txt("性热，有毒")}, {Num(3), Txt("平贝"), kNull}};
  jet::TableDef trevask = TitledTable("data", {"编号", "方名", "出处", "分类", "组成", "方诀", "功用", "主治", "用法",
                                               "禁忌", "方解", "化裁", "附方", "附注", "文献"});
  for (int64_t i = 1; i <= 3; ++i) {
    std::vector<jet::Value> row = {Num(i), Txt("方" + std::to_string(i))};
    // Field 7 is 主治, one of the three columns the search names. Only row 3 has 头痛 there, and the
    // other fields hold the same filler, so the search must return that row alone.
    for (int f = 2; f < 15; ++f) row.push_back(Txt(f == 7 && i == 3 ? "主治头痛" : "字段"));
    trevask.rows.push_back(row);
  }
  jet::TableDef article{
      "Article",
      {{"编号", FieldType::Long}, {"标题", FieldType::Text}, {"内容", FieldType::Memo}, {"ClassName", FieldType::Text}},
      {}};
  // The commas around each number make "%,1,%" match whole numbers: ",1,3," and ",1," contain
  // ",1,", while ",2,13," does not, although it has a 1 in it. The row with NULL is not matched
  // either. Key 12 must come first in descending order; compared as text it would fall between 2
  // and 1.
  article.rows = {{Num(1), Txt("春季养生"), Txt("正文一"), Txt(",1,3,")},
                  {Num(2), Txt("夏季养生"), Txt("正文二"), Txt(",1,")},
                  {Num(12), Txt("秋季进补"), Txt("正文三"), Txt(",2,13,")},
                  {Num(3), Txt("无分类"), Txt("正文四"), kNull}};
  // Each case carries its own copy of its table, which the test writes to a file of its own. With
  // "%%", a row with a NULL text still matches through its title when both columns are searched,
  // but drops out when only the text is: keys 1, 2, 10, 4. The pattern with quotes and "or" is a
  // bound value and not part of the statement, so it finds nothing, while the pattern with O'Neil
  // finds the row that really contains those characters.
  return {
      {"full list", plain, "Select 编号,标题,内容 from data", {}, {"1", "2", "10", "3", "4"}},
      {"search title or text", plain, "Select * from data where 标题 like :P or 内容 like :P ", "%风湿%", {"1", "2"}},
      {"search blank pattern matches any text",
       plain,
       "Select * from data where 标题 like :P or 内容 like :P ",
       "%%",
       {"1", "2", "10", "3", "4"}},
      {"null text never matches", plain, "Select * from data where 内容 like :P ", "%%", {"1", "2", "10", "4"}},
      {"quotes are plain characters",
       plain,
       "Select * from data where 标题 like :P or 内容 like :P ",
       "%' or '1'='1%",
       {}},
      {"quoted title found", plain, "Select * from data where 标题 like :P or 内容 like :P ", "%O'Neil \"%", {"4"}},
      {"reload", plain, "Select * from data", {}, {"1", "2", "10", "3", "4"}},
      {"varnel list", varnel, "Select 编号,标题,内容1,内容2,图片 from data", {}, {"1", "2", "3"}},
      {"varnel exact", varnel, "Select * from data where 标题 like :P ", "%百会%", {"1"}},
      {"varnel fuzzy", varnel, "Select * from data where 标题 like :P or 内容1 like :P ", "%百会%", {"1", "2"}},
      {"osmyra search",
       osmyra,
       "Select 编号,图像,中药名,中药分类,拼音,别名,药部,性味,归经,功能,用法,禁忌 from db where 中药名 like :P  or 别名 "
       "like :P or 功能 like :P or 中药分类 like :P ",
       "%人参%",
       {"1", "3"}},
      {"osmyra cipher text compared as stored",
       osmyra,
       "Select 编号,图像,中药名,中药分类,拼音,别名,药部,性味,归经,功能,用法,禁忌 from db where 中药名 like :P  or 别名 "
       "like :P or 功能 like :P or 中药分类 like :P ",
       "%a1%",
       {"2"}},
      {"pelvane search", pelvane, "Select * from data where 药名 like :P or 药性 like :P ", "%平%", {"1", "3"}},
      {"trevask search",
       trevask,
       "Select * from data where 方名 like :P or 功用 like :P or 主治 like :P ",
       "%头痛%",
       {"3"}},
      {"trevask list",
       trevask,
       "Select 编号,方名,出处,分类,组成,方诀,功用,主治,用法,禁忌,方解,化裁,附方,附注,文献 from data",
       {},
       {"1", "2", "3"}},
      {"tolvery newest first",
       article,
       "Select 编号,标题,内容 from Article order by 编号 desc",
       {},
       {"12", "3", "2", "1"}},
      {"article title search", article, "Select * from Article where 标题 like :P ", "%养生%", {"1", "2"}},
      {"category filter", article, "Select * from Article where ClassName like :P", "%,1,%", {"1", "2"}},
      {"category miss", article, "Select * from Article where ClassName like :P", "%,9,%", {}},
  };
}

TEST(AdoStatements, ProgramsStatementsGiveTheirRowsInOrder) {
  TempFolder dir;
  int n = 0;
  for (const StatementCase& c : StatementCases()) {
    SCOPED_TRACE(c.name);
    // The number keeps the files of the cases apart in the one folder.
    Db db(dir.WriteDatabase("s" + std::to_string(n++) + ".mdb", {c.table}));
    db.Run(c.sql, c.p);
    EXPECT_EQ(db.query->RecordCount(), static_cast<int>(c.keys.size()));
    // Asked before Column, which moves the cursor to the end. Right after opening, Eof is true
    // only for a result without records.
    EXPECT_EQ(db.query->Eof(), c.keys.empty());
    EXPECT_EQ(db.Column(0), c.keys);
  }
}

TEST(AdoStatements, ParametersAreReadFromTheStatementAndBoundByName) {
  TempFolder dir;
  jet::TableDef t = TitledTable("data", {"编号", "标题", "内容"});
  t.rows = {{Num(1), Txt("a:b"), Txt("x")}, {Num(2), Txt("q"), Txt("y")}};
  Db db(dir.WriteDatabase("p.mdb", {t}));
  TParameters* params = db.query->Parameters();

  // "and" binds tighter than "or", so the key and the literal are tested together. Row 1 has
  // neither a title nor a text with y and comes in through Id = 1; its title differs from ':Q'.
  // Row 2 comes in through its text "y".
  db.query->SQL()->Add("Select * from data where 标题 like :P or 内容 like :p or 编号 = :Id and 标题 <> ':Q'");
  ASSERT_EQ(params->Count(), 2);  // P (twice, any case) and Id; none inside the literal
  EXPECT_EQ(params->Items(0)->Name(), "P");
  EXPECT_EQ(params->Items(1)->Name(), "Id");
  EXPECT_THROW(params->ParamByName("Q"), EDatabaseError);
  // One value serves :P and :p alike.
  params->ParamByName("P")->SetValue("%y%");
  params->ParamByName("Id")->SetValue(1);
  db.query->Open();
  EXPECT_EQ(db.Column(0), (std::vector<String>{"1", "2"}));

  // Changing the statement closes the query and keeps the values of names that stay.
  db.query->SQL()->SetText("Select * from data where 内容 like :P");
  EXPECT_FALSE(db.query->Active());
  // P still holds "%y%", which is in the text of row 2 alone.
  db.query->Open();
  EXPECT_EQ(db.Column(0), (std::vector<String>{"2"}));

  // A parameter without a value matches nothing (NULL).
  db.query->SQL()->SetText("Select * from data where 标题 = :New");
  db.query->Open();
  EXPECT_EQ(db.query->RecordCount(), 0);
}

TEST(AdoStatements, BadStatementFailsAndLeavesTheQueryClosed) {
  TempFolder dir;
  Db db(dir.WriteDatabase("b.mdb", {TitledTable("data", {"编号", "标题"})}));
  EXPECT_THROW(db.Run("Select 无此字段 from data"), EDatabaseError);
  EXPECT_FALSE(db.query->Active());
  EXPECT_THROW(db.Run("Select * from nosuchtable"), EDatabaseError);
  // The refused statements fail on their own: the connection stays open, and the next statement
  // runs on it.
  EXPECT_TRUE(db.connection->Connected());
  db.Run("Select * from data");
  // The table has no records, so the open query is at both ends at once, its record number is 0,
  // and a field reads as NULL instead of raising.
  EXPECT_TRUE(db.query->Eof());
  EXPECT_TRUE(db.query->Bof());
  EXPECT_EQ(db.query->RecNo(), 0);
  EXPECT_TRUE(db.query->Fields(0)->IsNull());
}

TEST(AdoCursor, MovesStopAtBothEndsAndClosedQueryRefuses) {
  TempFolder dir;
  jet::TableDef t = TitledTable("data", {"编号", "标题"});
  for (int64_t i = 1; i <= 5; ++i) t.rows.push_back({Num(i), Txt("t")});
  Db db(dir.WriteDatabase("c.mdb", {t}));

  // Moves and reads alike must refuse before the first Open. ADD_FAILURE is reached only when a
  // call returns without raising, and the message is compared word for word.
  for (auto op : std::vector<std::function<void(TADOQuery*)>>{
           [](TADOQuery* q) { q->Next(); }, [](TADOQuery* q) { q->Prior(); }, [](TADOQuery* q) { q->MoveBy(1); },
           [](TADOQuery* q) { q->First(); }, [](TADOQuery* q) { (void)q->Eof(); },
           [](TADOQuery* q) { (void)q->RecordCount(); }, [](TADOQuery* q) { (void)q->Fields(0); }}) {
    try {
      op(db.query);
      ADD_FAILURE() << "no error on a closed query";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.Message(), "Cannot perform this operation on a closed dataset");
    }
  }

  db.Run("Select * from data");
  TADOQuery* q = db.query;
  EXPECT_TRUE(q->Bof());
  EXPECT_FALSE(q->Eof());
  EXPECT_EQ(q->RecNo(), 1);
  // MoveBy returns how many records it really moved, with the sign of the direction. From record
  // 1, -1 gives 0 and 3 gives 3, ending on record 4; 100 then gives 1, because only record 5 is
  // left.
  EXPECT_EQ(q->MoveBy(-1), 0);  // before the first: Bof, no move
  EXPECT_TRUE(q->Bof());
  EXPECT_EQ(q->MoveBy(3), 3);
  EXPECT_EQ(q->RecNo(), 4);
  EXPECT_FALSE(q->Bof());
  EXPECT_EQ(q->MoveBy(100), 1);  // clamped at the last record, then at its end
  EXPECT_EQ(q->RecNo(), 5);
  EXPECT_TRUE(q->Eof());
  EXPECT_EQ(q->FieldByName("编号")->AsInteger(), 5);
  // Eof is a state of the cursor on record 5, not a place after it, so Prior leads straight to
  // record 4.
  q->Prior();
  EXPECT_FALSE(q->Eof());
  EXPECT_EQ(q->RecNo(), 4);
  // Cut short at the first record: from 4 to 1 is three steps back, and Bof is set as Eof was at
  // the other end.
  EXPECT_EQ(q->MoveBy(-100), -3);
  EXPECT_EQ(q->RecNo(), 1);
  EXPECT_TRUE(q->Bof());
  // Four single steps from record 1 land exactly on record 5 without setting Eof; it takes a
  // fifth, which cannot move. A loop that runs until Eof depends on this, or it would miss the
  // last record.
  q->Next();
  q->Next();
  q->Next();
  q->Next();
  EXPECT_EQ(q->RecNo(), 5);
  EXPECT_FALSE(q->Eof());  // on the last record, not past it
  q->Next();
  EXPECT_TRUE(q->Eof());
  // Record numbers count from 1, and the keys here are 1 to 5 in order, so record 2 has the key 2.
  q->SetRecNo(2);
  EXPECT_EQ(q->Fields(0)->AsString(), "2");
  // Last sets Eof at once, unlike arriving on the last record with Next.
  q->Last();
  EXPECT_TRUE(q->Eof());
  EXPECT_EQ(q->RecNo(), 5);
  EXPECT_THROW(q->FieldByName("nosuch"), EDatabaseError);
  // The table has two fields, so 2 is the first index out of range.
  EXPECT_THROW(q->Fields(2), EDatabaseError);
}

TEST(AdoConnection, OpensOnFirstUseFindsTheFileInAnyCaseAndClosesItsQueries) {
  TempFolder dir;
  jet::TableDef t = TitledTable("data", {"编号", "标题"});
  t.rows = {{Num(7), Txt("x")}};
  dir.WriteDatabase("data.mdb", {t});
  // Written "data.mdb", opened as "Data.mdb" through a Windows path.
  String windowsPath = dir.File("Data.mdb");
  for (char& c : windowsPath)
    if (c == '/') c = '\\';
  Db db(windowsPath);
  // The connection has its string, but no query has been opened yet.
  EXPECT_FALSE(db.connection->Connected());
  db.connection->Close();  // never opened: nothing happens
  db.Run("Select * from data");
  EXPECT_TRUE(db.connection->Connected());
  EXPECT_EQ(db.query->Fields(0)->AsString(), "7");
  // The string cannot be changed while the connection is open.
  EXPECT_THROW(db.connection->SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=x"), EDatabaseError);

  // Closing the connection closes the query with it, but both stay usable: the next Run connects
  // again by itself.
  db.connection->Close();
  EXPECT_FALSE(db.query->Active());
  EXPECT_FALSE(db.connection->Connected());
  db.Run("Select * from data");  // opens again
  EXPECT_EQ(db.query->RecordCount(), 1);
}

TEST(AdoConnection, ConnectionStringIsParsedIntoKeysAndTheProviderChecked) {
  TComponent owner(nullptr);
  auto* c = new TADOConnection(&owner);
  // The spaces around the key and the value are dropped, and so are the quotes. Inside the quotes
  // the semicolon belongs to the path and does not end the value.
  c->SetConnectionString(
      "Provider=Microsoft.Jet.OLEDB.4.0; Data Source = \"C:\\a;b.mdb\" ;Persist Security Info=False");
  // Keys are found in any case: "data source" finds "Data Source".
  EXPECT_EQ(c->ConnectionStringValue("data source"), "C:\\a;b.mdb");
  EXPECT_EQ(c->ConnectionStringValue("Persist Security Info"), "False");
  // A key that is not in the string gives empty text, not an error.
  EXPECT_EQ(c->ConnectionStringValue("User ID"), "");
  EXPECT_EQ(c->Provider(), "Microsoft.Jet.OLEDB.4.0");

  // A string with another provider is accepted when it is set and refused when a query opens, and
  // the connection stays closed.
  c->SetConnectionString("Provider=SQLOLEDB;Data Source=/tmp/x.mdb");
  auto* q = new TADOQuery(&owner);
  q->SetConnection(c);
  q->SQL()->Add("Select 1");
  EXPECT_THROW(q->Open(), EDatabaseError);
  EXPECT_FALSE(c->Connected());
  // A query without a connection cannot open either.
  q->SetConnection(nullptr);
  EXPECT_THROW(q->Open(), EDatabaseError);
}

// Records what a grid would be told.
struct RecordingLink : TDataLink {
  // One list for the different notices, so a single comparison checks what was told and in which
  // order.
  std::vector<String> events;
  void DataSetOpened(TDataSet*) override { events.push_back("opened"); }
  void DataSetClosed(TDataSet*) override { events.push_back("closed"); }
  // RecNo is read during the call, so the cursor must already stand on the new record when the
  // link is told.
  void RecordMoved(TDataSet* d) override { events.push_back("moved " + IntToStr(d->RecNo())); }
  // Here the record counts from 0, unlike RecNo: "changed 1,1" is field 1 of the record that
  // "moved 2" went to.
  void FieldChanged(TDataSet*, int record, int field) override {
    events.push_back("changed " + IntToStr(record) + "," + IntToStr(field));
  }
  void DataSourceDestroyed(TDataSource*) override { events.push_back("source gone"); }
};

TEST(AdoDataSource, GridIsToldOfOpenCloseMovesAndPostedEdits) {
  TempFolder dir;
  jet::TableDef t = TitledTable("data", {"编号", "标题"});
  t.rows = {{Num(1), Txt("a")}, {Num(2), Txt("b")}};
  Db db(dir.WriteDatabase("e.mdb", {t}));
  RecordingLink link;
  auto* source = new TDataSource(&db.owner);
  source->SetDataSet(db.query);
  source->AddDataLink(&link);
  int changes = 0;
  // Counted next to the link's events, to check that the source's own handler is told as well.
  source->OnDataChange = [&](TObject*) { ++changes; };

  db.Run("Select * from data");
  db.query->Next();
  db.query->Next();  // at the end already: no move
  // A field takes a value only between Edit and Post or Cancel.
  EXPECT_THROW(db.query->Fields(1)->SetAsString("x"), EDatabaseError);
  db.query->Edit();
  db.query->Fields(1)->SetAsString("改");
  EXPECT_EQ(db.query->Fields(1)->AsString(), "改");
  // RecordValue counts records from 0 and gives the query's stored row, while the field shows the
  // value being edited. The two agree again after Post.
  EXPECT_EQ(db.query->RecordValue(1, 1).ToString(), "b");  // not yet posted
  db.query->Post();
  EXPECT_EQ(db.query->RecordValue(1, 1).ToString(), "改");
  db.query->Edit();
  db.query->Fields(1)->Clear();
  // Cancel drops the cleared value, so the field shows the last posted one.
  db.query->Cancel();
  EXPECT_EQ(db.query->Fields(1)->AsString(), "改");
  db.query->Edit();
  db.query->Fields(0)->SetValue(20);
  db.query->Prior();  // a move posts the pending edit
  EXPECT_EQ(db.query->RecordValue(1, 0).ToString(), "20");
  db.query->Close();
  // The Next at the end, the refused change and the cancelled edit leave no event. Prior leaves
  // two, "changed 1,0" before "moved 1", because the pending edit is posted while the cursor is
  // still on its record.
  EXPECT_EQ(link.events, (std::vector<String>{"opened", "moved 2", "changed 1,1", "changed 1,0", "moved 1", "closed"}));
  EXPECT_EQ(changes, 6);

  // The edits are in the loaded database, which the next statement reads; the file is not written,
  // so a new connection reads it as it was.
  db.Run("Select * from data");
  // The edited record is still the second one, now with the key 20.
  db.query->Last();
  EXPECT_EQ(db.query->Fields(0)->AsString(), "20");
  EXPECT_EQ(db.query->Fields(1)->AsString(), "改");
  db.connection->Close();
  db.Run("Select * from data");
  db.query->Last();
  EXPECT_EQ(db.query->Fields(0)->AsString(), "2");
  EXPECT_EQ(db.query->Fields(1)->AsString(), "b");

  // The link still exists here, so it can record that its source has gone.
  delete source;
  EXPECT_EQ(link.events.back(), "source gone");
  db.query->First();  // no source left to tell: nothing breaks
}

// A posted edit reaches the loaded table when the statement's rows are rows of that one table;
// any other result keeps it in the query's rows. Each case edits field `field` of the first row
// to "新" and tells which table rows (by 编号) then hold it.
TEST(AdoEdits, PostedEditsReachTheTableRowTheResultRowCameFrom) {
  struct Case {
    const char* statement;
    int field;
    std::vector<String> edited;  // 编号 of the rows of data that hold the edit afterwards
  };
  // The edited row is the first of the result, not of the table: "order by 1 desc" and "order by
  // 内容" start with key 3, and "编号 > 1" with key 2. The words "group by" and "distinct" inside SQL
  // comments must not count as the real clauses. From the expression on, no table row may change:
  // computed, merged, joined or united rows do not stand for one row of data, and a sub-select
  // keeps the edit out even when it is only in the where clause.
  const std::vector<Case> cases = {
      {"Select * from data", 1, {"1"}},
      {"Select 编号,标题,内容 from data", 1, {"1"}},
      {"select 标题, 编号 from data where 标题 like :P", 0, {"2"}},
      {"Select 编号 as n, [标题] from data d order by 1 desc", 1, {"3"}},  // the ordinal still sorts by 编号
      {"Select * from data -- group by\n where 编号 > 1 /* distinct */", 1, {"2"}},
      {"Select 标题 from data order by 内容", 0, {"3"}},
      {"Select 标题 || '' from data", 0, {}},
      {"Select distinct 标题 from data", 0, {}},
      {"Select 标题 from data group by 标题", 0, {}},
      {"Select max(标题), 编号 from data", 0, {}},
      {"Select data.标题 from data, other", 0, {}},
      {"Select a.标题 from data a, data b where a.编号 = b.编号", 0, {}},
      {"Select 标题 from data union all select 名 from other", 0, {}},
      {"Select 标题 from (select * from data)", 0, {}},
      {"Select 标题 from data where 编号 in (select 编号 from other)", 0, {}},
  };
  TempFolder dir;
  jet::TableDef data = TitledTable("data", {"编号", "标题", "内容"});
  // 内容 runs c, b, a against the keys 1, 2, 3, so sorting by it reverses the rows, and an edit
  // stored by position in the result would land on the wrong key. The title 乙% also matches itself
  // as a pattern, and no other title here does.
  data.rows = {{Num(1), Txt("甲"), Txt("c")}, {Num(2), Txt("乙%"), Txt("b")}, {Num(3), Txt("丙"), Txt("a")}};
  jet::TableDef other{"other", {{"编号", FieldType::Long}, {"名", FieldType::Text}}, {{Num(2), Txt("丁")}}};
  Db db(dir.WriteDatabase("edits.mdb", {data, other}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    db.connection->Close();  // a fresh copy of the file for each case
    // Run looks P up by name, which raises for a statement without it, so a value is passed only
    // where :P occurs.
    const bool bound = String(c.statement).find(":P") != String::npos;
    db.Run(c.statement, bound ? std::optional<String>("乙%") : std::nullopt);
    db.query->First();
    db.query->Edit();
    db.query->Fields(c.field)->SetAsString("新");
    db.query->Post();
    EXPECT_EQ(db.query->Fields(c.field)->AsString(), "新");  // the query's own rows hold it in any case
    // Reads the table itself, not the rows held by the query that was edited. It runs on the same
    // connection, before the next case closes it and the edited copy is lost.
    db.Run("Select 编号 from data where 标题 = '新' order by 编号");
    EXPECT_EQ(db.Column(0), c.edited);
  }
}

// The stored values: a number field takes a number typed as text as a number, a cleared field
// is NULL, a table whose column is called rowid still finds its rows; the file stays unwritten.
TEST(AdoEdits, StoredValuesKeepTheirKindAndTheFileStaysAsItWas) {
  TempFolder dir;
  // A column called rowid hides SQLite's own name for the number of a row, so an edit that looked
  // for its row under that name would compare with the texts x and y.
  jet::TableDef t{"data", {{"编号", FieldType::Long}, {"rowid", FieldType::Text}, {"标题", FieldType::Text}}, {}};
  t.rows = {{Num(1), Txt("x"), Txt("a")}, {Num(2), Txt("y"), Txt("b")}};
  const String path = dir.WriteDatabase("kinds.mdb", {t});
  // Built a second time from the same definition, so the comparison at the end relies on the
  // writer giving the same bytes for the same tables.
  const std::string before = jet::WriteDatabase({t});
  Db db(path);
  db.Run("Select * from data");
  db.query->Last();
  db.query->Edit();
  // The text "12" goes into a number field. typeof below must say integer, and sorting must put 12
  // after 1.
  db.query->Fields(0)->SetAsString("12");
  db.query->Fields(2)->Clear();
  db.query->Post();
  db.Run("Select 编号, typeof(编号), 标题 is null, rowid from data order by 编号");
  EXPECT_EQ(db.Column(0), (std::vector<String>{"1", "12"}));
  EXPECT_EQ(db.Column(1), (std::vector<String>{"integer", "integer"}));
  EXPECT_EQ(db.Column(2), (std::vector<String>{"0", "1"}));
  // The column's own texts are unchanged by the edit of the other two fields.
  EXPECT_EQ(db.Column(3), (std::vector<String>{"x", "y"}));
  db.connection->Close();
  std::ifstream file(path, std::ios::binary);
  // EXPECT_EQ would print the bytes of both files on a mismatch.
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(file), {}) == before);
}

TEST(AdoDataSource, ComponentsMayBeDestroyedInAnyOrder) {
  TempFolder dir;
  String path = dir.WriteDatabase("d.mdb", {TitledTable("data", {"编号"})});
  {
    // None has an owner, so each one's life is in its own pointer and the test picks the order:
    // connection, query, then the source at the end of the block.
    auto c = std::make_unique<TADOConnection>(nullptr);
    auto q = std::make_unique<TADOQuery>(nullptr);
    auto s = std::make_unique<TDataSource>(nullptr);
    c->SetConnectionString(ConnectionStringFor(path));
    q->SetConnection(c.get());
    s->SetDataSet(q.get());
    q->SQL()->Add("Select * from data");
    q->Open();
    c.reset();  // closes the query, which forgets its connection
    EXPECT_FALSE(q->Active());
    EXPECT_EQ(q->Connection(), nullptr);
    q.reset();
    // The source outlives its query and must hold no pointer to it.
    EXPECT_EQ(s->DataSet(), nullptr);
  }
}

TEST(AdoVariant, NullRefusesTextButNumbersAndTextsConvert) {
  // A Variant without a value refuses conversion just as an explicit Null does; neither turns into
  // "" or 0.
  EXPECT_THROW((void)Variant().ToString(), EVariantError);
  EXPECT_THROW((void)Variant::Null().ToInteger(), EVariantError);
  EXPECT_EQ(Variant(42).ToString(), "42");
  EXPECT_EQ(Variant(-7LL).ToString(), "-7");
  EXPECT_EQ(Variant(2.5).ToString(), "2.5");
  EXPECT_EQ(Variant("12").ToInteger(), 12);
  // The whole text must be a number: "12a" raises instead of giving 12.
  EXPECT_THROW((void)Variant("12a").ToInteger(), EVariantError);
  String s = Variant("文本");
  EXPECT_EQ(s, "文本");
}

}  // namespace

namespace {

TEST(AdoLike, FollowsSqliteRulesWithTheFastFormAlike) {
  struct Case {
    const char* pattern;
    const char* text;
    bool match;
  };
  // Patterns such as "%风湿%" take the substring search, while an inner wildcard, as in "%a_c%",
  // sends the text through the matching loop. The full-width Ａ is not an ASCII letter, so it
  // differs from ａ. '_' takes 中 as one character although it has three bytes. "a%b%c" on "abcbc"
  // first matches the early c with text left over, and must stretch the second '%' to reach the
  // last one.
  const Case cases[] = {
      {"%风湿%", "治风湿痛", true},
      {"%风湿%", "风", false},
      {"%%", "", true},
      {"%%", "x", true},
      {"%", "", true},
      {"%abc%", "xxABCxx", true},
      {"%ABC%", "xxabcxx", true},
      {"%Ａ%", "ａ", false},
      {"%a_c%", "xxabcxx", true},
      {"a_c", "a中c", true},
      {"a_c", "a中中c", false},
      {"a__c", "a中中c", true},
      {"_", "中", true},
      {"_", "", false},
      {"a%b%c", "a11b22c", true},
      {"a%b%c", "a11b22", false},
      {"a%b%c", "abcbc", true},
      {"%b", "abab", true},
      {"b%", "abab", false},
      {"百会", "百会", true},
      {"百会", "百会穴", false},
      {"%' or '1'='1%", "x' or '1'='1y", true},
      {"%[%", "a[b", true},
      {"%关键词%", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ado::LikeMatch(c.pattern, c.text), c.match) << c.pattern << " / " << c.text;
}

// Against SQLite's own LIKE on many short patterns and texts over a small alphabet.
TEST(AdoLike, AgreesWithSqliteOwnLike) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  // InstallLike is not called on this database, so LIKE is SQLite's own. The pattern is parameter
  // 1, in the same order as the arguments of LikeMatch.
  ASSERT_EQ(sqlite3_prepare_v2(db, "select ?2 like ?1", -1, &stmt, nullptr), SQLITE_OK);
  // The wildcards stand last, so that a draw from the first four entries gives plain text and a
  // draw from the six gives a pattern.
  const std::vector<std::string> alphabet = {"a", "A", "b", "中", "%", "_"};
  // A fixed start makes each run try the same pairs, so a mismatch can be repeated.
  unsigned seed = 7;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  auto word = [&](bool wild) {
    std::string w;
    // Lengths run from 0 to 5, so empty patterns and empty texts are compared too.
    for (unsigned n = next() % 6; n > 0; --n) w += alphabet[next() % (wild ? 6 : 4)];
    return w;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string p = word(true), t = word(false);
    sqlite3_bind_text(stmt, 1, p.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, t.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    ASSERT_EQ(ado::LikeMatch(p, t), sqlite3_column_int(stmt, 0) != 0) << p << " / " << t;
    // A statement that has returned a row takes new bindings only after a reset.
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

}  // namespace

namespace {

TEST(AdoText, StoredTextDecodesInBothForms) {
  struct Case {
    std::vector<uint8_t> bytes;
    std::string text;
  };
  // Without the FF FE mark, characters are two bytes, low byte first: 2D 4E is U+4E2D, 中. With it,
  // E9 alone is U+00E9, which takes two bytes in UTF-8. D840 followed by x has lost its partner,
  // so U+FFFD comes out and the x is kept; DC00 with nothing before it becomes U+FFFD as well.
  const Case cases[] = {
      {{}, ""},
      {{'a', 0, 'b', 0}, "ab"},
      {{0x2D, 0x4E, 0x87, 0x65}, "中文"},
      {{0xFF, 0xFE, 'a', 'b', 'c'}, "abc"},
      {{0xFF, 0xFE, 'a', 0, 0x2D, 0x4E, 0, 'b'}, "a中b"},  // switched to two bytes and back
      {{0xFF, 0xFE, 0xE9}, "é"},
      {{0x40, 0xD8, 0x00, 0xDC}, "𠀀"},  // a surrogate pair
      {{0x40, 0xD8, 'x', 0}, "\xEF\xBF\xBDx"},
      {{0x00, 0xDC}, "\xEF\xBF\xBD"},
      {{'a', 0, 'b'}, "a"},  // an odd last byte is dropped
  };
  // The first case has no bytes, and its pointer may be null; with a size below 2, DecodeText
  // reads nothing through it.
  for (const Case& c : cases) EXPECT_EQ(jet::DecodeText(c.bytes.data(), c.bytes.size()), c.text);
}

}  // namespace
