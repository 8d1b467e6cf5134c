// The database components the lookup programs use: a connection to a Jet 4.0 file and a query
// on it with its parameters, over the data-set model of DataSet.h (the query's fields, its
// static cursor, and the data source a grid watches).
//
// Opening a connection reads the whole Jet file (every user table, in its own column and row
// order) into an SQLite database in memory; a query's statement runs there exactly as written,
// with its ":Name" parameters bound. The file is read in a child process under a time bound, so a
// damaged file fails with an Exception and never crashes or hangs the program. A posted edit of a
// query's row is stored in that loaded database, where every later statement sees it, until the
// connection closes; the file itself is never written.
//
// Used by the lookup programs (through their window definitions) and by the data grid.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes.h"
#include "DataSet.h"

struct sqlite3;

class TADOQuery;

// The connection to one Jet 4.0 file. The connection string names the provider (must be
// "Microsoft.Jet.OLEDB.4.0") and the file ("Data Source"); the file name is matched regardless
// of letter case when the exact name is missing.
class TADOConnection : public TComponent {
 public:
  explicit TADOConnection(TComponent* owner);
  ~TADOConnection() override;

  const String& ConnectionString() const { return connectionString_; }
  // REQUIRES: not connected (raises Exception otherwise, as the class library does).
  void SetConnectionString(const String& text);
  bool LoginPrompt() const { return loginPrompt_; }
  void SetLoginPrompt(bool prompt) { loginPrompt_ = prompt; }
  // The provider: the connection string's "Provider" key when it has one, else this property.
  String Provider() const;
  void SetProvider(const String& provider) { provider_ = provider; }
  int CommandTimeout() const { return commandTimeout_; }
  void SetCommandTimeout(int seconds) { commandTimeout_ = seconds; }

  bool Connected() const { return db_ != nullptr; }
  void SetConnected(bool connected) { connected ? Open() : Close(); }
  // Reads the file into memory. Raises Exception (with the reason in its message) for a wrong
  // provider, a missing, empty, truncated, foreign or damaged file; stays closed then.
  void Open();
  // Closes every query open on this connection, then drops the loaded copy. Does nothing when
  // not connected.
  void Close();

  // The value of one key of the connection string ("" when absent); keys ignore letter case.
  String ConnectionStringValue(const String& key) const;

  // The loaded database (an sqlite3*), or nullptr when not connected. For the query only.
  sqlite3* Handle() const { return db_; }

  TNotifyEvent AfterConnect;
  TNotifyEvent AfterDisconnect;

 private:
  friend class TADOQuery;
  void Attach(TADOQuery* query);
  void Detach(TADOQuery* query);

  String connectionString_;
  String provider_ = "Microsoft.Jet.OLEDB.4.0";
  bool loginPrompt_ = true;
  int commandTimeout_ = 30;
  sqlite3* db_ = nullptr;
  std::vector<TADOQuery*> queries_;
};

enum TCursorType { ctUnspecified, ctOpenForwardOnly, ctKeyset, ctDynamic, ctStatic };

// A named statement parameter and its value.
class TParameter : public TObject {
 public:
  explicit TParameter(String name) : name_(std::move(name)) {}
  const String& Name() const { return name_; }
  const Variant& Value() const { return value_; }
  void SetValue(const Variant& value) { value_ = value; }

 private:
  String name_;
  Variant value_;
};

// The parameters of a statement: one for each distinct ":Name" marker, in order of first use.
class TParameters : public TObject {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TParameter* Items(int index) const { return items_.at(index).get(); }
  // Raises Exception("Parameter 'x' not found") when there is no such parameter.
  TParameter* ParamByName(const String& name) const;
  TParameter* FindParam(const String& name) const;

  // Replaces the list by the markers found in `sql`; values of names that stay are kept.
  void ParseSQL(const String& sql);

 private:
  std::vector<std::unique_ptr<TParameter>> items_;
};

// A query on a connection. Changing the SQL text re-reads its ":Name" markers into Parameters();
// each marker may appear several times and every place gets the parameter's value.
//
// When the statement's rows are rows of one table (a single SELECT of that table's columns, with
// no other table, subquery, DISTINCT, grouping, aggregate or window), the query carries each
// row's rowid, and a posted edit updates that table row in the loaded database. Other results
// keep their edits in the query's rows only.
class TADOQuery : public TDataSet {
 public:
  explicit TADOQuery(TComponent* owner);
  ~TADOQuery() override;

  TADOConnection* Connection() const { return connection_; }
  void SetConnection(TADOConnection* connection);
  TStrings* SQL() { return &sql_; }
  TParameters* Parameters() { return &parameters_; }
  TCursorType CursorType() const { return cursorType_; }
  void SetCursorType(TCursorType type) { cursorType_ = type; }

 protected:
  // Opens the connection when needed, runs the statement with its parameters bound.
  Result Execute() override;
  void StoreRecord(int record, const std::vector<int>& fields, const std::vector<Variant>& values) override;

 private:
  friend class TADOConnection;
  TADOConnection* connection_ = nullptr;
  // Where the open result's rows come from: the table ("" when not one table's rows), its
  // column behind each field, the name its rowid answers to, and each row's rowid.
  String table_;
  std::vector<String> tableColumns_;
  String rowidName_;
  std::vector<int64_t> rowids_;
  TStringList sql_;
  TParameters parameters_;
  TCursorType cursorType_ = ctKeyset;
};
