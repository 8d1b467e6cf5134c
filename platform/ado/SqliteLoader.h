// Builds the loaded copy of a Jet file in SQLite from the reading child's messages: a table for
// each table message, in its own column order, with each column's affinity, and a row for each
// row message, all in one transaction. Used by LoadJetFile; QuotedName also by the query.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ReaderStream.h"
#include "System.h"

struct sqlite3;
struct sqlite3_stmt;

namespace jet {

// `identifier` in double quotes (doubled inside) as SQLite takes the names of loaded tables and
// columns, which are the Jet file's own.
std::string QuotedName(const std::string& identifier);

class TableLoader {
 public:
  // Loads into `db`, an empty database; failures name `path`. Both must outlive the loader.
  TableLoader(const String& path, sqlite3* db) : path_(path), db_(db) {}
  ~TableLoader();
  TableLoader(const TableLoader&) = delete;
  TableLoader& operator=(const TableLoader&) = delete;

  // Takes one message (its type byte and payload). Returns false after the end message, which
  // commits what was loaded. Raises Exception "Cannot open the database '<path>': <reason>."
  // for a failure message (its reason), a damaged message, or what SQLite refuses.
  bool Take(const uint8_t* message, size_t size);

 private:
  void Exec(const String& sql);

  const String& path_;
  sqlite3* db_;
  sqlite3_stmt* insert_ = nullptr;
  unsigned columns_ = 0;
  std::vector<Kind> kinds_;
  bool first_ = true;
};

}  // namespace jet
