// The sample content as the programs meet it: each built database opened through the database
// layer, its enciphered fields read with the build's key texts, and the pictures at the sizes
// the windows give them. These checks keep the content exercising every path of the programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ADODB.h"
#include "AnsiCodePage.h"
#include "BuildSettings.h"
#include "Forms.h"
#include "Graphics.h"
#include "SysUtils.h"
#include "Unit_DESCrypt.h"

namespace {

// Checks the built content under one output folder: table layouts, enciphered fields, search
// results, long texts and picture files. Most tests open a Database for one program; its Run puts
// each new statement on the same query object, while Column copies a whole field out so that the
// query is free again. Decipher turns stored hex into readable text for the key and length checks.
// Many checks demand awkward rows, such as nulls, empty texts, pictures that are not there and an
// overlong title, so tidying the sample data can fail a test with no program changed.
const std::string kOut = TCM_ASSETS_OUT;

// The folder and the file share the program's name: "varnel" gives kOut + "/varnel/varnel.mdb".
String DatabaseOf(const String& program) { return kOut + "/" + program + "/" + program + ".mdb"; }

// One open database and a query on it.
class Database {
 public:
  explicit Database(const String& program)
      : connection_(std::make_unique<TADOConnection>(nullptr)), query_(std::make_unique<TADOQuery>(nullptr)) {
    // Set before anything is opened, so that no login dialog can hold up an unattended run.
    connection_->SetLoginPrompt(false);
    connection_->SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + DatabaseOf(program) +
                                     ";Persist Security Info=False");
    query_->SetConnection(connection_.get());
  }
  // Runs `sql`, with every ":P" bound to `pattern`, and returns the open query.
  TADOQuery* Run(const String& sql, const String& pattern = "") {
    // The query is shared, so a second Run ends the result of the first, and a pointer returned
    // earlier now shows the new rows. A caller that needs two results must copy what it wants from
    // the first before running the next.
    query_->Close();
    query_->SQL()->Clear();
    query_->SQL()->Add(sql);
    // Most list statements have no :P, so the parameter is looked for before it is set.
    if (query_->Parameters()->FindParam("P")) query_->Parameters()->ParamByName("P")->SetValue(pattern);
    query_->Open();
    return query_.get();
  }
  // The values of `field` over the rows of `sql`; NULL as nullopt.
  std::vector<std::optional<String>> Column(const String& sql, const String& field) {
    TADOQuery* q = Run(sql);
    std::vector<std::optional<String>> values;
    for (q->First(); !q->Eof(); q->Next()) {
      TField* f = q->FieldByName(field);
      // Nulls are kept apart from empty texts because callers count the two separately or must
      // skip nulls before dereferencing.
      values.push_back(f->IsNull() ? std::nullopt : std::optional<String>(f->AsString()));
    }
    return values;
  }

 private:
  // Declared before query_, so it is destroyed after it: the query holds a raw pointer to this
  // connection.
  std::unique_ptr<TADOConnection> connection_;
  std::unique_ptr<TADOQuery> query_;
};

// The cipher works on code-page bytes, not on String's encoding. The deciphered bytes must
// therefore go through AnsiToString before they are compared or printed as text.
String Decipher(const String& stored, const char* key) {
  return AnsiToString(DESDecryptHex(StringToAnsi(stored), key));
}

// Describes one table. The fields member is the whole table as "Select *" returns it, which can be
// more than the list statement selects: mirrask's Article has six fields and its list reads three.
struct TableCase {
  const char* program;
  const char* table;
  std::vector<String> fields;  // the table's fields, in order
  const char* listStatement;   // the program's full list
};

