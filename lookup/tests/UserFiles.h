// What the lookup tests use to show that a program keeps its hands off the user's files: a record
// of everything below a folder (links not followed), and a check that after a run every entry of
// the record outside the program's own names is still there unchanged and that whatever is new
// lies under the program's own names.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

// Entry path relative to the recorded folder -> what it is: "folder", "link to <target>", or
// "file " + the file's bytes.
using TUserFiles = std::map<std::string, std::string>;

inline TUserFiles RecordUserFiles(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  TUserFiles files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& path = it->path();
    const std::string name = path.lexically_relative(root).generic_string();
    if (it->is_symlink()) {
      files[name] = "link to " + fs::read_symlink(path).string();
    } else if (it->is_directory()) {
      files[name] = "folder";
    } else {
      std::ifstream in(path, std::ios::binary);
      files[name] = "file " + std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  return files;
}

// Whether `name` is one of `own` or lies inside one of them.
inline bool UnderOwnName(const std::string& name, const std::vector<std::string>& own) {
  for (const std::string& mine : own)
    if (name == mine || name.rfind(mine + "/", 0) == 0) return true;
  return false;
}

// Every entry of `before` outside the program's own names `own` (relative paths) is in `after`
// unchanged; an entry that is new in `after` lies under one of the own names.
inline void ExpectUserFilesKept(const TUserFiles& before, const TUserFiles& after,
                                const std::vector<std::string>& own) {
  for (const auto& [name, what] : before) {
    if (UnderOwnName(name, own)) continue;
    const auto found = after.find(name);
    if (found == after.end()) {
      ADD_FAILURE() << name << " is gone";
    } else if (found->second != what) {
      ADD_FAILURE() << name << " changed: was " << what.substr(0, 60) << ", is " << found->second.substr(0, 60);
    }
  }
  for (const auto& [name, what] : after)
    if (before.count(name) == 0 && !UnderOwnName(name, own))
      ADD_FAILURE() << name << " was written: " << what.substr(0, 60);
}
