#include "JetReader.h"

#include <fcntl.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

// mdbtools.h wraps glib in extern "C" and needs it included first.
#include <glib.h>
#include <mdbtools.h>

#include "ChildProcess.h"
#include "FileDescriptor.h"

namespace jet {
namespace {

constexpr size_t kPageSize = 4096;
std::atomic<long long> idleLimitMs{5000};

// ---- The stream from the reading child to the loading parent ----
// Each message: u32 length of what follows, a type byte, the payload.
//   'T' table: name, u16 column count, per column: name, kind byte
//   'R' row: per column a byte (0 = NULL, 1 = value) and for a value its bytes
//   'E' end of the file;  'X' failure: the reason
enum Kind : uint8_t { kInteger, kReal, kText, kBlob, kBoolean, kDateTime };

class Sender {
 public:
  explicit Sender(int fd) : fd_(fd) {}
  void Begin(char type) {
    message_.assign(4, '\0');
    message_ += type;
  }
  void Byte(uint8_t b) { message_ += static_cast<char>(b); }
  void U16(uint32_t v) {
    Byte(v & 0xFF);
    Byte((v >> 8) & 0xFF);
  }
  void Str(const std::string& s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    for (int i = 0; i < 4; ++i) Byte((n >> (8 * i)) & 0xFF);
    message_ += s;
  }
  void End() {
    uint32_t n = static_cast<uint32_t>(message_.size() - 4);
    for (int i = 0; i < 4; ++i) message_[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    buffer_ += message_;
    if (buffer_.size() >= (1 << 16)) Flush();
  }
  void Flush() {
    size_t done = 0;
    while (done < buffer_.size()) {
      ssize_t n = write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) _exit(3);  // the parent is gone
      done += static_cast<size_t>(n);
    }
    buffer_.clear();
  }

 private:
  int fd_;
  std::string message_;
  std::string buffer_;
};

// Writes `cp` as UTF-8 at `out`; returns the end.
char* PutUtf8(char* out, uint32_t cp) {
  if (cp < 0x80) {
    *out++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out++ = static_cast<char>(0xC0 | (cp >> 6));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (cp >> 12));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (cp >> 18));
    *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

}  // namespace

std::string DecodeText(const uint8_t* p, size_t n) {
  // At most 3 UTF-8 bytes per 2 stored bytes, or 2 per stored byte in the compressed form.
  std::string out(n * 2 + 4, '\0');
  char* o = out.data();
  uint32_t high = 0;  // a pending high surrogate
  auto put = [&](uint32_t u) {
    if (high) {
      if (u >= 0xDC00 && u <= 0xDFFF) {
        o = PutUtf8(o, 0x10000 + ((high - 0xD800) << 10) + (u - 0xDC00));
        high = 0;
        return;
      }
      o = PutUtf8(o, 0xFFFD);
      high = 0;
    }
    if (u >= 0xD800 && u <= 0xDBFF) high = u;
    else o = PutUtf8(o, (u >= 0xDC00 && u <= 0xDFFF) ? 0xFFFD : u);
  };
  if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
    bool compressed = true;
    for (size_t i = 2; i < n;) {
      if (p[i] == 0) {
        compressed = !compressed;
        ++i;
      } else if (compressed) {
        put(p[i++]);
      } else {
        if (i + 1 >= n) break;
        put(static_cast<uint32_t>(p[i] | (p[i + 1] << 8)));
        i += 2;
      }
    }
  } else {
    for (size_t i = 0; i + 1 < n; i += 2) put(static_cast<uint32_t>(p[i] | (p[i + 1] << 8)));
  }
  if (high) o = PutUtf8(o, 0xFFFD);
  out.resize(static_cast<size_t>(o - out.data()));
  return out;
}

namespace {

uint32_t Get16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Get32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

struct Failure {
  std::string reason;
};

// The whole file, mapped; long values are read from it directly, with every pointer checked.
struct FileImage {
  const uint8_t* data;
  size_t size;

