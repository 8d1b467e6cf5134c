// benchgen: the generated databases of the program bench. Reads a program's sample source (the
// JSON that jetwrite reads), repeats the rows of its record table until it holds RECORDS rows
// (numbering the table's first long field 1, 2, ...), keeps the other tables as they are, and
// writes the same tables twice: as a Jet 4.0 file and as an SQLite file for the sqlite3 reference.
//   benchgen <source.json> <table> <records> <out.mdb> <out.sqlite>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "AnsiCodePage.h"
#include "DESEncrypt.h"
#include "JsonSource.h"

namespace {

// Turns one JSON sample into two databases with the same rows. main reads the tables with their
// texts enciphered on the way, grows the named table in memory, and only then hands the one list
// to jet::WriteDatabase and WriteSqlite, so both files come from the same data. Exec runs
// statements that return no rows and turns an SQLite error into an exception; main catches that,
// prints the reason and returns 1. The Jet file is written first, so a failure on the SQLite side
// leaves it in place.
void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string reason = error ? error : "sqlite error";
    sqlite3_free(error);
    throw std::runtime_error(reason + " in: " + sql);
  }
}

// Table and field names cannot be bound as parameters, so they are written into the SQL with inner
// quotes doubled: a"b becomes "a""b".
std::string Quoted(const std::string& name) {
  std::string out = "\"";
  for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

void WriteSqlite(const std::vector<jet::TableDef>& tables, const std::string& path) {
  // sqlite3_open would open an existing file, and CREATE TABLE would then fail on the tables of an
  // earlier run.
  std::remove(path.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot create " + path);
  try {
    // One transaction covers all tables; otherwise SQLite would commit each INSERT by itself,
    // which is very slow for many rows.
    Exec(db, "BEGIN");
    for (const jet::TableDef& t : tables) {
      std::string create = "CREATE TABLE " + Quoted(t.name) + " (",
                  insert = "INSERT INTO " + Quoted(t.name) + " VALUES (";
      for (size_t i = 0; i < t.fields.size(); ++i) {
        // Only the two whole-number types become INTEGER; every other field type is declared TEXT.
        const bool number = t.fields[i].type == jet::FieldType::Long || t.fields[i].type == jet::FieldType::Integer;
        create += (i ? ", " : "") + Quoted(t.fields[i].name) + (number ? " INTEGER" : " TEXT");
        insert += i ? ", ?" : "?";
      }
      Exec(db, create + ")");
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
      for (const auto& row : t.rows) {
        for (size_t i = 0; i < row.size(); ++i) {
          // SQLite numbers its parameters from 1, the row's values from 0.
          const int column = static_cast<int>(i + 1);
          if (!row[i])
            sqlite3_bind_null(statement, column);
          else if (const auto* n = std::get_if<int64_t>(&*row[i]))
            sqlite3_bind_int64(statement, column, *n);
          else {
            const std::string& s = std::get<std::string>(*row[i]);
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
            sqlite3_bind_text(statement, column, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
          }
        }
        if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        // A stepped statement must be reset before new values can be bound to it.
        sqlite3_reset(statement);
      }
      sqlite3_finalize(statement);
    }
    Exec(db, "COMMIT");
  } catch (...) {
    sqlite3_close(db);
    throw;
  }
  sqlite3_close(db);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: benchgen <source.json> <table> <records> <out.mdb> <out.sqlite>\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    std::ostringstream source;
    source << in.rdbuf();
    const std::map<std::string, std::string> keys = {{"varnel", BENCH_KEY_VARNEL},
                                                     {"osmyra", BENCH_KEY_OSMYRA},
                                                     {"trevask", BENCH_KEY_TREVASK},
                                                     {"article", BENCH_KEY_ARTICLE}};
    // Texts are converted to code-page bytes before enciphering, because those are the bytes the
    // readers expect after deciphering.
    auto tables = jet::ReadJsonSource(source.str(), keys, [](const std::string& text, const std::string& key) {
      return DESEncryptHex(StringToAnsi(text), key);
    });
    const long records = std::stol(argv[3]);
    bool found = false;
    for (jet::TableDef& t : tables) {
      if (t.name != argv[2]) continue;
      found = true;
      // Also keeps the modulo below from dividing by zero.
      if (t.rows.empty()) throw std::runtime_error("table " + t.name + " has no sample rows");
      // The field count stands for "no long field"; the loop stops at the first one it finds.
      size_t idField = t.fields.size();
      for (size_t i = 0; i < t.fields.size() && idField == t.fields.size(); ++i)
        if (t.fields[i].type == jet::FieldType::Long) idField = i;
      const auto sample = t.rows;
      t.rows.clear();
      t.rows.reserve(static_cast<size_t>(records));
      for (long i = 0; i < records; ++i) {
        // With 3 sample rows and 7 records the rows used are 0, 1, 2, 0, 1, 2, 0, numbered 1 to 7.
        // The number replaces whatever the sample held, a null included.
        t.rows.push_back(sample[static_cast<size_t>(i) % sample.size()]);
        if (idField < t.fields.size()) t.rows.back()[idField].emplace(std::in_place_type<int64_t>, i + 1);
      }
    }
    if (!found) throw std::runtime_error(std::string("no table ") + argv[2]);
    const std::string bytes = jet::WriteDatabase(tables);
    std::ofstream out(argv[4], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing forces the buffered bytes out, so a full disk is noticed here and not lost in the
    // destructor.
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[4]);
    WriteSqlite(tables, argv[5]);
  } catch (const std::exception& e) {
    std::cerr << "benchgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
