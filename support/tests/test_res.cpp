// SaveResourceToFile and the resource lookup under it, on resources this test embeds:
// RESBUILD/MDB (a fixture file), IMAGES/EXE (made during the build, 3 MB, every byte value),
// EMPTY/BIN (0 bytes).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "FixtureBytes.h"
#include "ResourceStream.h"
#include "TestFiles.h"
#include "res.h"

namespace fs = std::filesystem;

namespace {

// For the tests that write files: they build their paths from folder_. The ModuleResources tests
// only read embedded resources and do without it.
class SaveResource : public TempFolderTest {
 protected:
  SaveResource() : TempFolderTest("res_test_") {}
};

// Points TMPDIR at `folder` while it lives.
class TTemporaryFolderIs {
 public:
  explicit TTemporaryFolderIs(const std::string& folder) {
    const char* before = std::getenv("TMPDIR");
    had_ = before != nullptr;
    if (had_) before_ = before;
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TTemporaryFolderIs() {
    if (had_)
      setenv("TMPDIR", before_.c_str(), 1);
    else
      unsetenv("TMPDIR");
  }

 private:
  bool had_;
  std::string before_;
};

}  // namespace

TEST(ModuleResources, FoundByNameAndTypeInAnyLetterCase) {
  struct Case {
    const char* name;
    const char* type;
    bool found;
  };
  const Case cases[] = {
      {"ResBuild", "mdb", true}, {"RESBUILD", "MDB", true},   {"resbuild", "Mdb", true},
      {"Images", "exe", true},   {"empty", "bin", true},      {"ResBuild", "exe", false},
      {"ResBuil", "mdb", false}, {"ResBuildX", "mdb", false}, {"", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindModuleResource(c.name, c.type) != nullptr, c.found) << c.name << "/" << c.type;
}

TEST(ModuleResources, HoldTheExactBytesWithoutCopies) {
  const ResourceBlock* text = FindModuleResource("ResBuild", "mdb");
  ASSERT_NE(text, nullptr);
  // The explicit size keeps zero bytes inside the data from ending the comparison early.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(text->data), text->size), ReadFile(RESBUILD_FIXTURE));

  const ResourceBlock* generated = FindModuleResource("Images", "exe");
  ASSERT_NE(generated, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(generated->data), generated->size), FixtureBytes(kFixtureSize));
  EXPECT_EQ(FindModuleResource("EMPTY", "BIN")->size, 0u);

  TResourceStream stream(HInstance, "images", "EXE");
  // Compares addresses, not content: the stream has to hand out the embedded bytes in place.
  EXPECT_EQ(stream.Memory(), generated->data);
  EXPECT_EQ(stream.Size(), static_cast<std::int64_t>(kFixtureSize));
}

TEST(ModuleResources, MissingResourceRaisesResNotFoundWithItsName) {
  try {
    TResourceStream stream(HInstance, "Nope", "mdb");
    // Reached only if the constructor did not throw; without it a lookup that wrongly succeeds
    // would pass unnoticed.
    FAIL() << "no error";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(), "Resource Nope not found");
  }
}

TEST_F(SaveResource, WritesTheExactBytesOwnerOnlyInTheTemporaryFolder) {
  const fs::path target = folder_ / "Images.exe";
  const mode_t umaskBefore = umask(022);
  // Beside a program: the rights the umask gives, as any file a user's program saves.
  SaveResourceToFile("Images", "exe", target.string());
  EXPECT_EQ(ReadFile(target), FixtureBytes(kFixtureSize));
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  // In the shared temporary folder: the user's alone, whichever way its path is written.
  fs::remove(target);
  const TTemporaryFolderIs temporary(folder_.string());
  SaveResourceToFile("Images", "exe", folder_.string() + "/\\Images.exe");
  EXPECT_EQ(ReadFile(target), FixtureBytes(kFixtureSize));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  umask(umaskBefore);
}

TEST_F(SaveResource, ReplacesALongerFileCompletely) {
  const fs::path target = folder_ / "_Varnel.dll";
  const fs::perms shared = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
  for (bool inTemporaryFolder : {false, true}) {
    SCOPED_TRACE(inTemporaryFolder);
    const TTemporaryFolderIs temporary(inTemporaryFolder ? folder_.string() : folder_.parent_path().string());
    WriteFile(target, std::string(10000, 'x'));
    fs::permissions(target, shared);
    SaveResourceToFile("ResBuild", "mdb", target.string());
    EXPECT_EQ(ReadFile(target), ReadFile(RESBUILD_FIXTURE));
    // In the temporary folder, what others could read before is the user's alone now.
    EXPECT_EQ(fs::status(target).permissions(), inTemporaryFolder ? fs::perms::owner_all : shared);
  }
}

// With no bytes to write, the old content disappears only if opening the target already empties
// it.
TEST_F(SaveResource, ZeroByteResourceMakesAnEmptyFile) {
  const fs::path target = folder_ / "empty.dat";
  WriteFile(target, "old content");
  SaveResourceToFile("empty", "bin", target.string());
  EXPECT_TRUE(fs::exists(target));
  EXPECT_EQ(fs::file_size(target), 0u);
}

TEST_F(SaveResource, TakesWindowsSeparatorsAndOnlyTheExactName) {
  WriteFile(folder_ / "Data.mdb", "the user's own file of another letter case");
  SaveResourceToFile("ResBuild", "mdb", folder_.string() + "\\data.mdb");
  EXPECT_EQ(ReadFile(folder_ / "data.mdb"), ReadFile(RESBUILD_FIXTURE));
  EXPECT_EQ(ReadFile(folder_ / "Data.mdb"), "the user's own file of another letter case");
}