  // The bytes of the long-value row that `pointer` (page << 8 | row) names.
  std::pair<const uint8_t*, size_t> LongValueRow(uint32_t pointer) const {
    size_t page = pointer >> 8, row = pointer & 0xFF;
    if (page == 0 || (page + 1) * kPageSize > size) throw Failure{"a long value points outside the file"};
    const uint8_t* p = data + page * kPageSize;
    if (p[0] != 0x01 || std::memcmp(p + 4, "LVAL", 4) != 0) throw Failure{"a long value points to a page of another kind"};
    size_t rows = Get16(p + 12);
    if (row >= rows || 14 + 2 * rows > kPageSize) throw Failure{"a long value points to a missing row"};
    uint32_t startWord = Get16(p + 14 + 2 * row);
    if (startWord & 0xC000) throw Failure{"a long value points to a deleted row"};
    size_t start = startWord & 0x1FFF;
    size_t end = row == 0 ? kPageSize : (Get16(p + 14 + 2 * (row - 1)) & 0x1FFF);
    if (start < 14 + 2 * rows || start > end || end > kPageSize) throw Failure{"a long-value row is damaged"};
    return {p + start, end - start};
  }

  // The stored bytes of a memo or OLE value from its 12-byte header in the row.
  std::string LongValue(const uint8_t* field, size_t fieldSize) const {
    if (fieldSize < 12) throw Failure{"a memo field is damaged"};
    uint32_t word = Get32(field);
    size_t length = word & 0x3FFFFFFF;
    uint32_t kind = word & 0xC0000000u;
    if (length > size * 2) throw Failure{"a memo field is damaged"};
    if (kind == 0x80000000u) {
      if (length > fieldSize - 12) throw Failure{"a memo field is damaged"};
      return std::string(reinterpret_cast<const char*>(field + 12), length);
    }
    uint32_t pointer = Get32(field + 4);
    if (kind == 0x40000000u) {
      auto [p, n] = LongValueRow(pointer);
      if (n < length) throw Failure{"a memo value is cut short"};
      return std::string(reinterpret_cast<const char*>(p), length);
    }
    std::string out;
    size_t hops = 0, maxHops = size / kPageSize * 255 + 1;
    while (out.size() < length) {
      if (pointer == 0 || ++hops > maxHops) throw Failure{"a memo value is cut short"};
      auto [p, n] = LongValueRow(pointer);
      if (n < 4) throw Failure{"a long-value row is damaged"};
      pointer = Get32(p);
      out.append(reinterpret_cast<const char*>(p + 4), std::min(n - 4, length - out.size()));
    }
    return out;
  }
};

Kind KindOf(int type) {
  switch (type) {
    case MDB_BOOL: return kBoolean;
    case MDB_BYTE: case MDB_INT: case MDB_LONGINT: return kInteger;
    case MDB_MONEY: case MDB_FLOAT: case MDB_DOUBLE: case MDB_NUMERIC: return kReal;
    case MDB_DATETIME: return kDateTime;
    case MDB_TEXT: case MDB_MEMO: case MDB_REPID: return kText;
    default: return kBlob;
  }
}

// Runs in the child: reads the catalog and every user table and sends them.
void ReadAndSend(const FileImage& image, Sender& out) {
  MdbHandle* mdb = mdb_open_buffer(const_cast<uint8_t*>(image.data), image.size, MDB_NOFLAGS);
  if (!mdb) throw Failure{"not a Jet database"};
  if (mdb->f->jet_version != MDB_VER_JET4) throw Failure{"not a Jet 4.0 database"};
  mdb_set_date_fmt(mdb, "%Y-%m-%d %H:%M:%S");
  mdb_set_boolean_fmt_numbers(mdb);
  if (!mdb_read_catalog(mdb, MDB_TABLE)) throw Failure{"the catalog cannot be read"};

  std::vector<MdbCatalogEntry*> tables;
  for (unsigned i = 0; i < mdb->num_catalog; ++i) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
    if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry)) tables.push_back(entry);
  }
  for (MdbCatalogEntry* entry : tables) {
    MdbTableDef* t = mdb_read_table(entry);
    if (!t) throw Failure{std::string("the definition of table ") + entry->object_name + " cannot be read"};
    if (!mdb_read_columns(t) || t->num_cols == 0 || t->num_cols > MDB_MAX_COLS)
      throw Failure{std::string("the columns of table ") + entry->object_name + " cannot be read"};
    const unsigned cols = t->num_cols;
    std::vector<MdbColumn*> columns(cols);
    std::vector<Kind> kinds(cols);
    std::vector<std::vector<char>> bound(cols);
    std::vector<int> boundLength(cols);
    out.Begin('T');
    out.Str(entry->object_name);
    out.U16(cols);
    for (unsigned i = 0; i < cols; ++i) {
      columns[i] = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
      kinds[i] = KindOf(columns[i]->col_type);
      out.Str(columns[i]->name);
      out.Byte(kinds[i]);
      // Numbers other than integers and dates are taken in libmdb's text form.
      if (kinds[i] == kReal || kinds[i] == kDateTime || columns[i]->col_type == MDB_REPID) {
        bound[i].assign(mdb->bind_size + 1, '\0');
        mdb_bind_column(t, static_cast<int>(i + 1), bound[i].data(), &boundLength[i]);
      }
    }
    out.End();

    std::vector<MdbField> fields(MDB_MAX_COLS);
    mdb_rewind_table(t);
    size_t fetched = 0;
    while (mdb_fetch_row(t)) {
      ++fetched;
      int start = 0;
      size_t length = 0;
      if (mdb_find_row(mdb, static_cast<int>(t->cur_row) - 1, &start, &length) != 0 || length > kPageSize)
        throw Failure{"a row cannot be found"};
      // A row holds the columns it was written with: fewer than the table's when columns were
      // added since (the missing ones read as NULL), more when some were deleted since.
      int cracked = mdb_crack_row(t, start & 0x1FFF, length, fields.data());
      if (cracked <= 0) throw Failure{"a row is damaged"};
      out.Begin('R');
      for (unsigned i = 0; i < cols; ++i) {
        const MdbField& f = fields[i];
        const MdbColumn* c = columns[i];
        if (kinds[i] == kBoolean) {  // a boolean's value is its null bit
          out.Byte(1);
          out.Str(f.is_null ? "0" : "1");
          continue;
        }
        if (f.is_null) {
          out.Byte(0);
          continue;
        }
        const auto* v = static_cast<const uint8_t*>(f.value);
        if (f.siz < 0 || (f.siz > 0 && (v < mdb->pg_buf || v + f.siz > mdb->pg_buf + kPageSize)))
          throw Failure{"a row is damaged"};
        std::string value;
        switch (c->col_type) {
          case MDB_BYTE:
            if (f.siz < 1) throw Failure{"a row is damaged"};
            value = std::to_string(v[0]);
            break;
          case MDB_INT:
            if (f.siz < 2) throw Failure{"a row is damaged"};
            value = std::to_string(static_cast<int16_t>(Get16(v)));
            break;
          case MDB_LONGINT:
            if (f.siz < 4) throw Failure{"a row is damaged"};
            value = std::to_string(static_cast<int32_t>(Get32(v)));
            break;
          case MDB_TEXT: value = DecodeText(v, static_cast<size_t>(f.siz)); break;
          case MDB_MEMO: {
            std::string raw = image.LongValue(v, static_cast<size_t>(f.siz));
            value = DecodeText(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
            break;
          }
          case MDB_OLE: value = image.LongValue(v, static_cast<size_t>(f.siz)); break;
          default:
            if (!bound[i].empty()) value.assign(bound[i].data(), strnlen(bound[i].data(), bound[i].size()));
            else value.assign(reinterpret_cast<const char*>(v), static_cast<size_t>(f.siz));
            break;
        }
        out.Byte(1);
        out.Str(value);
      }
      out.End();
    }
    // libmdb skips pages it cannot reach (a truncated file) without a word; the count tells.
    if (fetched != t->num_rows)
      throw Failure{std::string("table ") + entry->object_name + " holds " + std::to_string(t->num_rows) +
                    " records, of which " + std::to_string(fetched) + " can be read"};
    mdb_free_tabledef(t);
  }
  out.Begin('E');
  out.End();
  out.Flush();
}

