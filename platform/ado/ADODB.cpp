/*
 * Runs the lookup programs' SQL against an in-memory SQLite copy of a Jet file. Opening a
 * connection loads the copy; a query's Execute opens the connection if needed, prepares the
 * statement, binds the named parameters and copies every row out before it returns. On the way it
 * tries to add the table's rowid to the statement, and StoreRecord later uses those rowids to
 * write an edit back to the copy. Connection and queries point at each other, so closing or
 * destroying either one has to close results and clear the link in the other.
 */
#include "ADODB.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

#include "JetReader.h"
#include "SqlLike.h"
#include "SqliteLoader.h"
#include "SysUtils.h"

namespace {

const char kJetProvider[] = "Microsoft.Jet.OLEDB.4.0";

// Matches the declared type exactly, letter case included. SQLite reports no declaration for a
// computed column such as Count(*), which therefore becomes ftUnknown.
TFieldType TypeOfDeclaration(const char* decl) {
  if (!decl) return ftUnknown;
  String d = decl;
  if (d == "INTEGER") return ftInteger;
  if (d == "DOUBLE") return ftFloat;
  if (d == "TEXT") return ftString;
  if (d == "BOOLEAN") return ftBoolean;
  if (d == "DATETIME") return ftDateTime;
  if (d == "BLOB") return ftBlob;
  return ftUnknown;
}

// Bytes from 0x80 up count as name characters, so UTF-8 names such as 标题 stay in one piece. The
// unsigned parameter matters: std::isalnum is undefined for negative values.
bool IsNameChar(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// `sql` with its literals, quoted names and comments blanked out (every position kept), so that
// parameter markers and keywords are looked for in the statement's own text only.
String CodeOnly(const String& sql) {
  String code = sql;
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    const bool twoChars = i + 1 < code.size();
    size_t end;
    if (c == '\'' || c == '"' || c == '[' || c == '`') {
      // A doubled quote needs no special case: 'it''s' is blanked as two literals standing side by
      // side, 'it' and 's'. An unclosed one runs to the end of the text.
      size_t close = code.find(c == '[' ? ']' : c, i + 1);
      end = close == String::npos ? code.size() : close + 1;
    } else if (c == '-' && twoChars && code[i + 1] == '-') {
      // With no newline left, find gives npos and min turns it into the text's length; a newline
      // that is found stays in place.
      end = std::min(code.find('\n', i), code.size());
    } else if (c == '/' && twoChars && code[i + 1] == '*') {
      size_t close = code.find("*/", i + 2);
      end = close == String::npos ? code.size() : close + 2;
    } else {
      continue;
    }
    std::fill(code.begin() + static_cast<std::ptrdiff_t>(i), code.begin() + static_cast<std::ptrdiff_t>(end), ' ');
    // The loop's own increment then lands on end, the first character after the blanked stretch.
    i = end - 1;
  }
  return code;
}

// The words of statement code (runs of name characters), ASCII letters upper-cased, each with
// where it starts.
std::vector<std::pair<String, size_t>> Words(const String& code) {
  // "Select 编号 from Article" gives SELECT at 0, 编号 at 7, FROM at 14 and ARTICLE at 19; positions
  // count bytes, and each of the two Chinese characters takes three.
  std::vector<std::pair<String, size_t>> words;
  for (size_t i = 0; i < code.size();) {
    if (!IsNameChar(static_cast<unsigned char>(code[i]))) {
      ++i;
      continue;
    }
    size_t start = i;
    String word;
    for (; i < code.size() && IsNameChar(static_cast<unsigned char>(code[i])); ++i)
      word += static_cast<char>(std::toupper(static_cast<unsigned char>(code[i])));
    words.emplace_back(std::move(word), start);
  }
  return words;
}

void BindValue(sqlite3_stmt* stmt, int i, const Variant& v) {
  if (v.IsNull()) {
    sqlite3_bind_null(stmt, i);
  } else if (v.IsInteger()) {
    sqlite3_bind_int64(stmt, i, v.ToInteger());
  } else if (v.IsFloat()) {
    sqlite3_bind_double(stmt, i, std::strtod(v.ToString().c_str(), nullptr));
  } else {
    String s = v.ToString();
    // SQLITE_TRANSIENT makes SQLite take its own copy, needed because s is gone when this block
    // ends, before the statement is stepped.
    sqlite3_bind_text(stmt, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// What preparing a statement reads, as SQLite's authorizer tells it.
struct StatementReads {
  int selects = 0;          // SELECTs, subqueries and compound parts included
  std::set<String> tables;  // "database.table" of every column read
  bool aggregate = false;   // an aggregate function is called
};

// Only observes: returning SQLITE_OK for every action lets the statement compile as if no
// authorizer were set. For a read the third argument is the table; for a function the fourth is
// its name.
int NoteRead(void* data, int action, const char* third, const char* fourth, const char* database, const char*) {
  auto& reads = *static_cast<StatementReads*>(data);
  if (action == SQLITE_SELECT) {
    ++reads.selects;
  } else if (action == SQLITE_READ && third) {
    reads.tables.insert(String(database ? database : "") + "." + third);
  } else if (action == SQLITE_FUNCTION && fourth) {
    // MAX and MIN with several arguments are scalar functions in SQLite but match here too. Such a
    // statement still runs; its rows are just not traced to a table.
    static const std::set<String> kAggregates = {"AVG", "COUNT",      "GROUP_CONCAT", "MAX",
                                                 "MIN", "STRING_AGG", "SUM",          "TOTAL"};
    String name = fourth;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    reads.aggregate = reads.aggregate || kAggregates.count(name) > 0;
  }
  return SQLITE_OK;
}

// Prepares `text` on `db`, telling what it reads into `reads` when given. Raises EDatabaseError.
Statement Prepare(sqlite3* db, const String& text, StatementReads* reads) {
  if (reads) sqlite3_set_authorizer(db, NoteRead, reads);
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, text.c_str(), static_cast<int>(text.size()), &stmt, nullptr);
  // The authorizer is removed at once, because it holds a pointer to the caller's reads and SQLite
  // could call it again when it recompiles a statement later.
  if (reads) sqlite3_set_authorizer(db, nullptr, nullptr);
  // Ownership is taken before the check, so the throw below cannot leak a statement. SQLite
  // reports success with a null statement for empty text, hence the test of both.
  Statement statement(stmt, &sqlite3_finalize);
  if (rc != SQLITE_OK || !stmt)
    throw EDatabaseError(stmt || !Trim(text).empty() ? sqlite3_errmsg(db) : "the statement is empty");
  return statement;
}

// Where the rows of a statement come from, when they are rows of one table.
struct RowSource {
  String table;
  std::vector<String> columns;  // the table column behind each result column
  String rowidName;
};

// When the statement `text` (prepared as `stmt`, whose preparation `reads` saw) gives rows of one
// table, returns it with that table's rowid added as a last result column and fills `source`;
// returns "" otherwise. One table's rows: a single SELECT that reads one table only, every
// result column a column of it, and no DISTINCT, grouping, aggregate, window or compound.
String KeyedStatement(sqlite3* db, sqlite3_stmt* stmt, const String& text, const StatementReads& reads,
                      RowSource& source) {
  // A subquery or a compound part raises the SELECT count to 2 or more, and a join of two tables
  // gives two entries in the set; either ends the attempt here.
  if (reads.selects != 1 || reads.tables.size() != 1 || reads.aggregate) return "";
  const String& read = *reads.tables.begin();
  // Only tables of the main database qualify; "main.Article" passes and leaves "Article" once the
  // five characters of the prefix are cut.
  if (read.rfind("main.", 0) != 0) return "";
  const String table = read.substr(5);
  const auto words = Words(CodeOnly(text));
  if (words.empty() || words.front().first != "SELECT") return "";
  size_t from = String::npos;
  for (const auto& [word, at] : words) {
    static const std::set<String> kBarred = {"DISTINCT",  "EXCEPT", "GROUP", "HAVING",
                                             "INTERSECT", "OVER",   "UNION", "WINDOW"};
    if (kBarred.count(word)) return "";
    // The first FROM is enough, since statements with a second SELECT were turned away above. Its
    // position also holds in the original text because CodeOnly keeps every position.
    if (word == "FROM" && from == String::npos) from = at;
  }
  if (from == String::npos) return "";
  const int count = sqlite3_column_count(stmt);
  std::vector<String> columns;
  for (int c = 0; c < count; ++c) {
    const char* database = sqlite3_column_database_name(stmt, c);
    const char* owner = sqlite3_column_table_name(stmt, c);
    const char* origin = sqlite3_column_origin_name(stmt, c);
    // A computed column has no origin, so a single expression in the select list leaves the whole
    // result untraced.
    if (!database || !owner || !origin || String(database) != "main" || owner != table) return "";
    columns.push_back(origin);
  }
  // The first of SQLite's names for the rowid that no column of the table has taken.
  for (const char* name : {"rowid", "oid", "_rowid_"}) {
    int primaryKey = 0;
    // SQLite describes a genuine rowid name as a primary key; an ordinary column that has taken
    // the name gives 0, and the next name is tried.
    if (sqlite3_table_column_metadata(db, "main", table.c_str(), name, nullptr, nullptr, nullptr, &primaryKey,
                                      nullptr) != SQLITE_OK ||
        !primaryKey)
      continue;
    source = RowSource{table, std::move(columns), name};
    // "Select * from Article" becomes "Select * , rowid from Article". Being last, the addition
    // leaves the index of every other column unchanged.
    return text.substr(0, from) + ", " + name + " " + text.substr(from);
  }
  return "";
}

}  // namespace

// ---- TADOConnection ----

TADOConnection::TADOConnection(TComponent* owner) : TComponent(owner) {}

TADOConnection::~TADOConnection() {
  Close();
  // Queries may outlive the connection; without this their destructors would call Detach on a
  // destroyed object.
  for (TADOQuery* q : queries_) q->connection_ = nullptr;
}

void TADOConnection::SetConnectionString(const String& text) {
  if (Connected()) throw EDatabaseError("Operation is not allowed when the object is open");
  connectionString_ = text;
}

String TADOConnection::ConnectionStringValue(const String& key) const {
  // "key=value;key=value"; a value may stand in double or single quotes.
  size_t i = 0;
  const String& s = connectionString_;
  while (i < s.size()) {
    size_t eq = s.find('=', i);
    if (eq == String::npos) break;
    String name = Trim(s.substr(i, eq - i));
    size_t v = eq + 1;
    while (v < s.size() && s[v] == ' ') ++v;
    String value;
    size_t next;
    // In a quoted value the search for the next semicolon starts at the closing quote, so
    // "a;b.mdb" is read whole. An unclosed quote takes the rest of the string.
    if (v < s.size() && (s[v] == '"' || s[v] == '\'')) {
      size_t close = s.find(s[v], v + 1);
      if (close == String::npos) close = s.size();
      value = s.substr(v + 1, close - v - 1);
      next = s.find(';', close);
    } else {
      next = s.find(';', v);
      value = Trim(s.substr(v, next == String::npos ? String::npos : next - v));
    }
    if (SameText(name, key)) return value;
    if (next == String::npos) break;
    i = next + 1;
  }
  return "";
}

String TADOConnection::Provider() const {
  String p = ConnectionStringValue("Provider");
  return p.empty() ? provider_ : p;
}

void TADOConnection::Open() {
  if (Connected()) return;
  if (!SameText(Provider(), kJetProvider))
    throw EDatabaseError("Provider cannot be found. It may not be properly installed.");
  String source = ConnectionStringValue("Data Source");
  if (source.empty()) throw EDatabaseError("The connection string names no data source");
  String path = ResolvePath(source);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails, and it still has to be closed.
    sqlite3_close(db);
    throw EDatabaseError("Cannot create the database copy in memory");
  }
  try {
    jet::LoadJetFile(path, db);
  } catch (const Exception& e) {
    sqlite3_close(db);
    throw EDatabaseError(e.Message());
  }
  ado::InstallLike(db);
  // Set only after loading has succeeded, so a failed Open leaves Connected() false, and set
  // before the event, so its handler finds the connection open.
  db_ = db;
  if (AfterConnect) AfterConnect(this);
}

void TADOConnection::Close() {
  if (!db_) return;
  // Works on a copy, so a query that detaches itself while closing does not upset the loop.
  std::vector<TADOQuery*> open = queries_;
  for (TADOQuery* q : open) q->Close();
  sqlite3_close(db_);
  db_ = nullptr;
  if (AfterDisconnect) AfterDisconnect(this);
}

void TADOConnection::Attach(TADOQuery* query) { queries_.push_back(query); }
void TADOConnection::Detach(TADOQuery* query) {
  queries_.erase(std::remove(queries_.begin(), queries_.end(), query), queries_.end());
}

// ---- TParameters ----

TParameter* TParameters::FindParam(const String& name) const {
  for (const auto& p : items_)
    if (SameText(p->Name(), name)) return p.get();
  return nullptr;
}

TParameter* TParameters::ParamByName(const String& name) const {
  TParameter* p = FindParam(name);
  if (!p) throw EDatabaseError("Parameter '" + name + "' not found");
  return p;
}

// The new list is built beside the old one so values can be carried over by name. ":P or :p" gives
// one parameter, P, because names ignore letter case.
void TParameters::ParseSQL(const String& sql) {
  std::vector<std::unique_ptr<TParameter>> found;
  const String code = CodeOnly(sql);  // literals and quoted names hold no markers
  for (size_t i = 0; i + 1 < code.size(); ++i) {
    if (code[i] != ':' || !IsNameChar(static_cast<unsigned char>(code[i + 1]))) continue;
    size_t end = i + 1;
    while (end < code.size() && IsNameChar(static_cast<unsigned char>(code[end]))) ++end;
    String name = code.substr(i + 1, end - i - 1);
    bool seen = false;
    for (const auto& p : found) seen = seen || SameText(p->Name(), name);
    if (!seen) {
      auto p = std::make_unique<TParameter>(name);
      if (TParameter* old = FindParam(name)) p->SetValue(old->Value());
      found.push_back(std::move(p));
    }
    i = end - 1;
  }
  // Destroys the old parameter objects, so a TParameter pointer fetched before the SQL text
  // changed must not be used afterwards.
  items_ = std::move(found);
}

// ---- TADOQuery ----

TADOQuery::TADOQuery(TComponent* owner) : TDataSet(owner) {
  // Every change of the text closes the result first, as its rows and rowids belong to the old
  // statement. A new parameter's value can be set only after the text that names it.
  sql_.OnChange = [this](TObject*) {
    Close();
    parameters_.ParseSQL(sql_.Text());
  };
}

TADOQuery::~TADOQuery() {
  Close();
  if (connection_) connection_->Detach(this);
}

void TADOQuery::SetConnection(TADOConnection* connection) {
  if (connection == connection_) return;
  // Closes while still attached to the old connection, since the stored rowids mean nothing in
  // another database.
  Close();
  if (connection_) connection_->Detach(this);
  connection_ = connection;
  if (connection_) connection_->Attach(this);
}

TDataSet::Result TADOQuery::Execute() {
  if (!connection_) throw EDatabaseError(ComponentMessage(this, "Missing Connection or ConnectionString"));
  connection_->Open();
  sqlite3* db = connection_->Handle();
  const String text = sql_.Text();
  StatementReads reads;
  // The text is first prepared as written: this gives the field names and types, shows what is
  // read, and remains the statement to run if no rowid can be added.
  Statement stmt = Prepare(db, text, &reads);
  const int columns = sqlite3_column_count(stmt.get());
  if (columns == 0) throw EDatabaseError(ComponentMessage(this, "the statement returns no records"));
  Result result;
  for (int c = 0; c < columns; ++c) {
    result.names.push_back(sqlite3_column_name(stmt.get(), c));
    result.types.push_back(TypeOfDeclaration(sqlite3_column_decltype(stmt.get(), c)));
  }

  // Rows of one table carry their rowid in a last column, for edits to find their table row.
  RowSource source;
  // Cleared before anything new is traced, so edits cannot reach rows of the previous run.
  table_.clear();
  rowids_.clear();
  const String keyed = KeyedStatement(db, stmt.get(), text, reads, source);
  if (!keyed.empty()) {
    try {
      Statement keyedStmt = Prepare(db, keyed, nullptr);
      const char* owner = sqlite3_column_table_name(keyedStmt.get(), columns);
      // The keyed form replaces the plain one only if it has exactly one column more and that
      // column comes from the same table. columns keeps the old count, so the rowid never turns
      // into a field.
      if (sqlite3_column_count(keyedStmt.get()) == columns + 1 && owner && owner == source.table) {
        stmt = std::move(keyedStmt);
        table_ = source.table;
        tableColumns_ = std::move(source.columns);
        rowidName_ = source.rowidName;
      }
    } catch (const EDatabaseError&) {
      // The rowid is no name here (the table read twice): the rows stay untraced.
    }
  }

  for (int i = 1; i <= sqlite3_bind_parameter_count(stmt.get()); ++i) {
    const char* marker = sqlite3_bind_parameter_name(stmt.get(), i);
    if (!marker) throw EDatabaseError("Parameters are written as :Name");
    // The marker includes its colon, which + 1 skips. SQLite numbers :P and :p separately, yet
    // both find the same parameter here and receive its value.
    BindValue(stmt.get(), i, parameters_.ParamByName(marker + 1)->Value());
  }

  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    std::vector<Variant> row;
    row.reserve(columns);
    for (int c = 0; c < columns; ++c) {
      // Goes by the type stored in this row, not the column's declared one, as SQLite lets them
      // differ from row to row.
      switch (sqlite3_column_type(stmt.get(), c)) {
        case SQLITE_INTEGER:
          row.emplace_back(static_cast<long long>(sqlite3_column_int64(stmt.get(), c)));
          break;
        case SQLITE_FLOAT:
          row.emplace_back(sqlite3_column_double(stmt.get(), c));
          break;
        case SQLITE_NULL:
          row.emplace_back();
          break;
        default: {
          // Text and blobs are copied by byte count, so embedded zero bytes survive. SQLite
          // returns a null pointer for an empty blob, which becomes an empty string.
          const char* p = static_cast<const char*>(sqlite3_column_blob(stmt.get(), c));
          row.emplace_back(String(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt.get(), c))));
        }
      }
    }
    result.rows.push_back(std::move(row));
    // Keeps rowids_ in step with result.rows: the record number StoreRecord receives indexes it
    // directly.
    if (!table_.empty()) rowids_.push_back(sqlite3_column_int64(stmt.get(), columns));
  }
  if (rc != SQLITE_DONE) {
    table_.clear();
    throw EDatabaseError(sqlite3_errmsg(db));
  }
  return result;
}

// Writes the changed fields of one record to its table row. With two fields the placeholders are 1
// and 2 for the values and 3 for the rowid; values is indexed by field number, not by position in
// fields.
void TADOQuery::StoreRecord(int record, const std::vector<int>& fields, const std::vector<Variant>& values) {
  if (table_.empty() || !connection_ || !connection_->Handle()) return;  // the edit stays in the rows
  String sql = "UPDATE " + jet::QuotedName(table_) + " SET ";
  for (size_t k = 0; k < fields.size(); ++k)
    sql += (k ? ", " : "") + jet::QuotedName(tableColumns_.at(fields[k])) + " = ?";
  sql += " WHERE " + rowidName_ + " = ?";
  sqlite3* db = connection_->Handle();
  Statement update = Prepare(db, sql, nullptr);
  for (size_t k = 0; k < fields.size(); ++k) BindValue(update.get(), static_cast<int>(k + 1), values.at(fields[k]));
  sqlite3_bind_int64(update.get(), static_cast<int>(fields.size() + 1), rowids_.at(record));
  if (sqlite3_step(update.get()) != SQLITE_DONE) throw EDatabaseError(sqlite3_errmsg(db));
}
