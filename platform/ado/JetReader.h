// Reading a Jet 4.0 file into an SQLite database: every user table, in its own column and row
// order, with NULL kept apart from empty text and memo text of any length whole.
//
// libmdb does the reading in a child process that streams the tables back; a file that makes
// libmdb crash or loop costs the child only. The child is the running program's own executable
// started afresh with the reader argument, which this library recognises before the program's
// main runs, in every program that links it. Used by TADOConnection.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "System.h"

struct sqlite3;

namespace jet {

// The first argument that starts a program as the reading child (followed by the file's path;
// the stream goes to descriptor 3).
inline constexpr char kReaderArgument[] = "--jet-reader-child";

// Checks the file at `path` (a resolved native path) and loads its user tables into `db`, an
// empty database. Raises Exception with the reason for a missing, empty, truncated, foreign or
// damaged file, and when the reader stops making progress for longer than the time limit.
void LoadJetFile(const String& path, sqlite3* db);

// Jet 4 text as UTF-8: UTF-16LE, or the compressed form (FF FE, then 1-byte characters, a 0 byte
// switching between 1- and 2-byte characters). A lone surrogate becomes U+FFFD.
std::string DecodeText(const uint8_t* bytes, size_t size);

// `identifier` in double quotes (doubled inside) as SQLite takes the names of loaded tables and
// columns, which are the Jet file's own.
std::string QuotedName(const std::string& identifier);

// How long the reader may go without producing anything before it is given up (default 5 s).
void SetReadIdleLimit(std::chrono::milliseconds limit);
std::chrono::milliseconds ReadIdleLimit();

}  // namespace jet