// The reading child's descriptor for the stream to the parent.
constexpr int kStreamFd = 3;

// The reading child: reads `path` and streams it to the parent; never returns.
[[noreturn]] void ChildMain(const char* path, int fd) {
  Sender out(fd);
  try {
    FileDescriptor file(open(path, O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (!file.Valid() || fstat(file.Get(), &st) != 0) throw Failure{"the file cannot be read"};
    void* map = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, file.Get(), 0);
    if (map == MAP_FAILED) throw Failure{"the file cannot be read"};
    ReadAndSend(FileImage{static_cast<const uint8_t*>(map), static_cast<size_t>(st.st_size)}, out);
  } catch (const Failure& f) {
    out.Begin('X');
    out.Str(f.reason);
    out.End();
    out.Flush();
  } catch (...) {
    out.Begin('X');
    out.Str("the file cannot be read");
    out.End();
    out.Flush();
  }
  _exit(0);
}

// A program that links this library becomes the reading child when it is started with the reader
// argument: this runs before main (glibc passes the arguments to constructors), so before the
// program has made any window or thread, and the child never reaches the program itself.
[[gnu::constructor]] void StartAsReader(int argc, char** argv, char**) {
  if (argc == 3 && std::strcmp(argv[1], kReaderArgument) == 0) ChildMain(argv[2], kStreamFd);
}

// ---- The parent side: checks, the child, and the tables in SQLite ----

[[noreturn]] void Fail(const String& path, const String& reason) {
  throw Exception("Cannot open the database '" + path + "': " + reason + ".");
}

class Loader {
 public:
  Loader(const String& path, sqlite3* db) : path_(path), db_(db) {}
  ~Loader() { sqlite3_finalize(insert_); }

  // Takes one message; returns false after the end message.
  bool Take(const uint8_t* p, size_t n) {
    if (n == 0) Damaged();
    const uint8_t* end = p + n;
    char type = static_cast<char>(*p++);
    if (type == 'E') {
      if (!first_) Exec("COMMIT");
      return false;
    }
    if (type == 'X') Fail(path_, Str(p, end));
    if (type == 'T') {
      // Large pages: a search reads every record, and fewer pages make that walk faster.
      if (first_) Exec("PRAGMA page_size = 65536; BEGIN");
      first_ = false;
      String name = Str(p, end);
      if (end - p < 2) Damaged();
      columns_ = Get16(p);
      p += 2;
      kinds_.clear();
      String create = "CREATE TABLE " + QuotedName(name) + " (", insert = "INSERT INTO " + QuotedName(name) + " VALUES (";
      for (unsigned i = 0; i < columns_; ++i) {
        String column = Str(p, end);
        if (p == end) Damaged();
        auto kind = static_cast<Kind>(*p++);
        static const char* kDecl[] = {"INTEGER", "DOUBLE", "TEXT", "BLOB", "BOOLEAN", "DATETIME"};
        if (kind > kDateTime) Damaged();
        kinds_.push_back(kind);
        create += (i ? ", " : "") + QuotedName(column) + " " + kDecl[kind];
        insert += i ? ", ?" : "?";
      }
      Exec(create + ")");
      sqlite3_finalize(insert_);
      insert_ = nullptr;
      if (sqlite3_prepare_v2(db_, (insert + ")").c_str(), -1, &insert_, nullptr) != SQLITE_OK) Damaged();
      return true;
    }
    if (type != 'R' || !insert_) Damaged();
    for (unsigned i = 0; i < columns_; ++i) {
      if (p == end) Damaged();
      int col = static_cast<int>(i + 1);
      if (*p++ == 0) {
        sqlite3_bind_null(insert_, col);
        continue;
      }
      String v = Str(p, end);
      switch (kinds_[i]) {
        case kInteger: case kBoolean: sqlite3_bind_int64(insert_, col, std::strtoll(v.c_str(), nullptr, 10)); break;
        case kReal: sqlite3_bind_double(insert_, col, std::strtod(v.c_str(), nullptr)); break;
        case kBlob: sqlite3_bind_blob(insert_, col, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); break;
        default: sqlite3_bind_text(insert_, col, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); break;
      }
    }
    if (sqlite3_step(insert_) != SQLITE_DONE) Damaged();
    sqlite3_reset(insert_);
    return true;
  }

 private:
  [[noreturn]] void Damaged() { Fail(path_, "the file is damaged"); }
  String Str(const uint8_t*& p, const uint8_t* end) {
    if (end - p < 4) Damaged();
    size_t n = Get32(p);
    p += 4;
    if (static_cast<size_t>(end - p) < n) Damaged();
    String s(reinterpret_cast<const char*>(p), n);
    p += n;
    return s;
  }
  void Exec(const String& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      String reason = error ? error : "cannot load a table";
      sqlite3_free(error);
      Fail(path_, reason);
    }
  }

  const String& path_;
  sqlite3* db_;
  sqlite3_stmt* insert_ = nullptr;
  unsigned columns_ = 0;
  std::vector<Kind> kinds_;
  bool first_ = true;
};

