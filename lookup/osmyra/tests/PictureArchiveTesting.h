// What the picture archive tests share: a fresh program folder (its path holds blanks) in a
// scratch folder of its own, and looks at what lies in it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Forms.h"

namespace fs = std::filesystem;

class PictureArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/picture-archive-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    scratch_ = pattern;
    program_ = scratch_ / "Osmyra Program Folder";
    elsewhere_ = scratch_ / "elsewhere";
    fs::create_directories(program_);
    fs::create_directories(elsewhere_);
    saved_ = fs::current_path();
    fs::current_path(elsewhere_);  // the caller's working folder is not the program's
  }
  void TearDown() override {
    fs::current_path(saved_);
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
  }

  // The program folder as the caller passes it: with its trailing separator.
  std::string Folder() const { return program_.string() + "/"; }

  static int CountFiles(const fs::path& folder) {
    if (!fs::is_directory(folder)) return -1;
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder)) n += entry.is_regular_file() ? 1 : 0;
    return n;
  }
  // Every entry of `folder`, for a failure message.
  static std::string Listing(const fs::path& folder) {
    std::string names;
    for (const auto& entry : fs::directory_iterator(folder)) names += entry.path().filename().string() + " ";
    return names;
  }

  fs::path scratch_, program_, elsewhere_, saved_;
};
