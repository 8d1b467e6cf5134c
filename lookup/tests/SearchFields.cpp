#include "SearchFields.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "SysUtils.h"
#include "UserInput.h"

namespace {

struct TCell {
  int record;
  String field;
  String value;
};

// Latin letters compare without regard to case, as the database's LIKE does.
String Folded(String text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool Contains(const String& text, const String& part) { return Folded(text).find(Folded(part)) != String::npos; }

// Every cell of the table as the connection holds it.
std::vector<TCell> TableCells(TLookupForm* form, const String& table, std::vector<String>& fields) {
  TADOQuery reader(nullptr);
  reader.SetConnection(form->ADOConnection1);
  reader.SQL()->Add("Select * from " + table);
  reader.Open();
  std::vector<TCell> cells;
  for (int f = 0; f < reader.FieldCount(); ++f) fields.push_back(reader.Fields(f)->FieldName());
  for (int r = 0; r < reader.RecordCount(); ++r)
    for (int f = 0; f < reader.FieldCount(); ++f) {
      const Variant value = reader.RecordValue(r, f);
      if (!value.IsNull()) cells.push_back({r, fields[f], value.ToString()});
    }
  return cells;
}

// A keyword only `field` holds: a blank-separated word of one of its values that no other field
// of any record contains. Words with a wildcard or a character Varnel strips are left out.
String TellingKeyword(const std::vector<TCell>& cells, const String& field) {
  for (const TCell& cell : cells) {
    if (cell.field != field) continue;
    size_t start = 0;
    while (start <= cell.value.size()) {
      size_t end = cell.value.find(' ', start);
      if (end == String::npos) end = cell.value.size();
      const String word = cell.value.substr(start, end - start);
      start = end + 1;
      if (word.empty() || word.find_first_of("%_*") != String::npos || word.find("穴") != String::npos) continue;
      const bool elsewhere = std::any_of(cells.begin(), cells.end(), [&](const TCell& other) {
        return other.field != field && Contains(other.value, word);
      });
      if (!elsewhere) return word;
    }
  }
  return "";
}

}  // namespace

void ExpectSearchedFields(TLookupForm* form, TMessageBoxRecorder& boxes, const TSearchedFields& fields) {
  std::vector<String> names;
  const std::vector<TCell> cells = TableCells(form, fields.table, names);
  for (const String& compared : fields.compared)
    EXPECT_NE(std::find(names.begin(), names.end(), compared), names.end()) << compared << " is no field";
  if (fields.mode >= 0) {
    ASSERT_NE(form->ComboBox1, nullptr);
    ChooseEntry(form->ComboBox1, fields.mode);
  }
  for (const String& field : names) {
    const bool isCompared = std::count(fields.compared.begin(), fields.compared.end(), field) > 0;
    const String keyword = TellingKeyword(cells, field);
    if (keyword.empty()) {
      EXPECT_FALSE(isCompared) << "the content has no value that only " << field << " holds";
      continue;
    }
    SCOPED_TRACE(field + " holds \"" + keyword + "\"");
    int holding = 0;
    std::vector<bool> counted(static_cast<size_t>(cells.empty() ? 0 : cells.back().record + 1), false);
    for (const TCell& cell : cells)
      if (cell.field == field && Contains(cell.value, keyword) && !counted[cell.record]) {
        counted[cell.record] = true;
        ++holding;
      }
    boxes.Clear();
    ReplaceText(form->searchkeyword, keyword);
    ClickOn(form->Button_Search);
    if (isCompared) {
      EXPECT_TRUE(boxes.Boxes().empty());
      EXPECT_EQ(form->ADOQuery1->RecordCount(), holding);
    } else {
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_EQ(boxes.Boxes()[0].text, "对不起没有找到相关信息！请重新输入关键词");
    }
    EXPECT_EQ(form->StatusBar1->Panels(0)->Text(),
              "关于" + keyword + "的信息,共搜索到" + IntToStr(isCompared ? holding : 0) + "条");
  }
}

void ExpectDatabaseFailureKeepsTheStatus(TLookupForm* form, TMessageBoxRecorder& boxes, const String& table,
                                         const String& keyword) {
  std::vector<String> status;
  for (int i = 0; i < form->StatusBar1->Panels()->Count(); ++i) status.push_back(form->StatusBar1->Panels(i)->Text());
  ASSERT_EQ(sqlite3_exec(static_cast<sqlite3*>(form->ADOConnection1->Handle()),
                         ("ALTER TABLE " + table + " RENAME TO gone").c_str(), nullptr, nullptr, nullptr),
            SQLITE_OK);
  for (TButton* button : {form->Button_Search, form->Button_Refresh}) {
    SCOPED_TRACE(button->Caption());
    boxes.Clear();
    ReplaceText(form->searchkeyword, keyword);
    ClickOn(button);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Error);
    EXPECT_FALSE(form->ADOQuery1->Active());
    EXPECT_EQ(form->DBGrid1->Columns()->Count(), 0);
    for (int i = 0; i < static_cast<int>(status.size()); ++i) EXPECT_EQ(form->StatusBar1->Panels(i)->Text(), status[i]);
  }
}
