// The installer with Osmyra's real picture archive embedded as "IMAGES".
#include <fstream>
#include <functional>
#include <iterator>

#include "PictureArchive.h"
#include "PictureArchiveTesting.h"
#include "Windows.h"

namespace {

TEST_F(PictureArchiveTest, UnpacksAllPicturesBesideTheProgramFromAnotherWorkingFolder) {
  InstallPictureArchive("Images", Folder());

  const fs::path images = program_ / "Images";
  EXPECT_EQ(CountFiles(images), 574) << Listing(program_);
  EXPECT_TRUE(fs::is_regular_file(images / "pic2.jpg"));
  EXPECT_TRUE(fs::is_regular_file(images / "pic575.jpg"));
  EXPECT_FALSE(fs::exists(images / "pic1.jpg"));
  EXPECT_GT(fs::file_size(images / "pic300.jpg"), 100u);
  EXPECT_FALSE(fs::exists(program_ / "Images.exe")) << "the program file is deleted after the run";
  EXPECT_TRUE(fs::is_empty(elsewhere_)) << "nothing lands in the caller's working folder";
}

TEST_F(PictureArchiveTest, ALeftoverProgramFileIsReplacedRunAndDeleted) {
  std::ofstream(program_ / "Images.exe") << "left from an earlier, interrupted start";
  InstallPictureArchive("Images", Folder());
  EXPECT_EQ(CountFiles(program_ / "Images"), 574);
  EXPECT_FALSE(fs::exists(program_ / "Images.exe"));
}

TEST_F(PictureArchiveTest, NothingIsWrittenWhereALinkOrAFileHoldsTheFoldersName) {
  const fs::path pictures = elsewhere_ / "pictures";
  fs::create_directories(pictures);
  std::ofstream(pictures / "pic2.jpg") << "edited by the user";
  const auto plants = {
      std::function<void()>([&] { fs::create_directory_symlink(pictures, program_ / "Images"); }),
      std::function<void()>([&] { fs::create_directory_symlink(elsewhere_ / "missing", program_ / "Images"); }),
      std::function<void()>([&] { std::ofstream(program_ / "Images") << "a file of the user's"; }),
  };
  for (const auto& plant : plants) {
    fs::remove_all(program_ / "Images");
    plant();
    InstallPictureArchive("Images", Folder());
    EXPECT_EQ(Listing(program_), "Images ");
    EXPECT_EQ(Listing(pictures), "pic2.jpg ");
    EXPECT_FALSE(fs::exists(elsewhere_ / "missing"));
  }
  std::ifstream in(pictures / "pic2.jpg");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "edited by the user");
}

// A double quote in the folder's path would end the quoted program path early, so that the command
// line would start whatever program the path up to the quote names.
TEST_F(PictureArchiveTest, AFolderWhosePathHoldsADoubleQuoteStartsNothing) {
  const fs::path quoted = scratch_ / "x\" \"y";
  fs::create_directories(quoted);
  const fs::path other = scratch_ / "x";  // what the command line would start
  std::ofstream(other) << "#!/bin/sh\necho ran > \"" << (scratch_ / "ran").string() << "\"\n";
  fs::permissions(other, fs::perms::owner_all);
  InstallPictureArchive("Images", quoted.string() + "/");
  EXPECT_FALSE(fs::exists(scratch_ / "ran")) << "another program was started";
  EXPECT_TRUE(fs::is_empty(quoted)) << Listing(quoted);
}

TEST_F(PictureArchiveTest, FailuresBeforeTheRunAreSilentAndLeaveNothing) {
  // No resource of that name.
  EXPECT_NO_THROW(InstallPictureArchive("Pictures", Folder()));
  EXPECT_TRUE(fs::is_empty(program_));
  // A program folder that does not exist: the program file cannot be written.
  const fs::path missing = scratch_ / "no such folder";
  EXPECT_NO_THROW(InstallPictureArchive("Images", missing.string() + "/"));
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(PictureArchiveTest, RunAndWaitReportsTheChildsEnd) {
  EXPECT_TRUE(RunAndWait("/bin/sh -c \"exit 0\"", SW_SHOW));
  EXPECT_FALSE(RunAndWait("/bin/sh -c \"exit 2\"", SW_SHOW));
  EXPECT_FALSE(RunAndWait("\"" + Folder() + "missing.exe\" -y", SW_SHOW));
  // The working folder is the one given, else the caller's.
  EXPECT_TRUE(RunAndWait("/bin/sh -c \"touch here\"", SW_SHOW, Folder()));
  EXPECT_TRUE(fs::exists(program_ / "here"));
  EXPECT_TRUE(RunAndWait("/bin/sh -c \"touch here\"", SW_SHOW));
  EXPECT_TRUE(fs::exists(elsewhere_ / "here"));
  // Longer than the 512 characters the command line buffer holds: not started at all.
  const std::string marker = (program_ / "long").string();
  std::string command = "/bin/sh -c \"touch '" + marker + "'\" ";
  command += std::string(513 - command.size(), 'x');
  EXPECT_FALSE(RunAndWait(command, SW_SHOW));
  EXPECT_FALSE(fs::exists(marker));
}

}  // namespace
