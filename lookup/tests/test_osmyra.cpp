// Osmyra's own behaviour: the headed record text beside the herb's picture, and the picture
// archive installed only when the folder "Images" is missing.
#include <filesystem>
#include <fstream>

#include "BuildSettings.h"
#include "LookupTestSupport.h"
#include "Resources.h"

namespace fs = std::filesystem;

namespace {

// Puts a real picture (the banner's bytes) at Images/pic<number>.jpg beside the program.
void PlacePicture(int number) {
  const ResourceBlock* banner = FindModuleResource("IMAGE1", "PNG");
  ASSERT_NE(banner, nullptr);
  std::ofstream(LookupWindowTest::ProgramFolder() + "Images/pic" + std::to_string(number) + ".jpg", std::ios::binary)
      .write(reinterpret_cast<const char*>(banner->data), static_cast<std::streamsize>(banner->size));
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
  EXPECT_EQ(Form1->RichEdit1->Text(),
            "【药名】人参\r\n【分类】补虚药\r\n【拼音】renshen\r\n【别名】棒槌\r\n【药部】根\r\n【性味】甘、微苦，微温\r\n"
            "【归经】脾、肺、心经\r\n【功用】大补元气\r\n复脉固脱\r\n【用法】煎服3-9克\r\n【禁忌】实证忌服\r\n"
            "【推荐】Corvath http://" + maker + "/");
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
