// Text rewriting and the file helpers the programs rely on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "SysUtils.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

// The search runs once over the original text and does not look again at what it inserted: "aaa"
// with "a" to "aa" gives six letters, and "abab" with "ab" to "b" gives "bb".
TEST(StringReplace, ScansOnceFromTheLeftWithoutRescanningInsertedText) {
  const TReplaceFlags all{TReplaceFlag::rfReplaceAll};
  struct Case {
    std::string text, from, to;
    TReplaceFlags flags;
    std::string expected;
  };
  // Matches are taken from the left and do not overlap, so in "aaa" the first pair becomes "b" and
  // the last letter stays: "ba". An empty search text leaves the text as it is, and without
  // rfReplaceAll the first match alone changes.
  const Case cases[] = {
      {"aaa", "a", "aa", all, "aaaaaa"},
      {"aaaa", "aa", "a", all, "aa"},
      {"aaa", "aa", "b", all, "ba"},
      {"abab", "ab", "b", all, "bb"},
      {"xAx", "a", "b", all, "xAx"},
      {"a-a-a", "a", "b", {}, "b-a-a"},
      {"xAxa", "a", "b", {TReplaceFlag::rfReplaceAll, TReplaceFlag::rfIgnoreCase}, "xbxb"},
      {"text", "", "x", all, "text"},
      {"", "a", "b", all, ""},
      {"第一行<br>第二行<br>", "<br>", "\r\n", all, "第一行\r\n第二行\r\n"},
      {"<<br>>", "<br>", "<br><br>", all, "<<br><br>>"},
      {"remove me please", " me", "", all, "remove please"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringReplace(c.text, c.from, c.to, c.flags), c.expected) << c.text << " / " << c.from;
}

namespace {

// The stored names mix upper and lower case on purpose, so that the tests can ask for them in
// another case.
class Files : public TempFolderTest {
 protected:
  Files() : TempFolderTest("rtl_test_") {}
  void SetUp() override {
    TempFolderTest::SetUp();
    fs::create_directories(folder_ / "Sub Folder");
    std::ofstream(folder_ / "Data.mdb") << "db";
    std::ofstream(folder_ / "Sub Folder" / "Page.HTM") << "page";
  }
  std::string F() const { return folder_.string(); }
};

}  // namespace

TEST_F(Files, ResolvePathFindsAnExistingNameInAnyLetterCase) {
  struct Case {
    std::string asked;
    std::string expected;
  };
  // Parts found on disk take the disk's spelling; from the first missing part on, the asked
  // spelling stays and just the backslashes turn, so "/sub folder/new.htm" becomes "/Sub
  // Folder/new.htm".
  const Case cases[] = {
      {F() + "/Data.mdb", F() + "/Data.mdb"},
      {F() + "/data.mdb", F() + "/Data.mdb"},
      {F() + "\\DATA.MDB", F() + "/Data.mdb"},
      {F() + "\\sub folder\\page.htm", F() + "/Sub Folder/Page.HTM"},
      {F() + "/SUB FOLDER/", F() + "/Sub Folder/"},
      {F() + "\\missing.mdb", F() + "/missing.mdb"},
      {F() + "/sub folder/new.htm", F() + "/Sub Folder/new.htm"},
      {F() + "/missing folder/X.htm", F() + "/missing folder/X.htm"},
      {"relative\\Name.txt", "relative/Name.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.asked), c.expected) << c.asked;
  EXPECT_TRUE(FileExists(F() + "\\data.MDB"));
  EXPECT_TRUE(DirectoryExists(F() + "\\sub folder"));
  EXPECT_FALSE(FileExists(F() + "\\sub folder"));
}

TEST_F(Files, DeleteFileRemovesALinkAndNeverItsTarget) {
  fs::create_symlink(folder_ / "Data.mdb", folder_ / "link.mdb");
  fs::create_directory_symlink(folder_ / "Sub Folder", folder_ / "linked folder");
  EXPECT_TRUE(DeleteFile(F() + "\\LINK.mdb"));
  // symlink_status looks at the link itself. A plain exists follows it and would also be false for
  // a link left behind without its target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder_ / "link.mdb")));
  EXPECT_TRUE(fs::exists(folder_ / "Data.mdb"));
  // A link to a folder can be deleted although a folder cannot; the page inside the target has to
  // survive.
  EXPECT_TRUE(DeleteFile(F() + "/linked folder"));
  EXPECT_TRUE(fs::exists(folder_ / "Sub Folder" / "Page.HTM"));

  EXPECT_FALSE(DeleteFile(F() + "/Sub Folder"));  // a folder is no file
  EXPECT_FALSE(DeleteFile(F() + "/missing"));
  EXPECT_TRUE(DeleteFile(F() + "/data.mdb"));
  EXPECT_FALSE(fs::exists(folder_ / "Data.mdb"));
}
