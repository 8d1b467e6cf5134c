// Opening a damaged Jet file through the database layer: the connection must either open, and
// then every loaded table reads through a query, or fail with an Exception; never crash or hang.
// Input: one mode byte, then the file. Mode below 128: the file as it stands; otherwise zero
// bytes complete it to whole 4096-byte pages, so that mutations get past the size check.
//
// The reading child sends its reports to /dev/null; for a fuzzing run that sets
// TCM_FUZZ_CHILD_LOGS to the log_path prefix of ASAN_OPTIONS, a report the child left there
// stops the run on the input that made it. TCM_FUZZ_VERBOSE set: each input's outcome on stderr.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ADODB.h"
#include "FuzzCheck.h"
#include "JetReader.h"

namespace {

std::string FilePath() {
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_jet_" + std::to_string(getpid()) + ".mdb";
}

// True when a sanitizer report of a reading child lies in the log folder (and removes it).
bool ChildReported() {
  const char* prefix = std::getenv("TCM_FUZZ_CHILD_LOGS");
  if (!prefix || !*prefix) return false;
  const std::filesystem::path base(prefix);
  bool found = false;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(base.parent_path(), error)) {
    if (item.path().filename().string().rfind(base.filename().string(), 0) != 0) continue;
    std::ifstream log(item.path());
    std::fprintf(stderr, "%s\n", std::string(std::istreambuf_iterator<char>(log), {}).c_str());
    std::filesystem::remove(item.path(), error);
    found = true;
  }
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  jet::SetReadIdleLimit(std::chrono::milliseconds(1000));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] >= 128) file.resize((file.size() + 4095) / 4096 * 4096, '\0');
  const std::string path = FilePath();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(file.data(), static_cast<std::streamsize>(file.size()));

  TADOConnection connection(nullptr);
  connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path +
                                 ";Persist Security Info=False");
  try {
    connection.Open();
  } catch (const Exception& e) {
    if (std::getenv("TCM_FUZZ_VERBOSE")) std::fprintf(stderr, "%s\n", e.Message().c_str());
  }
  if (std::getenv("TCM_FUZZ_VERBOSE") && connection.Connected()) std::fprintf(stderr, "opened\n");
  if (connection.Connected()) {
    TADOQuery tables(nullptr);
    tables.SetConnection(&connection);
    tables.SQL()->Add("select name from sqlite_master where type = 'table'");
    tables.Open();
    for (; !tables.Eof(); tables.Next()) {
      TADOQuery rows(nullptr);
      rows.SetConnection(&connection);
      String name;
      for (char c : tables.Fields(0)->AsString()) name += c == '"' ? String("\"\"") : String(1, c);
      rows.SQL()->Add("select * from \"" + name + "\"");
      rows.Open();
      for (; !rows.Eof(); rows.Next())
        for (int i = 0; i < rows.FieldCount(); ++i) (void)rows.Fields(i)->AsString();
    }
  }
  std::remove(path.c_str());
  FUZZ_CHECK(!ChildReported());
  return 0;
}
