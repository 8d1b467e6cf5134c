// The program bench harness: one database program (its own Unit1, window definition and
// resources, linked as the program is) started as the program starts, then timed.
//   bench_<name>        environment: TCM_BENCH_T0 = the wall-clock second (with fraction) at which
//                       the caller started the process ($EPOCHREALTIME); TCM_BENCH_DATABASE = a Jet
//                       file that stands in for the program's embedded database (none: the sample);
//                       TCM_BENCH_SEARCHES = how many timed searches (default 5).
// Prints one "key value" line each: startup_ms (process start to the first full list shown),
// records, keyword, statement (the search statement with the pattern written in), search_ms
// (best run of the program's search handler), hits, rss_kb (peak resident memory of the program),
// reader_rss_kb (peak of the child that read the file).
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FileDescriptor.h"
#include "Forms.h"
#include "Resources.h"
#include "SysUtils.h"
#include "TestHooks.h"
#include "Themes.h"
#include "Unit1.h"

namespace {

double NowSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Registers the file named by TCM_BENCH_DATABASE as the program's database resource. Runs
// before the embedded resources register themselves, so that it is the one found.
__attribute__((constructor(101))) void RegisterBenchDatabase() {
  const char* path = std::getenv("TCM_BENCH_DATABASE");
  if (!path || !*path) return;
  const FileDescriptor file(open(path, O_RDONLY | O_CLOEXEC));
  struct stat st {};
  if (!file.Valid() || fstat(file.Get(), &st) != 0 || st.st_size == 0) {
    std::fprintf(stderr, "cannot read %s\n", path);
    std::exit(2);
  }
  void* data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, file.Get(), 0);
  if (data == MAP_FAILED) std::exit(2);
  RegisterModuleResource(BENCH_DATABASE_RESOURCE, "MDB", static_cast<const unsigned char*>(data),
                         static_cast<size_t>(st.st_size));
}

// The search statement the program runs now (Varnel: the one its mode box selects).
String CurrentStatement(const TLookupForm& form) {
  const auto& statements = form.Settings().searchStatements;
  if (form.ComboBox1)
    for (const auto& s : statements)
      if (s.mode == form.ComboBox1->Text()) return s.statement;
  return statements.front().statement;
}

// The first two characters of the first value of two characters or more in the listed records
// of the field the search compares first.
String Keyword(TLookupForm& form, const String& statement) {
  const size_t where = statement.find("where ");
  const size_t like = statement.find(" like", where);
  const String field = statement.substr(where + 6, like - where - 6);
  for (form.ADOQuery1->First(); !form.ADOQuery1->Eof(); form.ADOQuery1->Next()) {
    const String value = form.ADOQuery1->FieldByName(field)->AsString();
    size_t end = 0;
    int chars = 0;
    for (; chars < 2 && end < value.size(); ++chars) {
      ++end;
      while (end < value.size() && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) ++end;
    }
    if (chars == 2) return value.substr(0, end);
  }
  return "";
}

}  // namespace

int main() {
  const char* t0 = std::getenv("TCM_BENCH_T0");
  const double start = t0 && *t0 ? std::strtod(t0, nullptr) : NowSeconds();
  TMessageBoxRecorder boxes;  // a box would wait for a person; here it is answered and counted

  Application->Initialize();
  TStyleManager::TrySetStyle("Iceberg Classico");
  Application->SetTitle(BENCH_PROGRAM);
  Application->CreateForm(Form1);
  Form1->Show();
  Application->ProcessMessages();
  const double shown = NowSeconds();
  std::printf("startup_ms %.1f\n", (shown - start) * 1000);
  std::printf("records %d\n", Form1->ADOQuery1->Active() ? Form1->ADOQuery1->RecordCount() : -1);
  if (!boxes.Boxes().empty()) std::printf("box %s\n", boxes.Boxes()[0].text.c_str());

  if (Form1->ADOQuery1->Active() && !Form1->ADOQuery1->IsEmpty()) {
    const String statement = CurrentStatement(*Form1);
    const String keyword = Keyword(*Form1, statement);
    std::printf("keyword %s\n", keyword.c_str());
    std::printf("statement %s\n",
                StringReplace(statement, ":P", "'%" + keyword + "%'", {TReplaceFlag::rfReplaceAll}).c_str());
    const char* runs = std::getenv("TCM_BENCH_SEARCHES");
    double best = 1e300;
    for (int i = 0, n = runs ? std::atoi(runs) : 5; i < n; ++i) {
      Form1->searchkeyword->SetText(keyword);
      const auto before = std::chrono::steady_clock::now();
      Form1->Button_Search->Click();
      Application->ProcessMessages();
      best =
          std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
    }
    std::printf("search_ms %.2f\n", best);
    std::printf("hits %d\n", Form1->ADOQuery1->RecordCount());
  }

  rusage self{}, children{};
  getrusage(RUSAGE_SELF, &self);
  getrusage(RUSAGE_CHILDREN, &children);
  std::printf("rss_kb %ld\n", self.ru_maxrss);
  std::printf("reader_rss_kb %ld\n", children.ru_maxrss);
  std::fflush(stdout);
  Form1->Close();  // the program's own close: its temporary copy is deleted
  Application->ProcessMessages();
  return 0;
}
