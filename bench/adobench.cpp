// Database benchmark: writes Jet files of 1,000, 10,000 and 100,000 records (a title and a 1 KB
// memo each) and times, for each, our connection open with the first full query, a keyword search
// over title and memo, and Debian's mdb-export of the same table as the reference.
//   adobench [folder]   (default: the temporary folder)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ADODB.h"
#include "JetWriter.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Returns the shortest run in milliseconds, which leaves out runs slowed by other work on the
// machine. The starting value lies far above any real time, so the first run replaces it.
template <class F>
double Best(int runs, F f) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    auto start = Clock::now();
    f();
    best = std::min(best, Ms(Clock::now() - start));
  }
  return best;
}

// About 1 KB of UTF-8 text; every 100th record holds the keyword "关键词".
std::string Memo(int i) {
  std::string text = "第" + std::to_string(i) + "条。";
  static const char* kWords[] = {"黄芪", "补气", "固表", "利水", "消肿", "托毒", "生肌", "用于", "气虚", "乏力"};
  // Lengths are in bytes: a word takes 6 and the comma after each seventh word 3, so the loop ends
  // between 1000 and 1008. Starting at word i % 10 makes neighbouring records differ.
  for (int k = 0; text.size() < 1000; ++k) text += kWords[(i + k) % 10] + std::string(k % 7 == 6 ? "，" : "");
  // Records 42, 142, 242 and so on get the keyword, so the three file sizes should report 10, 100
  // and 1000 hits.
  if (i % 100 == 42) text += "关键词";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path();
  std::printf("%9s %10s %9s %12s %12s %8s %12s %8s\n", "records", "file MB", "write ms", "open+query ms",
              "mdb-export ms", "ratio", "search ms", "hits");
  for (int records : {1000, 10000, 100000}) {
    jet::TableDef t{
        "data",
        {{"编号", jet::FieldType::Long}, {"标题", jet::FieldType::Text, 100}, {"内容", jet::FieldType::Memo}},
        {}};
    for (int i = 0; i < records; ++i)
      t.rows.push_back({jet::Value(int64_t{i}), jet::Value("标题" + std::to_string(i)), jet::Value(Memo(i))});
    const std::string path = (folder / ("adobench-" + std::to_string(records) + ".mdb")).string();
    std::string bytes;
    double write = Best(1, [&] { bytes = jet::WriteDatabase({t}); });
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened for reading.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    int count = 0;
    const int runs = records >= 100000 ? 3 : 5;
    // Connection and query live inside the lambda, so each run pays for opening the file again.
    double open = Best(runs, [&] {
      TADOConnection c(nullptr);
      TADOQuery q(nullptr);
      c.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";Persist Security Info=False");
      q.SetConnection(&c);
      q.SQL()->Add("Select * from data");
      q.Open();
      count = q.RecordCount();
    });
    // A time for an incomplete read would mean nothing, so the benchmark stops here.
    if (count != records) {
      std::fprintf(stderr, "read %d records of %d\n", count, records);
      return 1;
    }
    const std::string command = "mdb-export '" + path + "' data > /dev/null";
    double reference = Best(runs, [&] {
      if (std::system(command.c_str()) != 0) std::fprintf(stderr, "mdb-export failed\n");
    });

    TADOConnection c(nullptr);
    TADOQuery q(nullptr);
    c.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";Persist Security Info=False");
    q.SetConnection(&c);
    q.SQL()->Add("Select * from data where 标题 like :P or 内容 like :P ");
    int hits = 0;
    // Connection and query are kept across these runs, so one-off costs fall on the first run and
    // Best drops them.
    double search = Best(5, [&] {
      q.Close();
      q.Parameters()->ParamByName("P")->SetValue("%关键词%");
      q.Open();
      hits = q.RecordCount();
    });
    // A ratio below 1 means our reader took less time than mdb-export.
    std::printf("%9d %10.1f %9.0f %12.1f %12.1f %8.2f %12.1f %8d\n", records, bytes.size() / 1048576.0, write, open,
                reference, open / reference, search, hits);
    // The variable only has to exist; even an empty value keeps the files.
    if (!std::getenv("ADOBENCH_KEEP")) std::filesystem::remove(path);
  }
  return 0;
}
