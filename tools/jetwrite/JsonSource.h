// The readable source of a sample database: one JSON file with its tables, fields and rows
// (format in the team's common brief), read into the tables the Jet writer takes. Fields marked
// with "cipher": NAME are stored as hex cipher text made with the key text given for NAME. A field
// with "addedAfter": N was added after the table's first N rows were written (they do not hold
// it); one with "deleted": true was deleted after the rows were written (they still hold it).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "JetWriter.h"

namespace jet {

// Enciphers UTF-8 `text` with `keyText`, returning the text to store.
using Encipher = std::function<std::string(const std::string& text, const std::string& keyText)>;

// Parses `json`. `keys` maps cipher names to key texts. Throws std::runtime_error naming the
// place of a fault: invalid JSON, an unknown type or member, a value of the wrong kind, a cipher
// without a key (or without `encipher`).
std::vector<TableDef> ReadJsonSource(const std::string& json, const std::map<std::string, std::string>& keys,
                                     const Encipher& encipher);

}  // namespace jet
