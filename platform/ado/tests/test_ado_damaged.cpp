// Files that are not sound Jet 4.0 databases: each fails the open with a clear exception, quickly,
// and the program goes on (the reading runs in a child process under a time bound).
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "ADODB.h"
#include "JetFixture.h"
#include "JetReader.h"
#include "ReaderProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string SoundDatabase() {
  jet::TableDef t{"data", {{"编号", jet::FieldType::Long}, {"内容", jet::FieldType::Memo}}, {}};
  for (int64_t i = 0; i < 600; ++i) t.rows.push_back({Num(i), Txt(std::string(3000, 'x'))});
  return jet::WriteDatabase({t});
}

// Opens `path` as the programs do; returns the failure's message ("" when it opened).
String OpenFailure(const String& path) {
  TADOConnection c(nullptr);
  TADOQuery q(nullptr);
  c.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";Persist Security Info=False");
  q.SetConnection(&c);
  q.SQL()->Add("Select * from data");
  try {
    q.Open();
  } catch (const EDatabaseError& e) {
    EXPECT_FALSE(c.Connected());
    EXPECT_FALSE(q.Active());
    return e.Message();
  }
  return "";
}

struct DamageCase {
  const char* name;
  std::function<std::string(const std::string& sound)> make;  // file bytes from a sound file
  const char* reason;                                         // part of the message
};

std::string Overwrite(std::string bytes, size_t at, size_t n, char with) {
  for (size_t i = 0; i < n && at + i < bytes.size(); ++i) bytes[at + i] = with;
  return bytes;
}

// A small table whose first row claims `count` columns (the column count that starts each row).
std::string SpoilFirstRowColumnCount(uint16_t count) {
  jet::TableDef t{"data", {{"编号", jet::FieldType::Long}, {"标题", jet::FieldType::Text}}, {}};
  for (int64_t i = 0; i < 5; ++i) t.rows.push_back({Num(i), Txt("行")});
  std::string bytes = jet::WriteDatabase({t});
  const size_t page = 4 * 4096;  // header, unused, catalog definition, table definition, its rows
  EXPECT_EQ(bytes[page], '\x01');
  const size_t row = page + (static_cast<uint8_t>(bytes[page + 14]) | static_cast<uint8_t>(bytes[page + 15]) << 8);
  bytes[row] = static_cast<char>(count & 0xFF);
  bytes[row + 1] = static_cast<char>(count >> 8);
  return bytes;
}