// A field added to, removed from or moved within a built table must be changed here at the same
// position, since the test compares the complete list in order.
const std::vector<TableCase> kTables = {
    {"varnel", "data", {"编号", "标题", "内容1", "内容2", "图片"}, "Select 编号,标题,内容1,内容2,图片 from data"},
    {"osmyra",
     "db",
     {"编号", "图像", "中药名", "中药分类", "拼音", "别名", "药部", "性味", "归经", "功能", "用法", "禁忌"},
     "Select 编号,图像,中药名,中药分类,拼音,别名,药部,性味,归经,功能,用法,禁忌 from db"},
    {"trevask",
     "data",
     {"编号", "方名", "出处", "分类", "组成", "方诀", "功用", "主治", "用法", "禁忌", "方解", "化裁", "附方", "附注",
      "文献"},
     "Select 编号,方名,出处,分类,组成,方诀,功用,主治,用法,禁忌,方解,化裁,附方,附注,文献 from data"},
    {"pelvane", "data", {"编号", "药名", "药性"}, "Select 编号,药名,药性 from data"},
    {"sarnith", "data", {"编号", "标题", "内容"}, "Select 编号,标题,内容 from data"},
    {"quenlow", "data", {"编号", "标题", "内容"}, "Select 编号,标题,内容 from data"},
    {"mirrask",
     "Article",
     {"id", "标题", "内容", "ClassName", "发布日期", "点击"},
     "Select id,标题,内容 from Article order by id desc"},
    {"mirrask", "Class", {"Classid", "ClassName", "ClassIDPath"}, "Select Classid,ClassName,ClassIDPath from Class"},
    {"tolvery",
     "Article",
     {"编号", "标题", "内容", "ClassName", "来源"},
     "Select 编号,标题,内容 from Article order by 编号 desc"},
    {"tolvery", "Class", {"Classid", "ClassName", "ClassIDPath"}, "Select Classid,ClassName,ClassIDPath from Class"},
};

TEST(SampleDatabases, TablesKeepTheFieldOrderTheProgramsReadByPosition) {
  for (const TableCase& c : kTables) {
    SCOPED_TRACE(std::string(c.program) + "." + c.table);
    Database db(c.program);
    TADOQuery* q = db.Run(String("Select * from ") + c.table);
    std::vector<String> names;
    for (int i = 0; i < q->FieldCount(); ++i) names.push_back(q->Fields(i)->FieldName());
    EXPECT_EQ(names, c.fields);
    EXPECT_GE(q->RecordCount(), 8);
    EXPECT_LE(q->RecordCount(), 30);
    // Comes last because it reopens the query behind q; the names and the record count of "Select
    // *" have to be read before that.
    EXPECT_NO_THROW(db.Run(c.listStatement));
  }
}

// Ties one enciphered field to the key it was built with. The two article programs share a key, so
// a change to it touches both databases.
struct CipherCase {
  const char* program;
  const char* table;
  const char* field;
  const char* key;
};

TEST(SampleDatabases, EncipheredFieldsReadWithTheBuildsKeysAndOneDoesNot) {
  const std::vector<CipherCase> cases = {
      {"varnel", "data", "内容2", build_settings::kKeyVarnel},
      {"osmyra", "db", "功能", build_settings::kKeyOsmyra},
      {"osmyra", "db", "用法", build_settings::kKeyOsmyra},
      {"osmyra", "db", "禁忌", build_settings::kKeyOsmyra},
      {"trevask", "data", "组成", build_settings::kKeyTrevask},
      {"mirrask", "Article", "内容", build_settings::kKeyArticle},
      {"tolvery", "Article", "内容", build_settings::kKeyArticle},
  };
  // Collected by program, not by field: osmyra has three enciphered fields, and a non-cipher value
  // in one of them is enough.
  std::set<std::string> withUnreadable;
  for (const CipherCase& c : cases) {
    SCOPED_TRACE(std::string(c.program) + "." + c.field);
    Database db(c.program);
    int readable = 0, empty = 0, nulls = 0;
    for (const auto& value : db.Column(String("Select * from ") + c.table, c.field)) {
      if (!value) {
        ++nulls;
      } else if (value->empty()) {
        ++empty;
      } else {
        // Only upper-case digits count as hex here. A cipher text stored in lower case would land
        // in the branch that expects an empty result and fail there, although DESDecryptHex itself
        // ignores letter case.
        const bool hex = value->find_first_not_of("0123456789ABCDEF") == String::npos;
        const String plain = Decipher(*value, c.key);
        if (!hex) {
          // The one value per program that is no cipher text at all: it shows as nothing.
          EXPECT_EQ(plain, "") << *value;
          withUnreadable.insert(c.program);
        } else {
          EXPECT_FALSE(plain.empty()) << *value;
          ++readable;
          // Converts the text back to code-page bytes and compares lengths, so a conversion that
          // dropped or widened characters shows up even though the text is not empty.
          EXPECT_EQ(StringToAnsi(plain).size(), DESDecryptHex(StringToAnsi(*value), c.key).size()) << plain;
          // A wrong key gives no such text.
          EXPECT_NE(Decipher(*value, "0"), plain);
        }
      }
    }
    // The counters start afresh for each case, so each enciphered field needs five readable values
    // and one empty or null value of its own.
    EXPECT_GE(readable, 5);
    EXPECT_GE(empty + nulls, 1) << "an empty or missing enciphered text";
  }
  EXPECT_EQ(withUnreadable, (std::set<std::string>{"varnel", "osmyra", "trevask", "mirrask", "tolvery"}));
}