// The reading child: the running program's own executable, started afresh with the reader
// argument and the file, its output on a pipe. However the reading ends, the child is killed and
// reaped when this goes.
class ReaderChild {
 public:
  explicit ReaderChild(const String& path) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) Fail(path, std::strerror(errno));
    fd_ = FileDescriptor(fds[0]);
    // The write end is the child's stream; the copy here goes once the child runs.
    const FileDescriptor writeEnd(fds[1]);
    ChildStart start;
    start.program = "/proc/self/exe";
    start.arguments = {start.program, kReaderArgument, path};
    start.quiet = true;  // libmdb reports damage as endless warnings on its standard output and error
    start.stream = writeEnd.Get();
    if (const int error = child_.Start(start)) Fail(path, std::strerror(error));
  }

  // The read end of the child's stream.
  int Fd() const { return fd_.Get(); }

 private:
  ChildProcess child_;
  FileDescriptor fd_;  // closed before the child is killed
};

// The checks that need no parsing: a regular file, whole pages, the Jet 4 header.
void CheckFile(const String& path, size_t& size) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) Fail(path, "the file does not exist");
  if (S_ISDIR(st.st_mode)) Fail(path, "it is a folder");
  if (!S_ISREG(st.st_mode)) Fail(path, "it is not a regular file");
  size = static_cast<size_t>(st.st_size);
  if (size == 0) Fail(path, "the file is empty");
  unsigned char head[0x18] = {};
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.Valid()) Fail(path, std::strerror(errno));
  ssize_t n = read(file.Get(), head, sizeof head);
  static const unsigned char kMagic[] = "\x00\x01\x00\x00Standard Jet DB";
  if (n != static_cast<ssize_t>(sizeof head) || std::memcmp(head, kMagic, 19) != 0)
    Fail(path, "it is not a Jet database");
  if (Get32(head + 0x14) != MDB_VER_JET4) Fail(path, "it is not a Jet 4.0 database");
  if (size % kPageSize != 0 || size < 3 * kPageSize) Fail(path, "the file is truncated");
}

}  // namespace

