// Test helpers: a private folder, and Jet files written into it from tables built in code.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "JetWriter.h"

// Owns one uniquely named folder for its lifetime and deletes it with its contents at the end.
// Copying is disabled because two owners would remove the same folder.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp writes the final name over the XXXXXX, so it needs a modifiable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "ado-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the path is returned.
    std::ofstream(File(name), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return File(name);
  }
  std::string WriteDatabase(const std::string& name, const std::vector<jet::TableDef>& tables) const {
    return Write(name, jet::WriteDatabase(tables));
  }

 private:
  std::filesystem::path path_;
};

inline jet::Value Num(int64_t n) { return jet::Value(n); }
inline jet::Value Txt(const std::string& s) { return jet::Value(s); }
inline const jet::Value kNull = std::nullopt;
