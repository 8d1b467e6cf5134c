// The installer with broken self-extractors embedded: "IMAGES" is a damaged archive that
// unpacks part of its folder "Images" and then fails, "TRUNCATED" one that unpacks nothing,
// "NOTAPROGRAM" a file that cannot be started. A failed extraction must leave the program
// folder as it found it, so that the next start (which looks for "Images") tries again.
#include <sys/stat.h>

#include <fstream>

#include "PictureArchive.h"
#include "PictureArchiveTesting.h"
#include "Windows.h"
#include "res.h"

namespace {

TEST_F(PictureArchiveTest, TheDamagedArchiveRunByHandLeavesAHalfFolder) {
  // Shows that the fixture exercises the mend: run directly, it unpacks some pictures and fails.
  const std::string program = Folder() + "Images.exe";
  SaveResourceToFile("Images", "exe", program);
  ::chmod(program.c_str(), 0700);
  EXPECT_FALSE(RunAndWait("\"" + program + "\" -y", SW_SHOW, Folder()));
  EXPECT_GT(CountFiles(program_ / "Images"), 0);
  EXPECT_LT(CountFiles(program_ / "Images"), 574);
}

TEST_F(PictureArchiveTest, AFailedExtractionLeavesNoHalfFolderAndIsTriedAgain) {
  for (int start = 1; start <= 2; ++start) {
    InstallPictureArchive("Images", Folder());
    EXPECT_FALSE(fs::exists(program_ / "Images")) << "start " << start << ": " << Listing(program_);
    EXPECT_FALSE(fs::exists(program_ / "Images.exe")) << "start " << start;
  }
  EXPECT_TRUE(fs::is_empty(elsewhere_));
}

TEST_F(PictureArchiveTest, ATruncatedArchiveOrAFileThatIsNoProgramLeavesNothing) {
  for (const char* name : {"Truncated", "NotAProgram"}) {
    InstallPictureArchive(name, Folder());
    EXPECT_TRUE(fs::is_empty(program_)) << name << ": " << Listing(program_);
  }
}

TEST_F(PictureArchiveTest, WhatLayThereBeforeIsNeverRemoved) {
  // Osmyra calls the installer only when "Images" is missing; should anything lie there anyway,
  // a failed extraction does not take it away.
  fs::create_directories(program_ / "Images");
  std::ofstream(program_ / "Images" / "mine.txt") << "kept";
  InstallPictureArchive("Images", Folder());
  EXPECT_TRUE(fs::exists(program_ / "Images" / "mine.txt"));
  EXPECT_FALSE(fs::exists(program_ / "Images.exe"));
}

}  // namespace