std::string QuotedName(const std::string& identifier) {
  std::string out = "\"";
  for (char c : identifier) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

void SetReadIdleLimit(std::chrono::milliseconds limit) { idleLimitMs = limit.count(); }
std::chrono::milliseconds ReadIdleLimit() { return std::chrono::milliseconds(idleLimitMs.load()); }

void LoadJetFile(const String& path, sqlite3* db) {
  size_t size = 0;
  CheckFile(path, size);

  ReaderChild child(path);
  Loader loader(path, db);
  // Decoded text and framing stay within a small multiple of the file; more means a loop.
  const size_t maxBytes = size * 10 + (1 << 20);
  size_t received = 0;
  std::vector<uint8_t> buffer;
  size_t parsed = 0;
  std::vector<uint8_t> chunk(1 << 16);
  for (;;) {
    pollfd pfd{child.Fd(), POLLIN, 0};
    int ready = poll(&pfd, 1, static_cast<int>(idleLimitMs.load()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) Fail(path, "reading the file takes too long; it is probably damaged");
    ssize_t n = read(child.Fd(), chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(path, "the file is damaged");  // the reader died before the end
    received += static_cast<size_t>(n);
    if (received > maxBytes) Fail(path, "the file is damaged");
    buffer.insert(buffer.end(), chunk.begin(), chunk.begin() + n);
    while (buffer.size() - parsed >= 4) {
      size_t length = Get32(buffer.data() + parsed);
      if (buffer.size() - parsed - 4 < length) break;
      if (!loader.Take(buffer.data() + parsed + 4, length)) return;
      parsed += 4 + length;
    }
    if (parsed > (1 << 20)) {
      buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(parsed));
      parsed = 0;
    }
  }
}

}  // namespace jet