TEST_F(SaveResource, MissingResourceTouchesNothing) {
  const fs::path existing = folder_ / "data.mdb";
  WriteFile(existing, "keep me");
  // The time stamp also catches a rewrite with the same bytes, which comparing the content would
  // miss.
  const auto before = fs::last_write_time(existing);
  EXPECT_THROW(SaveResourceToFile("Nope", "mdb", existing.string()), EResNotFound);
  EXPECT_EQ(ReadFile(existing), "keep me");
  EXPECT_EQ(fs::last_write_time(existing), before);
  // The same failure with a path where nothing exists yet: the stream's constructor throws before
  // SaveToFile is reached, so no empty file may be left.
  EXPECT_THROW(SaveResourceToFile("Nope", "mdb", (folder_ / "new.mdb").string()), EResNotFound);
  EXPECT_FALSE(fs::exists(folder_ / "new.mdb"));
}

TEST_F(SaveResource, MissingFolderIsNotCreated) {
  const fs::path target = folder_ / "missing" / "data.mdb";
  try {
    SaveResourceToFile("ResBuild", "mdb", target.string());
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    // Both the path and the system's reason must be in the message, since it is what tells the
    // caller which file failed and why.
    EXPECT_NE(e.Message().find(target.string()), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("No such file or directory"), std::string::npos) << e.Message();
  }
  EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

TEST_F(SaveResource, SymbolicLinkAtTheTargetIsNotFollowed) {
  const fs::path victim = folder_ / "victim.txt";
  WriteFile(victim, "precious");
  const fs::path link = folder_ / "_Varnel.dll";
  fs::create_symlink(victim, link);
  EXPECT_THROW(SaveResourceToFile("ResBuild", "mdb", link.string()), EFCreateError);
  EXPECT_EQ(ReadFile(victim), "precious");
  // The link must also survive as a link; replacing it with a regular file would leave the victim
  // intact too.
  EXPECT_TRUE(fs::is_symlink(link));

  // A dangling link is not a way to create a file elsewhere either.
  const fs::path dangling = folder_ / "dangling.dll";
  fs::create_symlink(folder_ / "elsewhere.dll", dangling);
  EXPECT_THROW(SaveResourceToFile("ResBuild", "mdb", dangling.string()), EFCreateError);
  EXPECT_FALSE(fs::exists(folder_ / "elsewhere.dll"));
}

TEST_F(SaveResource, FolderOrSomeoneElsesFileAtTheTargetIsLeftAlone) {
  fs::create_directory(folder_ / "data.mdb");
  EXPECT_THROW(SaveResourceToFile("ResBuild", "mdb", (folder_ / "data.mdb").string()), EFCreateError);
  EXPECT_TRUE(fs::is_directory(folder_ / "data.mdb"));

  // Giving a file to another owner takes root. The folder checks above have run by then, so other
  // users skip only the second half.
  if (geteuid() != 0) GTEST_SKIP() << "making a file of another user needs root";
  const fs::path foreign = folder_ / "foreign.mdb";
  WriteFile(foreign, "not yours");
  ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
  // Root can normally write any file whatever its mode, so the refusal has to come from the
  // ownership, not from a denied access.
  EXPECT_THROW(SaveResourceToFile("ResBuild", "mdb", foreign.string()), EFCreateError);
  EXPECT_EQ(ReadFile(foreign), "not yours");
}

TEST_F(SaveResource, UnwritableFolderFailsWithCreateError) {
  // Permission bits do not hold root back, so the save would succeed and the expectation would
  // fail.
  if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(SaveResourceToFile("ResBuild", "mdb", (folder_ / "data.mdb").string()), EFCreateError);
  // Write permission comes back so that the folder's entries can be removed again.
  fs::permissions(folder_, fs::perms::owner_all);
}

// Under a file size limit the system writes less, then nothing: the rest is tried once more and
// the failure is the stream's write error; the file keeps what was written. Runs in a child.
[[noreturn]] void SaveUnderSizeLimit(const fs::path& target, rlim_t bytes) {
  // By default this signal ends the process; when it is ignored, the write past the limit returns
  // an error that the stream can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  // The limit holds for the whole process, and without privileges a lowered hard limit cannot be
  // raised again, hence the child process.
  limit.rlim_cur = limit.rlim_max = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
  try {
    SaveResourceToFile("Images", "exe", target.string());
  } catch (const EWriteError& e) {
    // The exit code tells the outcomes apart: 0 for the expected message, 2 for another message, 3
    // for another exception and 1 for no exception.
    std::_Exit(e.Message() == "Stream write error" ? 0 : 2);
  } catch (...) {
    std::_Exit(3);
  }
  std::_Exit(1);
}

TEST_F(SaveResource, WriteThatMakesNoProgressRaisesStreamWriteError) {
  const fs::path target = folder_ / "Images.exe";
  // The limit of 100000 bytes is far below kFixtureSize, so the write is cut short. The parent
  // keeps its own limits and can then read what the child left: exactly the first 100000 bytes.
  EXPECT_EXIT(SaveUnderSizeLimit(target, 100000), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadFile(target), FixtureBytes(kFixtureSize).substr(0, 100000));
}
