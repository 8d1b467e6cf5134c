// Helpers for the tests that work on real files (rtl, win, support, jetwrite): whole-file reads and writes,
// and a fixture with a private folder of its own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

// The whole content of the file at `path` ("" when it cannot be read).
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Makes the file at `path` hold exactly `bytes`. REQUIRES: its folder exists.
inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A test with a private, empty folder `folder_` below the system temporary folder, named `name`
// followed by the process id; the folder and everything in it go when the test ends.
class TempFolderTest : public ::testing::Test {
 protected:
  explicit TempFolderTest(std::string name) : name_(std::move(name)) {}
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / (name_ + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;

 private:
  std::string name_;
};
