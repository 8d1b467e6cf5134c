/*
 * Checks the file, then pumps the child's byte stream through a message buffer into the table
 * loader until the loader says it is finished or something raises.
 */
#include "JetReader.h"

#include <atomic>
#include <cstdint>
#include <vector>

#include "JetFileCheck.h"
#include "ReaderProcess.h"
#include "ReaderStream.h"
#include "SqliteLoader.h"

namespace jet {
namespace {

std::atomic<long long> idleLimitMs{5000};

}  // namespace

void SetReadIdleLimit(std::chrono::milliseconds limit) { idleLimitMs = limit.count(); }
std::chrono::milliseconds ReadIdleLimit() { return std::chrono::milliseconds(idleLimitMs.load()); }

void LoadJetFile(const String& path, sqlite3* db) {
  const size_t size = CheckJetFile(path);

  ReaderChild child(path);
  TableLoader loader(path, db);
  // Decoded text and framing stay within a small multiple of the file; more means a loop.
  const size_t maxBytes = size * 10 + (1 << 20);
  size_t received = 0;
  MessageBuffer messages;
  std::vector<uint8_t> chunk(1 << 16);
  for (;;) {
    // The limit is read anew for each wait, so a change also reaches a load in progress.
    const size_t n = child.Read(chunk.data(), chunk.size(), ReadIdleLimit());
    received += n;
    // Tested before the bytes are buffered. A file of 1048576 bytes may send at most 11534336.
    if (received > maxBytes) FailToOpen(path, "the file is damaged");
    messages.Append(chunk.data(), n);
    while (const auto message = messages.Next()) {
      if (!loader.Take(message->data, message->size)) return;
    }
  }
}

}  // namespace jet