TEST(AdoDamaged, EachKindOfBadFileFailsWithItsReason) {
  TempFolder dir;
  const std::string sound = SoundDatabase();
  const size_t pages = sound.size() / 4096;
  const std::vector<DamageCase> cases = {
      {"empty", [](const std::string&) { return std::string(); }, "the file is empty"},
      {"text file",
       [](const std::string&) { return std::string("Standard text, not a database\n") + std::string(5000, 'a'); },
       "not a Jet database"},
      {"Jet 3 file", [](const std::string& s) { return Overwrite(s, 0x14, 1, '\0'); }, "not a Jet 4.0 database"},
      {"cut inside a page", [](const std::string& s) { return s.substr(0, s.size() - 100); }, "truncated"},
      {"cut at a page end", [](const std::string& s) { return s.substr(0, s.size() / 2 / 4096 * 4096); }, "catalog"},
      {"header only", [](const std::string& s) { return s.substr(0, 4096); }, "truncated"},
      {"catalog definition wiped", [](const std::string& s) { return Overwrite(s, 2 * 4096, 4096, '\0'); }, "catalog"},
      {"catalog definition noise", [](const std::string& s) { return Overwrite(s, 2 * 4096 + 63, 200, '\xA5'); }, ""},
      {"table pages wiped", [pages](const std::string& s) { return Overwrite(s, 3 * 4096, (pages - 6) * 4096, '\0'); },
       ""},
      {"data pages wiped, catalog sound",
       [](const std::string&) {
         jet::TableDef t{"data", {{"编号", jet::FieldType::Long}, {"标题", jet::FieldType::Text}}, {}};
         for (int64_t i = 0; i < 3000; ++i) t.rows.push_back({Num(i), Txt(std::string(40, 'y'))});
         return Overwrite(jet::WriteDatabase({t}), 10 * 4096, 10 * 4096, '\0');
       },
       "records, of which"},
      {"long values wiped", [](const std::string& s) { return Overwrite(s, 4 * 4096, 4096 * 50, '\x33'); }, ""},
      // libmdb passes over such a row; the table's record count tells.
      {"a row without columns", [](const std::string&) { return SpoilFirstRowColumnCount(0); },
       "5 records, of which 4"},
      {"a row with more columns than it holds", [](const std::string&) { return SpoilFirstRowColumnCount(0xFFFF); },
       "5 records, of which 4"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    String path = dir.Write(std::string(c.name) + ".mdb", c.make(sound));
    auto start = Clock::now();
    String message = OpenFailure(path);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    EXPECT_NE(message, "") << "opened";
    EXPECT_NE(message.find(path), String::npos) << message;
    EXPECT_NE(message.find(c.reason), String::npos) << message;
  }
  // The sound file itself opens.
  EXPECT_EQ(OpenFailure(dir.Write("sound.mdb", sound)), "");
}

TEST(AdoDamaged, MissingFileAndFolderFail) {
  TempFolder dir;
  EXPECT_NE(OpenFailure(dir.File("nosuch.mdb")).find("does not exist"), String::npos);
  std::filesystem::create_directory(dir.File("folder.mdb"));
  EXPECT_NE(OpenFailure(dir.File("folder.mdb")).find("folder"), String::npos);
  EXPECT_NE(OpenFailure("").find("no data source"), String::npos);
}

// The reading child is this test program started afresh; before the library's own start-up
// check it looks at TEST_ADO_READER, set for one open: "stall" stops for good (a reader caught in
// an endless loop on a damaged file), "crash" dies at once, "flood" writes without end.
[[gnu::constructor(101)]] void ReaderFate(int argc, char** argv, char**) {
  const char* fate = std::getenv("TEST_ADO_READER");
  if (argc != 3 || std::strcmp(argv[1], jet::kReaderArgument) != 0 || !fate) return;
  if (std::strcmp(fate, "crash") == 0) raise(SIGKILL);  // as a crash, without a core file
  if (std::strcmp(fate, "flood") == 0) {
    static const std::string noise(1 << 16, 'y');
    while (write(3, noise.data(), noise.size()) > 0) {
    }
    _exit(0);
  }
  while (std::strcmp(fate, "stall") == 0) pause();
}

// Opens `path` with the reading child's fate set; returns the failure's message and how long the
// open took.
std::pair<String, Clock::duration> OpenWithReader(const char* fate, const String& path) {
  setenv("TEST_ADO_READER", fate, 1);
  auto start = Clock::now();
  String message = OpenFailure(path);
  auto took = Clock::now() - start;
  unsetenv("TEST_ADO_READER");
  return {message, took};
}

// No child of this process is left, not even a zombie.
void ExpectNoChildLeft() {
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

// A quiet reader is given up after the idle limit: the open fails with a message, the child is
// killed and reaped, and later opens work again.
TEST(AdoDamaged, ReaderThatGoesQuietIsGivenUpWithinTheTimeLimit) {
  TempFolder dir;
  String path = dir.Write("sound.mdb", SoundDatabase());
  const auto old = jet::ReadIdleLimit();
  jet::SetReadIdleLimit(std::chrono::milliseconds(300));
  auto [message, took] = OpenWithReader("stall", path);
  jet::SetReadIdleLimit(old);
  EXPECT_NE(message.find("takes too long"), String::npos) << message;
  EXPECT_GE(took, std::chrono::milliseconds(300));
  EXPECT_LT(took, std::chrono::seconds(2));
  ExpectNoChildLeft();
  EXPECT_EQ(OpenFailure(path), "");
}

TEST(AdoDamaged, ReaderThatCrashesCostsTheChildOnly) {
  TempFolder dir;
  String path = dir.Write("sound.mdb", SoundDatabase());
  EXPECT_NE(OpenWithReader("crash", path).first.find("the file is damaged"), String::npos);
  ExpectNoChildLeft();
  EXPECT_EQ(OpenFailure(path), "");
}

// A reader that sends far more than the file can account for is cut off at the output limit.
TEST(AdoDamaged, ReaderThatFloodsIsCutOffAtTheOutputLimit) {
  TempFolder dir;
  String path = dir.Write("sound.mdb", SoundDatabase());
  auto [message, took] = OpenWithReader("flood", path);
  EXPECT_NE(message.find("the file is damaged"), String::npos) << message;
  EXPECT_LT(took, std::chrono::seconds(3));
  ExpectNoChildLeft();
}

// The reader is a fresh process, not a fork of this one: a fork handler that would stop every
// forked child for good (as a lock held by another thread at the fork would) does not touch it.
TEST(AdoDamaged, ReaderIsNoForkOfTheProgram) {
  TempFolder dir;
  String path = dir.Write("sound.mdb", SoundDatabase());
  static std::atomic<bool> stallForks{false};
  static const int registered = pthread_atfork(nullptr, nullptr, [] {
    while (stallForks) pause();
  });
  ASSERT_EQ(registered, 0);
  const auto old = jet::ReadIdleLimit();
  jet::SetReadIdleLimit(std::chrono::milliseconds(1000));
  stallForks = true;
  String message = OpenFailure(path);
  stallForks = false;
  jet::SetReadIdleLimit(old);
  EXPECT_EQ(message, "");
  ExpectNoChildLeft();
}

}  // namespace
