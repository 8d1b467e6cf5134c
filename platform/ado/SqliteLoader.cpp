/*
 * Turns the reading child's messages into SQLite tables. A table message creates the table and
 * prepares its insert statement, which the row messages after it bind and run; the first table
 * opens the transaction and the end message commits it. Failures found here raise through
 * FailToOpen and leave the transaction uncommitted.
 */
#include "SqliteLoader.h"

#include <sqlite3.h>

#include <cstdlib>

#include "JetFileCheck.h"

namespace jet {

std::string QuotedName(const std::string& identifier) {
  std::string out = "\"";
  for (char c : identifier) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

TableLoader::~TableLoader() { sqlite3_finalize(insert_); }

bool TableLoader::Take(const uint8_t* message, size_t size) {
  MessageReader in(message, size, path_);
  const char type = static_cast<char>(in.Byte());
  if (type == 'E') {
    if (!first_) Exec("COMMIT");
    return false;
  }
  if (type == 'X') FailToOpen(path_, in.Str());
  if (type == 'T') {
    // Large pages: a search reads every record, and fewer pages make that walk faster.
    if (first_) Exec("PRAGMA page_size = 65536; BEGIN");
    // SQLite takes a page size only while the database is empty, so it goes before the first
    // CREATE TABLE.
    first_ = false;
    String name = in.Str();
    columns_ = in.U16();
    kinds_.clear();
    String create = "CREATE TABLE " + QuotedName(name) + " (", insert = "INSERT INTO " + QuotedName(name) + " VALUES (";
    for (unsigned i = 0; i < columns_; ++i) {
      String column = in.Str();
      auto kind = static_cast<Kind>(in.Byte());
      static const char* kDecl[] = {"INTEGER", "DOUBLE", "TEXT", "BLOB", "BOOLEAN", "DATETIME"};
      // Checked before kind picks an entry of kDecl.
      if (kind > kDateTime) in.Damaged();
      kinds_.push_back(kind);
      create += (i ? ", " : "") + QuotedName(column) + " " + kDecl[kind];
      insert += i ? ", ?" : "?";
    }
    Exec(create + ")");
    sqlite3_finalize(insert_);
    insert_ = nullptr;
    if (sqlite3_prepare_v2(db_, (insert + ")").c_str(), -1, &insert_, nullptr) != SQLITE_OK) in.Damaged();
    return true;
  }
  // A row before any table has no statement to bind to.
  if (type != 'R' || !insert_) in.Damaged();
  for (unsigned i = 0; i < columns_; ++i) {
    int col = static_cast<int>(i + 1);
    if (in.Byte() == 0) {
      // Reset keeps earlier bindings, so NULL must be bound too, or the previous row's value would
      // be stored again.
      sqlite3_bind_null(insert_, col);
      continue;
    }
    String v = in.Str();
    switch (kinds_[i]) {
      case kInteger:
      case kBoolean:
        sqlite3_bind_int64(insert_, col, std::strtoll(v.c_str(), nullptr, 10));
        break;
      case kReal:
        sqlite3_bind_double(insert_, col, std::strtod(v.c_str(), nullptr));
        break;
      case kBlob:
        // v is gone before the step runs, so SQLite has to copy the bytes.
        sqlite3_bind_blob(insert_, col, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        break;
      default:
        sqlite3_bind_text(insert_, col, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        break;
    }
  }
  if (sqlite3_step(insert_) != SQLITE_DONE) in.Damaged();
  sqlite3_reset(insert_);
  return true;
}

void TableLoader::Exec(const String& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    // Copied, because the text is freed before FailToOpen raises.
    String reason = error ? error : "cannot load a table";
    sqlite3_free(error);
    FailToOpen(path_, reason);
  }
}

}  // namespace jet