// The word is not escaped, so a % or _ in it still acts as a wildcard: "10%" is searched as
// "%10%%", which asks only for a text holding "10".
int Hits(Database& db, const String& statement, const String& word) {
  return db.Run(statement, "%" + word + "%")->RecordCount();
}

TEST(SampleDatabases, SearchWordsOfTheWindowsHitAndMiss) {
  Database sarnith("sarnith");
  const String both = "Select * from data where 标题 like :P or 内容 like :P ";
  std::set<String> missed;
  for (const char* word : {"补气",   "补血", "安神", "阳痿", "壮阳", "跌打", "烧伤",   "冻伤", "痔疮", "痤疮",
                           "黄褐斑", "雀斑", "脱发", "白发", "泌尿", "消化", "寄生虫", "产后", "月经", "滋补"})
    if (Hits(sarnith, both, word) == 0) missed.insert(word);
  // Comparing the whole set pins both directions: a word that loses its last record fails, and so
  // does one of these two if new content starts to mention it.
  EXPECT_EQ(missed, (std::set<String>{"冻伤", "寄生虫"}));
  EXPECT_EQ(Hits(sarnith, both, "请输入搜索关键词"), 0) << "the untouched prompt finds nothing";
  EXPECT_GT(Hits(sarnith, both, " "), 0) << "a blank is a keyword too";

  Database quenlow("quenlow");
  // Without this the misses found in sarnith would be counted against quenlow.
  missed.clear();
  for (const char* word : {"风湿", "跌打", "活血", "阳痿", "气血", "清热"})
    if (Hits(quenlow, both, word) == 0) missed.insert(word);
  EXPECT_EQ(missed, (std::set<String>{"清热"}));

  Database varnel("varnel");
  // Still a substring match, because Hits adds the % signs. It differs from the fuzzy statement in
  // looking at the title alone, which is why 头痛 misses here and hits there.
  const String exact = "Select * from data where 标题 like :P ";
  const String fuzzy = "Select * from data where 标题 like :P or 内容1 like :P ";
  EXPECT_EQ(Hits(varnel, exact, "头痛"), 0);
  EXPECT_GT(Hits(varnel, fuzzy, "头痛"), 0);
  EXPECT_GT(Hits(varnel, exact, "合谷"), 0) << "what 合谷穴 cleans up to";
  EXPECT_EQ(Hits(varnel, exact, "合谷穴"), 0);
  EXPECT_EQ(Hits(varnel, exact, "印堂　奇"), 1) << "the ideographic blank stays";
  EXPECT_EQ(Hits(varnel, exact, "印堂奇"), 0);
  // "%%" lists every record with a title, "_" stands for one character.
  const int all = varnel.Run("Select * from data")->RecordCount();
  const int titled = varnel.Run("Select * from data where 标题 is not null")->RecordCount();
  // At least one title must be null, or the next check could not tell "every record" from "every
  // record with a title".
  EXPECT_LT(titled, all);
  EXPECT_EQ(Hits(varnel, exact, ""), titled);
  EXPECT_GT(Hits(varnel, exact, "耳穴_神门"), 0);
  EXPECT_GT(Hits(varnel, fuzzy, "10%"), 0);
}

