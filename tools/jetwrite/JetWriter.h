// Writes a Jet 4.0 database file from tables held in memory: the build-time maker of our sample
// databases (tool `jetwrite`) and of the test and benchmark fixtures.
//
// The file holds the least a Jet 4.0 reader needs: the header page, the system catalog with one
// row per table, and per table its definition, its data pages and its long-value pages. There are
// no indexes and no properties. The output depends on the input alone (byte-identical runs).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace jet {

enum class FieldType { Long, Integer, Text, Memo };

struct FieldDef {
  std::string name;  // UTF-8, at most 64 characters
  FieldType type = FieldType::Text;
  int size = 255;  // characters, Text only (1..255)
  // The field was added to the table after its first `addedAfter` rows were written: those rows
  // do not hold it (their value for it is NULL). A field never comes before one added later.
  size_t addedAfter = 0;
  // The field was deleted from the table after the rows were written: the rows still hold it (and
  // its value), the table's definition lists it no more.
  bool deleted = false;
};

// A value: absent = NULL; a number for Long/Integer fields, UTF-8 text for Text/Memo fields.
using Value = std::optional<std::variant<int64_t, std::string>>;

struct TableDef {
  std::string name;  // UTF-8, at most 64 characters
  std::vector<FieldDef> fields;
  std::vector<std::vector<Value>> rows;  // each row holds one value per field, in field order
  // The table's property block as the catalog stores it (raw bytes); empty: no properties.
  std::string properties = {};
};

// Returns the bytes of the Jet 4.0 file holding `tables` in their order, their fields and rows in
// the given order. Throws std::runtime_error naming the table, row and field for a value that does
// not fit its field (wrong kind, out of range, text longer than its size, invalid UTF-8, a value
// in a row written before its field was added), a row too long for a page, a duplicate name, a
// field before one added earlier, a table of deleted fields only, or a table beyond the format's
// limits.
std::string WriteDatabase(const std::vector<TableDef>& tables);

// UTF-8 -> UTF-16 code units. Throws std::runtime_error for invalid UTF-8.
std::u16string Utf8ToUtf16(const std::string& text);

}  // namespace jet
