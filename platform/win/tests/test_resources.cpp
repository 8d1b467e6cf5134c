// The resource registry as a second executable sees it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Resources.h"

namespace {

std::string Text(const ResourceBlock* block) {
  // A missing block becomes readable text, so a failed lookup shows in the comparison instead of
  // reading through null.
  return block ? std::string(reinterpret_cast<const char*>(block->data), block->size) : "<missing>";
}

}  // namespace

TEST(ModuleResources, EachExecutableSeesItsOwnOnly) {
  std::ifstream in(GREETING_FIXTURE, std::ios::binary);
  std::ostringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(Text(FindModuleResource("greeting", "TXT")), expected.str());
  EXPECT_EQ(FindModuleResource("ResBuild", "mdb"), nullptr);  // embedded by test_support only
}

TEST(ModuleResources, NonAsciiNamesMatchExactly) {
  EXPECT_NE(FindModuleResource("中文名", "类型"), nullptr);
  // Names are compared whole: a leading part such as this one finds nothing.
  EXPECT_EQ(FindModuleResource("中文", "类型"), nullptr);
}

TEST(ModuleResources, FileMadeByAnotherFoldersCommandIsEmbedded) {
  // The block's size sets the length, so an extra newline in the embedded file would fail here.
  EXPECT_EQ(Text(FindModuleResource("Generated", "txt")), "made during the build");
}