TEST(SampleDatabases, ContentCarriesTheBuildsHostsAndNames) {
  Database pelvane("pelvane");
  const String partner = String("http://") + build_settings::kPartnerHost + "/";
  // Compared character for character, so attribute order, spacing and quotes in the content must
  // match this string exactly.
  const String credit = "<a href=\"" + partner + "\" style=\"text-decoration: none\"><font color=\"000000\">" +
                        build_settings::kPartnerName + "</font></a>";
  int credits = 0, pages = 0, capitals = 0;
  for (const auto& text : pelvane.Column("Select * from data", "药性")) {
    if (!text) continue;
    // Adds 0 or 1 for each text, so these counters tell how many records hold the link, not how
    // often it occurs.
    credits += text->find(credit) != String::npos;
    pages += text->find("<a href=\"" + partner + "bencao/") != String::npos;
    // The search is case-sensitive: an anchor written in capitals is missed by the two counts
    // above and needs a record of its own.
    capitals += text->find("<A HREF=") != String::npos;
    EXPECT_EQ(text->find("@TCM_"), String::npos);
  }
  EXPECT_GE(credits, 2);
  EXPECT_GE(pages, 1);
  EXPECT_GE(capitals, 1);

  Database quenlow("quenlow");
  int twice = 0;
  for (const auto& text : quenlow.Column("Select * from data", "内容"))
    if (text && text->find("Corvath") != text->rfind("Corvath")) ++twice;
  EXPECT_GE(twice, 1) << "a text with the brand twice";
}

TEST(SampleDatabases, LongTextsOverFourKilobytes) {
  // Measures in code-page bytes after deciphering, so neither the doubled length of hex nor
  // String's own encoding inflates the result. A null key marks a field stored as plain text;
  // nulls are skipped, and a field with no values gives 0.
  auto longest = [](Database& db, const String& sql, const String& field, const char* key) {
    size_t most = 0;
    for (const auto& v : db.Column(sql, field))
      if (v) most = std::max(most, StringToAnsi(key ? Decipher(*v, key) : *v).size());
    return most;
  };
  Database sarnith("sarnith"), mirrask("mirrask"), tolvery("tolvery");
  EXPECT_GT(longest(sarnith, "Select * from data", "内容", nullptr), 4096u);
  EXPECT_GT(longest(mirrask, "Select * from Article", "内容", build_settings::kKeyArticle), 4096u);
  EXPECT_GT(longest(tolvery, "Select * from Article", "内容", build_settings::kKeyArticle), 4096u);
}

TEST(SamplePictures, VarnelNamesShippedAndMissingPictures) {
  Database db("varnel");
  int shipped = 0, missing = 0, none = 0;
  for (const auto& name : db.Column("Select * from data", "图片")) {
    if (!name || name->empty()) {
      ++none;
    } else {
      (FileExists(kOut + "/varnel/images/" + *name) ? shipped : missing)++;
    }
  }
  EXPECT_GE(shipped, 4);
  // A name without a file is wanted content here, not an error, so adding the absent pictures
  // would fail this check.
  EXPECT_GE(missing, 3);
  EXPECT_GE(none, 2);
}

