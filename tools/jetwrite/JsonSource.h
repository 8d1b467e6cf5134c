// The readable source of a sample database, read into the tables the Jet writer takes. The
// source is one UTF-8 JSON object:
//
//   {"tables": [
//     {"name": "data",
//      "fields": [{"name": "编号", "type": "long"},
//                 {"name": "标题", "type": "text", "size": 255},
//                 {"name": "内容", "type": "memo", "cipher": "varnel"}],
//      "rows": [{"编号": 1, "标题": "百会穴", "内容": "..."},
//               {"编号": 2, "内容": {"stored": "3F2A"}}]}]}
//
// A field's "type" is "long", "integer", "text" (with an optional whole "size") or "memo". A row
// names fields of its table only; a field it leaves out or gives as null is NULL. A text or memo
// field with "cipher": NAME is stored as hex cipher text made with the key text given for NAME;
// a row value {"stored": "..."} in such a field stands in the file as written. A field with
// "addedAfter": N was added after the table's first N rows were written (they do not hold it);
// one with "deleted": true was deleted after the rows were written (they still hold it). No
// other member is allowed anywhere.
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
