// Text rewriting and the file helpers the programs rely on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "SysUtils.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

TEST(StringReplace, ScansOnceFromTheLeftWithoutRescanningInsertedText) {
  const TReplaceFlags all{TReplaceFlag::rfReplaceAll};
  struct Case {
    std::string text, from, to;
    TReplaceFlags flags;
    std::string expected;
  };
  // Tracing "aaaa" with "aa" to "a": matches at 0 and 2 each give one "a", so the result is "aa";
  // a second look at the output would shrink it to "a". In "aaa" the match at 0 uses up two
  // letters and the last one stays, giving "ba". An empty search text matches nowhere and leaves
  // the text as it is.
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

// Gives the tests a folder holding a file and a subfolder with mixed-case names, so that a path
// spelled in other letter case has something to find.
class Files : public TempFolderTest {
 protected:
  Files() : TempFolderTest("rtl_test_") {}
  void SetUp() override {
    TempFolderTest::SetUp();
    fs::create_directories(folder_ / "Sub Folder");
    // The stream is a temporary, so the file is written and closed by the end of the statement.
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
  // Names are matched folder by folder. In "/sub folder/new.htm" the existing folder gets its real
  // spelling although the file is missing, while a missing name stays as asked. Backslashes turn
  // into slashes even in a relative path, and a trailing slash survives.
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
  // A folder found under its name still does not count as a file.
  EXPECT_FALSE(FileExists(F() + "\\sub folder"));
}

TEST_F(Files, TheExactNameWinsAndTheTestReachesTheFileThatOpens) {
  // "Data.mdb" and "data.mdb" now stand side by side, which needs a file system that tells letter
  // case apart. Each spelling must then reach its own file.
  std::ofstream(folder_ / "data.mdb") << "exact";
  EXPECT_EQ(ResolvePath(F() + "\\data.mdb"), F() + "/data.mdb");
  EXPECT_EQ(ResolvePath(F() + "\\Data.mdb"), F() + "/Data.mdb");
  // A dangling link at the exact name is that name: no other letter case stands in for it.
  std::ofstream(folder_ / "PAGE.htm") << "another file";
  fs::create_symlink(folder_ / "nowhere", folder_ / "page.htm");
  EXPECT_EQ(ResolvePath(F() + "/page.htm"), F() + "/page.htm");
  // The link's target is missing, so there is nothing to open. Answering true because of
  // "PAGE.htm" would promise a file that the resolved path does not reach.
  EXPECT_FALSE(FileExists(F() + "/page.htm"));
}

TEST_F(Files, AFolderReachedThroughALinkCountsUnlessLinksAreRefused) {
  fs::create_directory_symlink(folder_ / "Sub Folder", folder_ / "Images");
  fs::create_directory_symlink(folder_ / "nowhere", folder_ / "Dangling");
  std::ofstream(folder_ / "plain") << "no folder";
  struct Case {
    std::string path;
    // followed is the answer of the one-argument call; itself is the answer when the second
    // argument is false and a link no longer counts as a folder.
    bool followed;
    bool itself;
  };
  const Case cases[] = {
      {F() + "/Sub Folder", true, true}, {F() + "\\sub folder\\", true, true}, {F() + "/Images", true, false},
      {F() + "/images/", true, false},   {F() + "/Dangling", false, false},    {F() + "/plain", false, false},
      {F() + "/missing", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirectoryExists(c.path), c.followed) << c.path;
    EXPECT_EQ(DirectoryExists(c.path, false), c.itself) << c.path;
  }
}

TEST_F(Files, CreatingAndDeletingTakeTheExactNameOnly) {
  fs::create_directories(folder_ / "temp");
  std::ofstream(folder_ / "temp" / "mine.txt") << "mine";
  // Lookups accept any letter case, but a deletion that did so would remove a file the caller did
  // not name.
  EXPECT_FALSE(DeleteFile(F() + "\\data.mdb"));  // the user's "Data.mdb" is another file
  EXPECT_TRUE(fs::exists(folder_ / "Data.mdb"));
  EXPECT_TRUE(CreateDir(F() + "\\Temp"));
  EXPECT_TRUE(fs::is_directory(folder_ / "Temp"));
  // An empty "Temp" proves that a new folder was made and that "temp" with its file was not taken
  // for it.
  EXPECT_TRUE(fs::is_empty(folder_ / "Temp"));
  EXPECT_FALSE(CreateDir(F() + "\\Temp"));
}

TEST_F(Files, DeleteFileRemovesALinkAndNeverItsTargetNorAReadOnlyFile) {
  fs::create_symlink(folder_ / "Data.mdb", folder_ / "link.mdb");
  fs::create_directory_symlink(folder_ / "Sub Folder", folder_ / "linked folder");
  EXPECT_TRUE(DeleteFile(F() + "\\link.mdb"));
  // symlink_status looks at the link itself, so the check does not depend on whether the target
  // exists.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder_ / "link.mdb")));
  EXPECT_TRUE(fs::exists(folder_ / "Data.mdb"));
  EXPECT_TRUE(DeleteFile(F() + "/linked folder"));
  EXPECT_TRUE(fs::exists(folder_ / "Sub Folder" / "Page.HTM"));

  // A read-only file (no write permission for its owner) is refused and stays.
  fs::permissions(folder_ / "Data.mdb", fs::perms::owner_read | fs::perms::group_read);
  // On POSIX systems removing a name needs write permission on the folder, not on the file, so
  // this refusal has to come from a look at the file's own mode.
  EXPECT_FALSE(DeleteFile(F() + "/Data.mdb"));
  EXPECT_TRUE(fs::exists(folder_ / "Data.mdb"));
  // Write permission comes back so that the deletion at the end can succeed.
  fs::permissions(folder_ / "Data.mdb", fs::perms::owner_write, fs::perm_options::add);

  EXPECT_FALSE(DeleteFile(F() + "/Sub Folder"));  // a folder is no file
  EXPECT_FALSE(DeleteFile(F() + "/missing"));
  EXPECT_TRUE(DeleteFile(F() + "/Data.mdb"));
  EXPECT_FALSE(fs::exists(folder_ / "Data.mdb"));
}

TEST_F(Files, ABackslashInAFolderNameOnTheDiskIsNeverASeparator) {
  // "my\prog" is one folder; "my/prog" beside it is the user's other folder.
  fs::create_directories(folder_ / "my\\prog");
  fs::create_directories(folder_ / "my" / "prog" / "Temp");
  std::ofstream(folder_ / "my" / "prog" / "Temp" / "mine.txt") << "mine";
  std::ofstream(folder_ / "my" / "prog" / "data.mdb") << "theirs";

  // The program's own folder as the system gives it, and paths the program builds from it.
  const String programFolder = ExtractFilePath(FromNativePath(F() + "/my\\prog/Mirrask"));
  // A backslash that came in through FromNativePath belongs to a name and comes back unchanged,
  // while the extracting functions split at the slashes only: "/a\b/c\d.htm" yields "c\d.htm".
  EXPECT_EQ(ToNativePath(programFolder + "data.mdb"), F() + "/my\\prog/data.mdb");
  EXPECT_EQ(ToNativePath(IncludeTrailingPathDelimiter(programFolder + "Temp")), F() + "/my\\prog/Temp/");
  EXPECT_EQ(ToNativePath(ExtractFileName(FromNativePath("/a\\b/c\\d.htm"))), "c\\d.htm");

  // data.mdb and Temp exist so far only under "my/prog". Finding the file, or failing to create
  // Temp, would mean that the backslash was read as a separator.
  EXPECT_FALSE(FileExists(programFolder + "data.mdb"));
  EXPECT_TRUE(CreateDir(programFolder + "Temp"));
  EXPECT_TRUE(fs::is_directory(folder_ / "my\\prog" / "Temp"));
  EXPECT_FALSE(DeleteFile(programFolder + "data.mdb"));
  EXPECT_TRUE(fs::exists(folder_ / "my" / "prog" / "data.mdb"));
  EXPECT_TRUE(fs::exists(folder_ / "my" / "prog" / "Temp" / "mine.txt"));
}
