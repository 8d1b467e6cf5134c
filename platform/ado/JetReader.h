// Reading a Jet 4.0 file into an SQLite database: every user table, in its own column and row
// order, with NULL kept apart from empty text and memo text of any length whole. Used by
// TADOConnection.
//
// The file is checked first (JetFileCheck); libmdb then reads it in a child process
// (ReaderProcess, JetTableReader) that streams the tables back (ReaderStream) into SQLite
// (SqliteLoader). A file that makes libmdb crash or loop costs the child only.
#pragma once

#include <chrono>

#include "System.h"

struct sqlite3;

namespace jet {

// Checks the file at `path` (a resolved native path) and loads its user tables into `db`, an
// empty database. Raises Exception with the reason for a missing, empty, truncated, foreign or
// damaged file, and when the reader stops making progress for longer than the time limit.
void LoadJetFile(const String& path, sqlite3* db);

// How long the reader may go without producing anything before it is given up (default 5 s).
void SetReadIdleLimit(std::chrono::milliseconds limit);
std::chrono::milliseconds ReadIdleLimit();

}  // namespace jet
