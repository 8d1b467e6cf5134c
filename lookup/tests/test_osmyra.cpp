// Osmyra's own behaviour: the headed record text beside the herb's picture, and the picture
// archive installed only when the folder "Images" is missing.
#include <filesystem>
#include <fstream>
#include <functional>

#include "BuildSettings.h"
#include "LookupTestSupport.h"
#include "Resources.h"
#include "UserFiles.h"

namespace fs = std::filesystem;

namespace {

// A real picture: the banner's bytes.
std::string PictureBytes() {
  const ResourceBlock* banner = FindModuleResource("IMAGE1", "PNG");
  return banner == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(banner->data), banner->size);
}

// Puts a real picture at Images/pic<number>.jpg beside the program.
void PlacePicture(int number) {
  std::ofstream(LookupWindowTest::ProgramFolder() + "Images/pic" + std::to_string(number) + ".jpg", std::ios::binary)
      << PictureBytes();
}

}  // namespace

TEST_F(LookupWindowTest, OsmyraShowsHeadedTextAfterLoadingThePicture) {
  fs::remove_all(ProgramFolder() + "Images");
  fs::create_directories(ProgramFolder() + "Images");
  PlacePicture(2);
  PlacePicture(3);
  StartWindow();
  EXPECT_TRUE(Form1->RichEdit1->ReadOnly());

  ClickRecord(1);
  const String maker = build_settings::kMakerHost;
  EXPECT_EQ(
      Form1->RichEdit1->Text(),
      "【药名】人参\r\n【分类】补虚药\r\n【拼音】renshen\r\n【别名】棒槌\r\n【药部】根\r\n【性味】甘、微苦，微温\r\n"
      "【归经】脾、肺、心经\r\n【功用】大补元气\r\n复脉固脱\r\n【用法】煎服3-9克\r\n【禁忌】实证忌服\r\n"
      "【推荐】Corvath http://" +
          maker + "/");
  EXPECT_FALSE(Form1->Image2->Picture()->Empty());

  // A picture number without a file: the load fails first (the error box names the file), so
  // the text stays as it was.
  ClickRecord(3);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Error);
  EXPECT_NE(boxes.Boxes()[0].text.find("/Images/pic9999.jpg"), String::npos) << boxes.Boxes()[0].text;
  EXPECT_EQ(Form1->RichEdit1->Text().rfind("【药名】人参\r\n", 0), 0u);

  ClickRecord(2);  // an empty cipher field leaves its heading alone on its line
  EXPECT_NE(Form1->RichEdit1->Text().find("【功用】补气升阳\r\n【用法】煎服\r\n【禁忌】\r\n【推荐】"), String::npos);
  fs::remove_all(ProgramFolder() + "Images");
}

TEST_F(LookupWindowTest, OsmyraLeavesAnExistingImagesFolderAlone) {
  fs::remove_all(ProgramFolder() + "Images");
  fs::create_directories(ProgramFolder() + "Images");
  StartWindow();
  EXPECT_TRUE(fs::is_empty(ProgramFolder() + "Images"));
  EXPECT_FALSE(fs::exists(ProgramFolder() + "Images.exe"));
  EXPECT_TRUE(boxes.Boxes().empty());
  fs::remove_all(ProgramFolder() + "Images");
}

TEST_F(LookupWindowTest, OsmyraInstallsThePicturesWhenImagesIsMissing) {
  fs::remove_all(ProgramFolder() + "Images");
  StartWindow();
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_TRUE(fs::is_regular_file(ProgramFolder() + "Images/pic2.jpg"));
  EXPECT_TRUE(fs::is_regular_file(ProgramFolder() + "Images/pic575.jpg"));
  EXPECT_FALSE(fs::exists(ProgramFolder() + "Images.exe"));
  EXPECT_EQ(Form1->ADOQuery1->RecordCount(), 3);  // the start goes on to the database
  ClickRecord(1);
  EXPECT_FALSE(Form1->Image2->Picture()->Empty());
  fs::remove_all(ProgramFolder() + "Images");
}

// What a user may keep beside Osmyra where its pictures belong, each run through the start-up, a
// record click and the close: everything the program did not make stays there byte for byte,
// nothing is written anywhere but under the program's own names, and the pictures are installed
// exactly when no folder "Images" (a linked one included) is there.
TEST_F(LookupWindowTest, OsmyraNeverTouchesTheUsersFilesWhereItsPicturesBelong) {
  const fs::path folder = ProgramFolder();
  const fs::path outside = folder / "outside";
  const auto write = [](const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  };
  struct Case {
    const char* what;
    std::function<void()> plant;
    bool installs;                 // the self-extractor runs and unpacks "Images"
    bool showsPicture;             // record 1's picture loads
    std::vector<std::string> own;  // the program's own names in this case
  };
  const Case cases[] = {
      {"Images a link to a folder elsewhere with an edited picture",
       [&] {
         write(outside / "pictures" / "pic2.jpg", PictureBytes() + "edited by the user");
         fs::create_directory_symlink(outside / "pictures", folder / "Images");
       },
       false,
       true,
       {"Images.exe", "tmp/_Quenlow.dll"}},
      {"Images a dangling link",
       [&] { fs::create_directory_symlink(outside / "pictures", folder / "Images"); },
       false,
       false,
       {"Images.exe", "tmp/_Quenlow.dll"}},
      {"Images.exe a link to a file elsewhere",
       [&] {
         write(outside / "tool.exe", "the user's program");
         fs::create_symlink(outside / "tool.exe", folder / "Images.exe");
       },
       false,
       false,
       {"Images", "tmp/_Quenlow.dll"}},
      {"a file IMAGES and a program images.exe of the user's",
       [&] {
         write(folder / "IMAGES", "the user's notes on images");
         write(folder / "images.exe", "the user's program");
       },
       true,
       true,
       {"Images", "Images.exe", "tmp/_Quenlow.dll"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"Images", "IMAGES", "Images.exe", "images.exe", "outside"}) fs::remove_all(folder / name);
    fs::create_directories(outside);
    c.plant();
    const TUserFiles before = RecordUserFiles(folder);
    StartWindow();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Form1->ADOQuery1->RecordCount(), 3);  // the start goes on to the database
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(folder / "Images" / "pic575.jpg")), c.installs);
    if (c.showsPicture) {
      ClickRecord(1);
      EXPECT_FALSE(Form1->Image2->Picture()->Empty());
    } else {
      ClickRecord(1);  // the picture cannot be read: the file error box
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_EQ(boxes.Boxes()[0].kind, TBoxKind::Error);
      boxes.Clear();
    }
    CloseWindow();
    ExpectUserFilesKept(before, RecordUserFiles(folder), c.own);
  }
  for (const char* name : {"Images", "IMAGES", "Images.exe", "images.exe", "outside"}) fs::remove_all(folder / name);
}
