#include "JsonSource.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace jet {

namespace {

using nlohmann::json;

// Refuses unlisted members, so that a misspelt one such as "sise" is reported instead of being
// ignored. Callers look members up only after this call, relying on its check that the value is an
// object.
void OnlyMembers(const json& object, const std::set<std::string>& allowed, const std::string& where) {
  if (!object.is_object()) throw std::runtime_error(where + ": an object is expected");
  for (const auto& [key, value] : object.items())
    if (!allowed.count(key)) throw std::runtime_error(where + ": unknown member \"" + key + "\"");
}

}  // namespace

std::vector<TableDef> ReadJsonSource(const std::string& text, const std::map<std::string, std::string>& keys,
                                     const Encipher& encipher) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    throw std::runtime_error(std::string("invalid JSON: ") + e.what());
  }
  OnlyMembers(doc, {"tables"}, "the source");
  if (!doc.contains("tables") || !doc["tables"].is_array())
    throw std::runtime_error("the source: \"tables\" must be a list");

  std::vector<TableDef> tables;
  for (const json& jt : doc["tables"]) {
    OnlyMembers(jt, {"name", "fields", "rows"}, "a table");
    if (!jt.contains("name") || !jt["name"].is_string()) throw std::runtime_error("a table without a name");
    TableDef t;
    t.name = jt["name"].get<std::string>();
    const std::string where = "table \"" + t.name + "\"";
    if (!jt.contains("fields") || !jt["fields"].is_array())
      throw std::runtime_error(where + ": \"fields\" must be a list");
    std::vector<std::string> ciphers;
    for (const json& jf : jt["fields"]) {
      OnlyMembers(jf, {"name", "type", "size", "cipher", "addedAfter", "deleted"}, where + ", a field");
      if (!jf.contains("name") || !jf["name"].is_string()) throw std::runtime_error(where + ": a field without a name");
      FieldDef f;
      f.name = jf["name"].get<std::string>();
      const std::string fwhere = where + ", field \"" + f.name + "\"";
      std::string type = jf.value("type", "");
      if (type == "long")
        f.type = FieldType::Long;
      else if (type == "integer")
        f.type = FieldType::Integer;
      else if (type == "text")
        f.type = FieldType::Text;
      else if (type == "memo")
        f.type = FieldType::Memo;
      else
        throw std::runtime_error(fwhere + ": unknown type \"" + type + "\"");
      if (jf.contains("size")) {
        if (f.type != FieldType::Text || !jf["size"].is_number_integer())
          throw std::runtime_error(fwhere + ": \"size\" is a whole number, for text fields only");
        f.size = jf["size"].get<int>();
      }
      if (jf.contains("addedAfter")) {
        if (!jf["addedAfter"].is_number_unsigned())
          throw std::runtime_error(fwhere + ": \"addedAfter\" is the number of rows written before the field");
        f.addedAfter = jf["addedAfter"].get<size_t>();
      }
      if (jf.contains("deleted")) {
        if (!jf["deleted"].is_boolean()) throw std::runtime_error(fwhere + ": \"deleted\" is true or false");
        f.deleted = jf["deleted"].get<bool>();
      }
      std::string cipher;
      if (jf.contains("cipher")) {
        if (!jf["cipher"].is_string() || (f.type != FieldType::Text && f.type != FieldType::Memo))
          throw std::runtime_error(fwhere + ": \"cipher\" names a key, for text and memo fields only");
        cipher = jf["cipher"].get<std::string>();
        if (!keys.count(cipher)) throw std::runtime_error(fwhere + ": no --key given for cipher \"" + cipher + "\"");
        if (!encipher) throw std::runtime_error(fwhere + ": this build of the writer cannot encipher");
      }
      ciphers.push_back(cipher);
      t.fields.push_back(f);
    }
    if (jt.contains("rows")) {
      if (!jt["rows"].is_array()) throw std::runtime_error(where + ": \"rows\" must be a list");
      size_t r = 0;
      for (const json& jr : jt["rows"]) {
        ++r;
        const std::string rwhere = where + ", row " + std::to_string(r);
        if (!jr.is_object()) throw std::runtime_error(rwhere + ": an object is expected");
        for (const auto& [key, value] : jr.items()) {
          bool known = false;
          for (const FieldDef& f : t.fields) known = known || f.name == key;
          if (!known) throw std::runtime_error(rwhere + ": no field \"" + key + "\"");
        }
        std::vector<Value> row;
        for (size_t i = 0; i < t.fields.size(); ++i) {
          const FieldDef& f = t.fields[i];
          auto it = jr.find(f.name);
          if (it == jr.end() || it->is_null()) {
            row.emplace_back(std::nullopt);
          } else if (f.type == FieldType::Long || f.type == FieldType::Integer) {
            if (!it->is_number_integer())
              throw std::runtime_error(rwhere + ", field \"" + f.name + "\": a whole number is expected");
            row.emplace_back(it->get<int64_t>());
          } else if (it->is_object() && !ciphers[i].empty()) {
            // {"stored": "..."}: the text stands in the file as written, not enciphered (for
            // content that must carry a cipher field no key opens).
            OnlyMembers(*it, {"stored"}, rwhere + ", field \"" + f.name + "\"");
            if (!it->contains("stored") || !(*it)["stored"].is_string())
              throw std::runtime_error(rwhere + ", field \"" + f.name + "\": \"stored\" must be a text");
            row.emplace_back((*it)["stored"].get<std::string>());
          } else {
            if (!it->is_string()) throw std::runtime_error(rwhere + ", field \"" + f.name + "\": a text is expected");
            std::string value = it->get<std::string>();
            if (!ciphers[i].empty()) value = encipher(value, keys.at(ciphers[i]));
            row.emplace_back(std::move(value));
          }
        }
        t.rows.push_back(std::move(row));
      }
    }
    tables.push_back(std::move(t));
  }
  return tables;
}

}  // namespace jet
