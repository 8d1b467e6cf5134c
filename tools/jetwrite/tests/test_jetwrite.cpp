// The writer tool on JSON sources: its files read back the same through our layer, through
// Debian's mdb-export and through the independent npm reader mdb-reader; output is the same from
// run to run; cipher fields decipher back; faults in a source are reported and leave no file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ADODB.h"
#include "AnsiCodePage.h"
#include "JetWriter.h"
#include "TestFiles.h"
#include "Unit_DESCrypt.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Each object owns a fresh directory that goes with everything in it when the object does. A
// LayerReader on a file in it is declared after it, so the reader is destroyed first and the files
// are removed last.
class Folder {
 public:
  Folder() {
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string.
    std::string pattern = (fs::temp_directory_path() / "jetwrite-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~Folder() { fs::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

// A Jet file as the programs read it: a connection to `file` through our layer and one query.
struct LayerReader {
  explicit LayerReader(const std::string& file) {
    c.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file);
    q.SetConnection(&c);
  }
  // Closes the query, makes `statement` its text and opens it.
  TADOQuery& Open(const std::string& statement) {
    // The same query serves one statement after another, so a result from an earlier Open is gone
    // once this runs; finish with one table before opening the next.
    q.Close();
    q.SQL()->SetText(statement);
    q.Open();
    return q;
  }
  // Declared before q, which is given its address: members are destroyed in reverse order, so the
  // connection outlives the query.
  TADOConnection c{nullptr};
  TADOQuery q{nullptr};
};

// Makes one shell word of `arg`. Inside single quotes only the single quote itself is special, so
// it is written as close, escaped quote, reopen: a'b becomes 'a'\''b'.
std::string Quote(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs a command; returns its exit code and standard output.
std::pair<int, std::string> Shell(const std::string& command) {
  // Only standard output is captured; a caller that wants error messages too adds 2>&1 to its
  // command. The exit code is -1 when the pipe could not be opened or the command did not exit
  // normally, for instance when a signal ended it.
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return {-1, ""};
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // pclose gives a wait status, not the exit code, hence the macros below. It comes after the read
  // loop has met the end of the output, so the command is not cut off while still writing.
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Writes `source` and runs jetwrite on it; returns the exit code (stderr into `errors`).
int JetWrite(const Folder& dir, const json& source, const std::string& out, const std::string& keys = "",
             std::string* errors = nullptr) {
  // The stream is a temporary, closed at the end of this statement, so the source is complete on
  // disk before the tool starts. dump() writes an object's members sorted by name; the order of
  // tables, fields and rows is kept because those are arrays.
  std::ofstream(dir.File("source.json")) << source.dump();
  // `keys` goes in unquoted so that it can hold several arguments, or none; the paths are quoted.
  // The tool's error output is joined to its standard output to reach `text`.
  auto [rc, text] =
      Shell(std::string(JETWRITE_EXE) + " " + keys + " " + Quote(dir.File("source.json")) + " " + Quote(out) + " 2>&1");
  if (errors) *errors = text;
  return rc;
}

// `n` counts copies, not bytes: 255 copies of one Chinese character are 255 characters but 765
// bytes of UTF-8.
std::string Repeat(const std::string& s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

// A source with every kind of field and value: NULLs, empty texts, Chinese names and text, CR LF,
// quotes, memos inline, in one long-value row and chained over pages, more rows than a page holds.
json Sample() {
  json rows = json::array();
  // A braced list becomes a JSON object when each of its elements is a pair starting with a
  // string, and an array otherwise; the extra braces around field lists below follow from that.
  rows.push_back({{"编号", 1}, {"标题", "百会"}, {"内容", "first line\r\nsecond line"}, {"次序", -3}});
  // An empty text beside a null memo: the two must stay distinct in the file. 32767 is the largest
  // 16-bit value.
  rows.push_back({{"编号", 2}, {"标题", ""}, {"内容", nullptr}, {"次序", 32767}});
  // The lowest 32-bit value. This row leaves out the last field, which therefore has to read back
  // as NULL, just like an explicit null.
  rows.push_back({{"编号", -2147483648LL}, {"标题", "say \"hi\", ok"}, {"内容", ""}});
  // 255 characters fill the text field to its declared size exactly. The number is left out, so
  // NULL is tried in a long field as well.
  rows.push_back({{"标题", Repeat("长", 255)}, {"内容", Repeat("中文", 300)}});
  rows.push_back({{"编号", 5}, {"内容", Repeat("ab", 1500)}});
  // 27001 characters, which at two bytes each are 54002 bytes, more than thirteen pages of 4096
  // bytes, so this memo has to be chained.
  rows.push_back({{"编号", 6}, {"标题", "末"}, {"内容", Repeat("长文本", 9000) + "尾"}});
  for (int i = 7; i < 400; ++i) rows.push_back({{"编号", i}, {"标题", "第" + std::to_string(i) + "条"}, {"内容", "x"}});
  json cls = json::array();
  cls.push_back({{"Classid", 1}, {"ClassName", "内科"}, {"ClassIDPath", ",1,"}});
  cls.push_back({{"Classid", 2}, {"ClassName", "外科"}, {"ClassIDPath", ",2,"}});
  // The fault cases further down reach into this source by index, for example field 3 of table 0
  // for the integer and field 1 of table 1 for the text of size 50. Reordering tables or fields
  // changes what those cases spoil.
  return {{"tables",
           {{{"name", "data"},
             {"fields",
              {{{"name", "编号"}, {"type", "long"}},
               {{"name", "标题"}, {"type", "text"}, {"size", 255}},
               {{"name", "内容"}, {"type", "memo"}},
               {{"name", "次序"}, {"type", "integer"}}}},
             {"rows", rows}},
            {{"name", "Class"},
             {"fields",
              {{{"name", "Classid"}, {"type", "long"}},
               {{"name", "ClassName"}, {"type", "text"}, {"size", 50}},
               {{"name", "ClassIDPath"}, {"type", "text"}}}},
             {"rows", cls}}}}};
}

// A table changed after it was filled: rows written before fields were added (numbers, texts and
// a memo; in "tally" before its first variable field), fields deleted after the rows were written
// (a number and a text, whose values the rows still hold).
json ShortRows() {
  // Rows 1 and 2 precede the two fields with "addedAfter" 2, and rows 1 to 3 precede the memo with
  // 3. They must not give a value for a field they precede, or the tool refuses the source.
  json rows = json::array();
  rows.push_back({{"编号", 1}, {"旧号", 91}, {"标题", "早"}, {"旧注", "删"}});
  rows.push_back({{"编号", 2}, {"标题", ""}});
  rows.push_back({{"编号", 3}, {"旧号", 93}, {"标题", "中"}, {"次序", 7}, {"备注", ""}});
  // The first row that may hold the memo. It leaves out only the deleted number, so old and new
  // fields meet in one row.
  rows.push_back(
      {{"编号", 4}, {"标题", "晚"}, {"旧注", "x"}, {"次序", -1}, {"备注", "注"}, {"内容", Repeat("长", 800)}});
  rows.push_back({{"编号", 5}, {"内容", ""}});
  json tally = json::array();
  tally.push_back({{"id", 1}, {"n", 10}});
  tally.push_back({{"id", 2}, {"n", 20}, {"名", "二"}});
  // Along a table's fields "addedAfter" may not fall: here it runs 0, 0, 0, 0, 2, 2, 3, with 0 for
  // a field that has none. Deleted fields keep their place in the list because the rows still hold
  // their values.
  return {{"tables",
           {{{"name", "data"},
             {"fields",
              {{{"name", "编号"}, {"type", "long"}},
               {{"name", "旧号"}, {"type", "long"}, {"deleted", true}},
               {{"name", "标题"}, {"type", "text"}, {"size", 20}},
               {{"name", "旧注"}, {"type", "text"}, {"deleted", true}},
               {{"name", "次序"}, {"type", "integer"}, {"addedAfter", 2}},
               {{"name", "备注"}, {"type", "text"}, {"addedAfter", 2}},
               {{"name", "内容"}, {"type", "memo"}, {"addedAfter", 3}}}},
             {"rows", rows}},
            {{"name", "tally"},
             {"fields",
              {{{"name", "id"}, {"type", "long"}},
               {{"name", "n"}, {"type", "integer"}},
               {{"name", "名"}, {"type", "text"}, {"addedAfter", 1}}}},
             {"rows", tally}}}}};
}

// Every source the readers are checked on.
std::vector<json> Sources() { return {Sample(), ShortRows()}; }

// The fields a table lists (deleted ones left out).
std::vector<json> Listed(const json& table) {
  std::vector<json> out;
  for (const json& f : table["fields"])
    if (!f.value("deleted", false)) out.push_back(f);
  return out;
}

// The source's rows of one table as texts in the order of its listed fields; NULL as nullopt.
std::vector<std::vector<std::optional<std::string>>> Expected(const json& table) {
  // Works from the source alone, so that each reader is compared with what was asked for. The
  // first row of ShortRows gives "1", "早" and three NULLs: its deleted values 91 and "删" are
  // dropped, and the three added fields have no value.
  std::vector<std::vector<std::optional<std::string>>> out;
  for (const json& r : table["rows"]) {
    std::vector<std::optional<std::string>> row;
    for (const json& f : Listed(table)) {
      // A missing member and an explicit null both mean NULL. Numbers become decimal text, the
      // common form in which the readers' values are compared.
      auto it = r.find(f["name"].get<std::string>());
      if (it == r.end() || it->is_null())
        row.emplace_back();
      else
        row.emplace_back(it->is_string() ? it->get<std::string>() : std::to_string(it->get<long long>()));
    }
    out.push_back(row);
  }
  return out;
}

TEST(JetWrite, OutputIsTheSameFromRunToRun) {
  Folder dir;
  ASSERT_EQ(JetWrite(dir, Sample(), dir.File("a.mdb")), 0);
  ASSERT_EQ(JetWrite(dir, Sample(), dir.File("b.mdb")), 0);
  std::string a = ReadFile(dir.File("a.mdb"));
  EXPECT_EQ(a.size() % 4096, 0u);
  // Compared inside EXPECT_TRUE so that a difference does not print two whole binary files.
  EXPECT_TRUE(a == ReadFile(dir.File("b.mdb")));
  EXPECT_FALSE(fs::exists(dir.File("a.mdb.part")));
}

TEST(JetWrite, LayerReadsBackTheSourceFieldByField) {
  for (const json& source : Sources()) {
    // A folder for each source, so no file of the previous round can be read by mistake.
    Folder dir;
    ASSERT_EQ(JetWrite(dir, source, dir.File("s.mdb")), 0);
    LayerReader db(dir.File("s.mdb"));
    for (const json& table : source["tables"]) {
      SCOPED_TRACE(table["name"].get<std::string>());
      // The table name goes into the statement without quoting, so tables added to the sources
      // need names that are valid there as they stand.
      TADOQuery& q = db.Open("Select * from " + table["name"].get<std::string>());
      auto expected = Expected(table);
      const std::vector<json> fields = Listed(table);
      // These two counts are asserted, not just expected: the loops below index records and fields
      // by the source's sizes.
      ASSERT_EQ(q.RecordCount(), static_cast<int>(expected.size()));
      ASSERT_EQ(q.FieldCount(), static_cast<int>(fields.size()));
      for (size_t f = 0; f < fields.size(); ++f)
        EXPECT_EQ(q.Fields(static_cast<int>(f))->FieldName(), fields[f]["name"]);
      for (size_t r = 0; r < expected.size(); ++r, q.Next())
        for (size_t f = 0; f < expected[r].size(); ++f) {
          SCOPED_TRACE("row " + std::to_string(r) + " field " + std::to_string(f));
          // A NULL field also gives an empty string from AsString, so this check alone tells NULL
          // from an empty text.
          EXPECT_EQ(q.Fields(static_cast<int>(f))->IsNull(), !expected[r][f].has_value());
          EXPECT_EQ(q.Fields(static_cast<int>(f))->AsString(), expected[r][f].value_or(""));
        }
    }
  }
}

// mdb-export's CSV: fields separated by commas, texts in double quotes with quotes doubled.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  // Starts with one open row, to which the loop adds fields. Separators count only outside quotes,
  // so the sample's CR LF inside a memo stays within its field.
  std::vector<std::vector<std::string>> rows(1);
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      // A doubled quote stands for one quote and does not end the field: "say ""hi"", ok" is read
      // as say "hi", ok. The second quote is skipped by the ++i below.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
        field += text[++i];
      else if (c == '"')
        quoted = false;
      else
        field += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().push_back(field);
      field.clear();
    } else if (c == '\n') {
      rows.back().push_back(field);
      field.clear();
      rows.emplace_back();
    } else {
      field += c;
    }
  }
  // Every unquoted line break opens a new row, so a text that ends with one leaves an empty row
  // over: a,b and 1,2 on two lines give three rows, the last one empty. The text has to end with a
  // line break, or its last row would be lost here.
  rows.pop_back();  // after the last line break
  return rows;
}

TEST(JetWrite, MdbToolsReadTheSame) {
  for (const json& source : Sources()) {
    Folder dir;
    const std::string file = dir.File("m.mdb");
    ASSERT_EQ(JetWrite(dir, source, file), 0);
    EXPECT_EQ(Shell("mdb-ver " + Quote(file)).second, "JET4\n");
    std::string names;
    for (const json& table : source["tables"]) names += table["name"].get<std::string>() + "\n";
    // The exact comparison also checks the order of the tables and that no table beyond the
    // source's is listed.
    EXPECT_EQ(Shell("mdb-tables -1 " + Quote(file)).second, names);
    for (const json& table : source["tables"]) {
      const std::string name = table["name"];
      SCOPED_TRACE(name);
      // The marker is in quotes because the shell would otherwise take < and > as redirections. It
      // makes a NULL visible in the CSV, where it would look like an empty field.
      auto [rc, csv] = Shell("mdb-export -0 '<NULL>' " + Quote(file) + " " + Quote(name));
      ASSERT_EQ(rc, 0);
      auto rows = ParseCsv(csv);
      auto expected = Expected(table);
      const std::vector<json> fields = Listed(table);
      // One row more than the source has, for the header line with the field names; record r is
      // therefore row r + 1 below.
      ASSERT_EQ(rows.size(), expected.size() + 1);
      ASSERT_EQ(rows[0].size(), fields.size());
      for (size_t f = 0; f < fields.size(); ++f) EXPECT_EQ(rows[0][f], fields[f]["name"]);
      for (size_t r = 0; r < expected.size(); ++r)
        for (size_t f = 0; f < expected[r].size(); ++f) {  // libmdb gives empty text as NULL
          const std::string text = expected[r][f].value_or("");
          EXPECT_EQ(rows[r + 1].at(f), text.empty() ? "<NULL>" : text) << "row " << r << " field " << f;
        }
    }
  }
}

TEST(JetWrite, MdbReaderReadsTheSameWithNullApartFromEmpty) {
  // NOTFOUND is what a CMake search leaves in its variable when it fails. Without node or the
  // installed package the test is skipped, so a build machine without npm still passes.
  if (std::string(NODE_EXE).empty() || std::string(NODE_EXE).find("NOTFOUND") != std::string::npos ||
      !fs::exists(std::string(MDB_READER_DIR) + "/node_modules/mdb-reader"))
    GTEST_SKIP() << "npm is not available: mdb-reader could not be installed";
  for (const json& source : Sources()) {
    Folder dir;
    const std::string file = dir.File("r.mdb");
    ASSERT_EQ(JetWrite(dir, source, file), 0);
    auto [rc, out] =
        Shell(std::string(NODE_EXE) + " " + Quote(std::string(MDB_READER_DIR) + "/dump.mjs") + " " + Quote(file));
    ASSERT_EQ(rc, 0) << out;
    // The script's output is one JSON object keyed by table name; each table has its "columns" as
    // names and its "rows" as arrays in column order.
    json read = json::parse(out);
    ASSERT_EQ(read.size(), source["tables"].size());
    for (const json& table : source["tables"]) {
      const std::string name = table["name"];
      SCOPED_TRACE(name);
      const json& got = read.at(name);
      const std::vector<json> fields = Listed(table);
      ASSERT_EQ(got["columns"].size(), fields.size());
      for (size_t f = 0; f < fields.size(); ++f) EXPECT_EQ(got["columns"][f], fields[f]["name"]);
      auto expected = Expected(table);
      ASSERT_EQ(got["rows"].size(), expected.size());
      for (size_t r = 0; r < expected.size(); ++r)
        for (size_t f = 0; f < expected[r].size(); ++f) {
          const json& v = got["rows"][r][f];
          std::optional<std::string> text;
          // Brought to the same form as Expected gives, with NULL as no value. Comparing the
          // optionals then tells NULL from an empty text, which the mdb-export test cannot do.
          if (!v.is_null()) text = v.is_string() ? v.get<std::string>() : std::to_string(v.get<long long>());
          EXPECT_EQ(text, expected[r][f]) << "row " << r << " field " << f;
        }
    }
  }
}

TEST(JetWrite, LargeTablesUseMapPagesAndStillReadBack) {
  // More data pages than a simple page map covers (512): the tables' maps go through map pages.
  Folder dir;
  // Built directly as a TableDef and given to the writer in this process, without a JSON source or
  // the tool.
  jet::TableDef t{"big", {{"id", jet::FieldType::Long}, {"m", jet::FieldType::Memo}}, {}};
  for (int64_t i = 0; i < 3000; ++i)
    t.rows.push_back({jet::Value(i), jet::Value(Repeat("中", 490) + std::to_string(i))});
  const std::string file = dir.File("big.mdb");
  std::string bytes = jet::WriteDatabase({t});
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Guards the purpose of the test: a file of 600 pages or fewer might not leave the simple map's
  // 512 pages behind. With about 980 bytes of memo text in each row, some four rows fit a page, so
  // 3000 rows need about 750.
  ASSERT_GT(bytes.size(), 600u * 4096);
  EXPECT_EQ(Shell("mdb-count " + Quote(file) + " big").second, "3000\n");
  LayerReader db(file);
  TADOQuery& q = db.Open("Select count(*), sum(id), max(length(m)) from big");
  EXPECT_EQ(q.Fields(0)->AsString(), "3000");
  // The sum of 0 to 2999 is 2999 * 3000 / 2 = 4498500. The longest memo below has 490 characters
  // and the four digits of a number from 1000 up, 494 in all.
  EXPECT_EQ(q.Fields(1)->AsString(), "4498500");
  EXPECT_EQ(q.Fields(2)->AsString(), "494");
}

TEST(JetWrite, CipherFieldsDecipherToTheSourceText) {
  Folder dir;
  const std::vector<std::string> texts = {"【功用】补气固表\r\n利水消肿", "ascii only", "", "正好八个字节"};
  json rows = json::array();
  // The same text goes into a cipher field and a plain one, so that each row shows the cipher
  // touches only the field that names it.
  for (size_t i = 0; i < texts.size(); ++i) rows.push_back({{"编号", i}, {"内容2", texts[i]}, {"plain", texts[i]}});
  json source = {{"tables",
                  {{{"name", "data"},
                    {"fields",
                     {{{"name", "编号"}, {"type", "long"}},
                      {{"name", "内容2"}, {"type", "memo"}, {"cipher", "varnel"}},
                      {{"name", "plain"}, {"type", "memo"}}}},
                    {"rows", rows}}}}};
  const std::string file = dir.File("c.mdb");
  // A key for a cipher that the source does not use is accepted and has no effect on the file.
  ASSERT_EQ(JetWrite(dir, source, file, "--key varnel=739 --key other=5"), 0);
  LayerReader db(file);
  TADOQuery& q = db.Open("Select 内容2, plain from data");
  for (const std::string& text : texts) {
    std::string hex = q.Fields(0)->AsString();
    // DES works on blocks of 8 bytes, and each block is 16 hex digits.
    EXPECT_EQ(hex.size() % 16, 0u);
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
    // The tool converts the text to the ANSI code page before enciphering, so deciphering gives
    // those bytes and not the UTF-8 of the source.
    EXPECT_EQ(DESDecryptHex(hex, "739"), StringToAnsi(text));
    // Another key must not give the text back. An empty text could come out empty under any key,
    // so it is compared with "x" instead.
    EXPECT_NE(DESDecryptHex(hex, "740"), StringToAnsi(text.empty() ? "x" : text));
    EXPECT_EQ(q.Fields(1)->AsString(), text);  // fields without a cipher stay plain
    q.Next();
  }
}

TEST(JetWrite, StoredCipherValueStandsAsWrittenAndDeciphersToNothing) {
  Folder dir;
  // The first row's value is taken as it stands, and the second is enciphered as usual: both kinds
  // may be mixed in one field. ZZ is not hex, so the first value cannot be deciphered.
  json source = {{"tables",
                  {{{"name", "data"},
                    {"fields", {{{"name", "内容2"}, {"type", "memo"}, {"cipher", "varnel"}}}},
                    {"rows", {{{"内容2", {{"stored", "12ZZ34"}}}}, {{"内容2", "明文"}}}}}}}};
  const std::string file = dir.File("s.mdb");
  ASSERT_EQ(JetWrite(dir, source, file, "--key varnel=739"), 0);
  LayerReader db(file);
  TADOQuery& q = db.Open("Select 内容2 from data");
  EXPECT_EQ(q.Fields(0)->AsString(), "12ZZ34");
  EXPECT_EQ(DESDecryptHex(q.Fields(0)->AsString(), "739"), "");
  q.Next();
  EXPECT_EQ(DESDecryptHex(q.Fields(0)->AsString(), "739"), StringToAnsi("明文"));
}

TEST(JetWrite, FaultsInTheSourceAreReportedAndLeaveNoFile) {
  struct Case {
    const char* name;
    // Changes a fresh copy of Sample. `message` need only occur somewhere in the tool's output, so
    // the words around it may change freely.
    std::function<void(json&)> spoil;
    const char* message;
  };
  // The first case replaces the whole source with a JSON string: it still parses, and is refused
  // because the top level is not an object.
  const std::vector<Case> cases = {
      {"invalid JSON", [](json& s) { s = "not an object"; }, "an object is expected"},
      {"unknown type", [](json& s) { s["tables"][0]["fields"][0]["type"] = "double"; }, "unknown type \"double\""},
      {"text too long", [](json& s) { s["tables"][1]["rows"][0]["ClassName"] = Repeat("字", 51); },
       "exceed the field size 50"},
      {"number in a text", [](json& s) { s["tables"][1]["rows"][0]["ClassName"] = 5; }, "a text is expected"},
      {"text in a number", [](json& s) { s["tables"][0]["rows"][0]["编号"] = "1"; }, "a whole number is expected"},
      {"long out of range", [](json& s) { s["tables"][0]["rows"][0]["编号"] = 2147483648LL; }, "out of range"},
      {"integer out of range", [](json& s) { s["tables"][0]["rows"][0]["次序"] = 32768; }, "out of range"},
      {"unknown field in a row", [](json& s) { s["tables"][0]["rows"][0]["标 题"] = "x"; }, "no field \"标 题\""},
      {"unknown member", [](json& s) { s["tables"][0]["fields"][0]["sise"] = 3; }, "unknown member \"sise\""},
      {"cipher without key", [](json& s) { s["tables"][0]["fields"][2]["cipher"] = "nokey"; },
       "no --key given for cipher \"nokey\""},
      {"value before its field was added", [](json& s) { s["tables"][0]["fields"][3]["addedAfter"] = 1; },
       "row 1, field \"次序\": the row was written before the field was added"},
      {"field before one added earlier", [](json& s) { s["tables"][0]["fields"][2]["addedAfter"] = 500; },
       "a field comes after the fields added before it"},
      {"rows count not a number", [](json& s) { s["tables"][0]["fields"][1]["addedAfter"] = "2"; },
       "\"addedAfter\" is the number"},
      {"every field deleted",
       [](json& s) {
         for (json& f : s["tables"][1]["fields"]) f["deleted"] = true;
       },
       "every field is deleted"},
      {"duplicate table", [](json& s) { s["tables"][1]["name"] = "DATA"; }, "used twice"},
      {"duplicate field",
       [](json& s) {
         // Differs from "Classid" only in case, as "DATA" does from "data" above: names are
         // compared without regard to case. The rows are emptied because they still use the old
         // field name, which would be a fault of its own.
         s["tables"][1]["fields"][1]["name"] = "classid";
         s["tables"][1]["rows"] = json::array();
       },
       "used twice"},
  };
  Folder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json source = Sample();
    c.spoil(source);
    std::string errors;
    // Exit code 1 stands for a fault met while converting; a wrong command line gives 2, as
    // checked at the end.
    EXPECT_EQ(JetWrite(dir, source, dir.File("bad.mdb"), "", &errors), 1);
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(dir.File("bad.mdb")));
    // The tool builds the whole database in memory before it opens the .part file, so a faulty
    // source must leave neither that nor the target.
    EXPECT_FALSE(fs::exists(dir.File("bad.mdb.part")));
  }
  std::string errors;
  // The argument after --key has no equals sign, so the tool stops at its usage text before it
  // reads the source, which is a good one here.
  EXPECT_EQ(JetWrite(dir, Sample(), dir.File("x.mdb"), "--key broken", &errors), 2);
  EXPECT_NE(errors.find("usage"), std::string::npos);
}

}  // namespace
