// Runs a fuzz target once over every file of its saved corpus (the folder given on the command
// line), each file a test case of its own, so that every input ever found to fail stays a test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::filesystem::path>& CorpusFiles() {
  static std::vector<std::filesystem::path> files;
  return files;
}

class CorpusInput : public ::testing::Test {
 public:
  explicit CorpusInput(std::filesystem::path file) : file_(std::move(file)) {}
  void TestBody() override {
    std::ifstream in(file_, std::ios::binary);
    ASSERT_TRUE(in) << file_;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A copy of exactly the input's size, so that a read past its end is caught as in fuzzing.
    std::vector<uint8_t> data(bytes.begin(), bytes.end());
    EXPECT_EQ(LLVMFuzzerTestOneInput(data.data(), data.size()), 0);
  }

 private:
  std::filesystem::path file_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  for (const auto& item : std::filesystem::directory_iterator(argv[1]))
    if (item.is_regular_file()) CorpusFiles().push_back(item.path());
  std::sort(CorpusFiles().begin(), CorpusFiles().end());
  if (CorpusFiles().empty()) {
    fprintf(stderr, "%s: no corpus files\n", argv[1]);
    return 1;
  }
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  for (const auto& file : CorpusFiles()) {
    ::testing::RegisterTest("Corpus", file.filename().string().c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [file]() -> ::testing::Test* { return new CorpusInput(file); });
  }
  return RUN_ALL_TESTS();
}