TEST(SamplePictures, EveryOsmyraRecordHasItsPictureInTheArchive) {
  Database db("osmyra");
  std::set<String> numbers;
  for (const auto& number : db.Column("Select * from db", "图像")) {
    // An ASSERT rather than an EXPECT, because the next line dereferences the value.
    ASSERT_TRUE(number.has_value());
    const int n = std::stoi(*number);
    EXPECT_TRUE(n >= 2 && n <= 575) << n;
    // Uses the stored text, not the parsed number: "02" would pass the range check as 2 but look
    // for pic02.jpg.
    EXPECT_TRUE(FileExists(kOut + "/osmyra/archive/Images/pic" + *number + ".jpg")) << n;
    numbers.insert(*number);
  }
  EXPECT_TRUE(numbers.count("2") && numbers.count("575")) << "both ends of the range";
}

TEST(SamplePictures, BannersAndIconsHaveTheirWindowsSizes) {
  struct Size {
    const char* file;
    int width, height;
  };
  const std::vector<Size> sizes = {
      {"varnel/banner.png", 665, 130},  {"osmyra/banner.png", 619, 97},   {"trevask/banner.png", 619, 97},
      {"pelvane/banner.jpg", 543, 175}, {"sarnith/banner.jpg", 543, 130}, {"quenlow/banner.jpg", 665, 130},
      {"mirrask/banner.png", 919, 130}, {"tolvery/banner.png", 919, 130}, {"pelvane/about.jpg", 143, 199},
      {"varnel/formicon.png", 32, 32},  {"tolvery/mainicon.png", 48, 48},
  };
  Application->Initialize();
  for (const Size& s : sizes) {
    SCOPED_TRACE(s.file);
    TPicture picture;
    // A picture that cannot be loaded ends the test at once, so the sizes after it in the list go
    // unchecked; a wrong size lets the loop go on.
    ASSERT_NO_THROW(picture.LoadFromFile(kOut + "/" + s.file));
    EXPECT_EQ(picture.Width(), s.width);
    EXPECT_EQ(picture.Height(), s.height);
  }
}

TEST(SampleDatabases, ArticleCategoriesCoverEveryFilterPath) {
  for (const char* program : {"mirrask", "tolvery"}) {
    SCOPED_TRACE(program);
    Database db(program);
    int empty = 0, nulls = 0, misses = 0, hits = 0;
    TADOQuery* classes = db.Run("Select Classid,ClassName,ClassIDPath from Class");
    std::vector<String> paths;
    for (classes->First(); !classes->Eof(); classes->Next()) {
      nulls += classes->FieldByName("ClassName")->IsNull() || classes->FieldByName("ClassIDPath")->IsNull();
      const String path = classes->FieldByName("ClassIDPath")->AsString();
      if (path.empty())
        ++empty;
      else
        paths.push_back(path);
    }
    // Runs only after the walk over the classes has ended, since db.Run reopens the query that
    // classes points to. Each class's ClassIDPath is sought as a substring of the articles'
    // ClassName, so one path contained in another also hits the other's articles.
    for (const String& path : paths)
      (db.Run("Select * from Article where ClassName like :P ", "%" + path + "%")->RecordCount() ? hits : misses)++;
    EXPECT_GE(empty, 1);
    EXPECT_GE(nulls, 1);
    EXPECT_GE(misses, 1);
    EXPECT_GE(hits, 4);

    int unsafe = 0, tooLong = 0, uncategorised = 0;
    TADOQuery* articles = db.Run("Select * from Article");
    for (articles->First(); !articles->Eof(); articles->Next()) {
      const String title = articles->Fields(1)->AsString();
      // Counts a title once however many characters that Windows forbids in file names, or "..",
      // it holds.
      unsafe += title.find_first_of("\\/:*?\"<>|") != String::npos || title.find("..") != String::npos;
      // The size is in String's own units, so a title in Chinese passes 255 with far fewer
      // characters.
      tooLong += title.size() > 255;
      uncategorised += articles->FieldByName("ClassName")->AsString().empty();
    }
    EXPECT_GE(unsafe, 2);
    EXPECT_GE(uncategorised, 2);
    // Exactly one overlong title is required of mirrask; for tolvery the count is not checked.
    if (String(program) == "mirrask") {
      EXPECT_EQ(tooLong, 1);
    }
  }
}

}  // namespace
