// The detail page writer: page names, the page file's exact bytes, the rewrite chains.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "ArticlePage.h"
#include "System.h"

namespace fs = std::filesystem;

namespace {

struct NameCase {
  const char* title;
  const char* name;
};

TEST(PageName, MakesTitlesSafeAsFileNames) {
  const NameCase cases[] = {
      {"百会穴的定位", "百会穴的定位"},
      {"plain title (1)", "plain title (1)"},
      {"a\\b", "a_b"},
      {"a/b", "a_b"},
      {"a:b", "a_b"},
      {"a*b", "a_b"},
      {"a?b", "a_b"},
      {"a\"b", "a_b"},
      {"a<b", "a_b"},
      {"a>b", "a_b"},
      {"a|b", "a_b"},
      {"a\tb\r\nc\x1f", "a_b__c_"},
      {"..", "_"},
      {"...", "_."},
      {"....", "__"},
      {"..\\..\\Windows", "_\x5f_\x5fWindows"},
      {"../../etc/passwd",
       "_\x5f_\x5f"
       "etc_passwd"},
      {"a.b", "a.b"},
      {"", ""},
      // "/" and "." around two dots: the separators go first, then the dots.
      {"./.", "._."},
      // Characters whose encoding elsewhere holds separator bytes stay whole.
      {"表彰丨功", "表彰丨功"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PageName(c.title), c.name) << "title: " << c.title;
  }
}

TEST(PageName, ShortensTooLongTitlesOnWholeCharacters) {
  // 100 three-byte characters: 300 bytes, more than a file name may hold with ".htm".
  String title;
  for (int i = 0; i < 100; ++i) title += "脉";
  const String name = PageName(title);
  EXPECT_LE(name.size() + 4, kMaxPageFileName);
  EXPECT_EQ(name.size() % 3, 0u);                            // no character cut in half
  EXPECT_EQ(name.size(), 3 * ((kMaxPageFileName - 4) / 3));  // as many as fit
  EXPECT_EQ(title.substr(0, name.size()), name);

  const String ascii(400, 'x');
  EXPECT_EQ(PageName(ascii), String(kMaxPageFileName - 4, 'x'));

  const String fits(kMaxPageFileName - 4, 'y');
  EXPECT_EQ(PageName(fits), fits);
}

TEST(PageName, ShortenedNameCanBeCreated) {
  const fs::path dir = fs::temp_directory_path() / "article_page_long";
  fs::remove_all(dir);
  fs::create_directories(dir);
  String title;
  for (int i = 0; i < 200; ++i) title += "症";
  const String path = dir.string() + "/" + PageName(title) + ".htm";
  WritePageFile(path, PageFileBytes(title, "x"));
  EXPECT_TRUE(fs::is_regular_file(path));
  fs::remove_all(dir);
}

// The last line gets its CR LF too, so the expected page ends with one.
String Lines(std::initializer_list<const char*> lines) {
  String text;
  for (const char* line : lines) text += String(line) + "\r\n";
  return text;
}

TEST(PageFileBytes, ElevenLinesInTheAnsiCodePageWithCrLf) {
  const std::string expected = Lines({
      "<style>",
      ".table1{border:#000000 dashed;border-width:1 1 1 1}",
      "</style>",
      "<table width=\"100%\" border=\"0\" class=\"table1\">",
      "<tr>",
      "<td>&nbsp;<strong>\xb0\xd9\xbb\xe1</strong></td>",
      "</tr>",
      "<tr>",
      "<td>&nbsp;<b>a</b> & \xa1\xbe#</td>",
      "</tr>",
      "</table>",
  });
  // The heading's four high bytes are 百会 at two bytes per character; the text's tags and bare &
  // reach the page unescaped.
  EXPECT_EQ(PageFileBytes("百会", "<b>a</b> & 【#"), expected);
}

TEST(PageFileBytes, TitleAndTextAsTheyStand) {
  // The heading keeps the title's unsafe characters; an empty text gives an empty cell.
  const std::string page = PageFileBytes("a/b?\"c", "");
  EXPECT_NE(page.find("<td>&nbsp;<strong>a/b?\"c</strong></td>\r\n"), std::string::npos);
  EXPECT_NE(page.find("\r\n<td>&nbsp;</td>\r\n"), std::string::npos);
  // Ten bytes: eight for the closing tag and two for CR LF.
  EXPECT_EQ(page.substr(page.size() - 10), "</table>\r\n");
  EXPECT_EQ(page.find("charset"), std::string::npos);
}

TEST(WritePageFile, ReplacesALongerFileAndFailsWithoutFolder) {
  const fs::path dir = fs::temp_directory_path() / "article_page_write";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const String path = (dir / "p.htm").string();
  // The first write is the longer one on purpose: without truncation, 995 of the z bytes would
  // follow "short".
  WritePageFile(path, std::string(1000, 'z'));
  WritePageFile(path, "short");
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "short");

  // The writer does not create a missing parent folder; it throws.
  EXPECT_THROW(WritePageFile((dir / "missing" / "p.htm").string(), "x"), EFCreateError);
  fs::remove_all(dir);
}

// Whatever lies at the page's place that is not the program's own plain file stays as it was.
TEST(WritePageFile, NeverWritesThroughALinkOrIntoAnotherName) {
  const fs::path dir = fs::temp_directory_path() / "article_page_links";
  fs::remove_all(dir);
  const fs::path pages = dir / "Temp", outside = dir / "outside";
  fs::create_directories(outside);
  const auto read = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  struct Case {
    const char* what;
    std::function<void()> plant;
    bool written;
  };
  const Case cases[] = {
      {"the page folder a link to a folder holding a file of the page's name",
       [&] {
         std::ofstream(outside / "p.htm") << "the user's";
         fs::create_directory_symlink(outside, pages);
       },
       false},
      {"the page folder a dangling link", [&] { fs::create_directory_symlink(dir / "nowhere", pages); }, false},
      {"the page file a link to a file elsewhere",
       [&] {
         fs::create_directories(pages);
         std::ofstream(outside / "p.htm") << "the user's";
         fs::create_symlink(outside / "p.htm", pages / "p.htm");
       },
       false},
      {"the page file a dangling link",
       [&] {
         fs::create_directories(pages);
         fs::create_symlink(outside / "made.htm", pages / "p.htm");
       },
       false},
      {"the page file a second name of a file elsewhere (a hard link)",
       [&] {
         fs::create_directories(pages);
         std::ofstream(outside / "p.htm") << "the user's";
         fs::create_hard_link(outside / "p.htm", pages / "p.htm");
       },
       false},
      {"a file of the page's name in another letter case",
       [&] {
         fs::create_directories(pages);
         std::ofstream(pages / "P.HTM") << "the user's";
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(pages);
    fs::remove_all(outside);
    fs::create_directories(outside);
    c.plant();
    const String page = pages.string() + "\\p.htm";
    if (c.written) {
      WritePageFile(page, "page");
      EXPECT_EQ(read(pages / "p.htm"), "page");
      EXPECT_EQ(read(pages / "P.HTM"), "the user's");
    } else {
      EXPECT_THROW(WritePageFile(page, "page"), EFCreateError);
      EXPECT_TRUE(fs::is_symlink(pages) || fs::is_symlink(pages / "p.htm") || fs::hard_link_count(pages / "p.htm") > 1);
    }
    EXPECT_EQ(read(outside / "p.htm"), fs::exists(outside / "p.htm") ? "the user's" : "");
    EXPECT_FALSE(fs::exists(outside / "made.htm"));
  }
  fs::remove_all(dir);
}

}  // namespace
