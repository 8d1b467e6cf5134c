/*
 * Maps a Jet file, walks its user tables with libmdb and writes them to a descriptor as tagged
 * messages. For each table a 'T' message gives the columns, then one 'R' message follows per row;
 * 'E' closes a complete run and 'X' carries the reason for a failed one. Memo and OLE contents are
 * followed through the mapped image instead of libmdb. Damage found on the way is thrown as
 * Failure and becomes the 'X' message in SendJetFile.
 */
#include "JetTableReader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// mdbtools.h wraps glib in extern "C" and needs it included first.
#include <glib.h>
#include <mdbtools.h>

#include "FileDescriptor.h"
#include "JetFormat.h"
#include "JetText.h"
#include "ReaderStream.h"

namespace jet {
namespace {

// Why the file cannot be read; sent to the parent as the failure message.
struct Failure {
  std::string reason;
};

// The whole file, mapped; long values are read from it directly, with every pointer checked.
struct FileImage {
  const uint8_t* data;
  size_t size;

  // The bytes of the long-value row that `pointer` (page << 8 | row) names.
  std::pair<const uint8_t*, size_t> LongValueRow(uint32_t pointer) const {
    // For example, 0x00000503 names row 3 of page 5.
    size_t page = pointer >> 8, row = pointer & 0xFF;
    // Page 0 is the header and holds no rows. Using page + 1 makes sure the whole page lies in the
    // file, so the fixed offsets below can be read.
    if (page == 0 || (page + 1) * kPageSize > size) throw Failure{"a long value points outside the file"};
    const uint8_t* p = data + page * kPageSize;
    if (p[0] != 0x01 || std::memcmp(p + 4, "LVAL", 4) != 0)
      throw Failure{"a long value points to a page of another kind"};
    size_t rows = Get16(p + 12);
    // The table of row offsets starts at byte 14 with two bytes per row. It must fit in the page
    // before an entry is read, which allows 2041 rows at most.
    if (row >= rows || 14 + 2 * rows > kPageSize) throw Failure{"a long value points to a missing row"};
    uint32_t startWord = Get16(p + 14 + 2 * row);
    if (startWord & 0xC000) throw Failure{"a long value points to a deleted row"};
    size_t start = startWord & 0x1FFF;
    // Rows fill the page from its end downward, so a row ends where the one before it starts. If
    // row 0 starts at 4000 and row 1 at 3900, row 1 has 100 bytes and row 0 has 96.
    size_t end = row == 0 ? kPageSize : (Get16(p + 14 + 2 * (row - 1)) & 0x1FFF);
    // Keeps the row clear of the offset table and the subtraction below from wrapping around.
    if (start < 14 + 2 * rows || start > end || end > kPageSize) throw Failure{"a long-value row is damaged"};
    return {p + start, end - start};
  }

  // The stored bytes of a memo or OLE value from its 12-byte header in the row.
  std::string LongValue(const uint8_t* field, size_t fieldSize) const {
    if (fieldSize < 12) throw Failure{"a memo field is damaged"};
    // The top two bits tell where the value is kept and the low 30 give its length: 0x80000005
    // means five bytes right after the 12-byte header.
    uint32_t word = Get32(field);
    size_t length = word & 0x3FFFFFFF;
    uint32_t kind = word & 0xC0000000u;
    // A bound tied to the file size stops a damaged length, which could claim up to 1 GiB, from
    // driving the copying below.
    if (length > size * 2) throw Failure{"a memo field is damaged"};
    if (kind == 0x80000000u) {
      if (length > fieldSize - 12) throw Failure{"a memo field is damaged"};
      return std::string(reinterpret_cast<const char*>(field + 12), length);
    }
    uint32_t pointer = Get32(field + 4);
    if (kind == 0x40000000u) {
      auto [p, n] = LongValueRow(pointer);
      // The row may be longer than the value, and then only length bytes are taken; a shorter one
      // is an error.
      if (n < length) throw Failure{"a memo value is cut short"};
      return std::string(reinterpret_cast<const char*>(p), length);
    }
    std::string out;
    // A row that holds nothing but its four-byte link adds no data, so a chain of such rows in a
    // circle would never end. The limit stops it: 25501 hops for a file of 100 pages.
    size_t hops = 0, maxHops = size / kPageSize * 255 + 1;
    while (out.size() < length) {
      if (pointer == 0 || ++hops > maxHops) throw Failure{"a memo value is cut short"};
      auto [p, n] = LongValueRow(pointer);
      if (n < 4) throw Failure{"a long-value row is damaged"};
      // Each row of a chain begins with the pointer to the next; the rest is data, and the last
      // row is trimmed to the length still wanted.
      pointer = Get32(p);
      out.append(reinterpret_cast<const char*>(p + 4), std::min(n - 4, length - out.size()));
    }
    return out;
  }
};

// Money and numeric values count as reals and replication ids as text. A type not listed, OLE
// among them, is sent as a blob.
Kind KindOf(int type) {
  switch (type) {
    case MDB_BOOL:
      return kBoolean;
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
      return kInteger;
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
      return kReal;
    case MDB_DATETIME:
      return kDateTime;
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_REPID:
      return kText;
    default:
      return kBlob;
  }
}

// Runs in the child: reads the catalog and every user table and sends them.
void ReadAndSend(const FileImage& image, StreamWriter& out) {
  // The cast only satisfies the parameter type: the mapping is read-only, and a write to it would
  // crash the process.
  MdbHandle* mdb = mdb_open_buffer(const_cast<uint8_t*>(image.data), image.size, MDB_NOFLAGS);
  if (!mdb) throw Failure{"not a Jet database"};
  if (mdb->f->jet_version != MDB_VER_JET4) throw Failure{"not a Jet 4.0 database"};
  // Sets the text form in which the bound date columns arrive.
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
    // The upper limit matches the size of the fields array below, which is indexed by column.
    if (!mdb_read_columns(t) || t->num_cols == 0 || t->num_cols > MDB_MAX_COLS)
      throw Failure{std::string("the columns of table ") + entry->object_name + " cannot be read"};
    const unsigned cols = t->num_cols;
    std::vector<MdbColumn*> columns(cols);
    std::vector<Kind> kinds(cols);
    // libmdb keeps the addresses of these buffers and fills them on each fetch, so they must not
    // be resized after binding.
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

    // Sized for the most columns possible, not for cols, because a row can hold more than the
    // table now has.
    std::vector<MdbField> fields(MDB_MAX_COLS);
    mdb_rewind_table(t);
    size_t fetched = 0;
    while (mdb_fetch_row(t)) {
      ++fetched;
      int start = 0;
      size_t length = 0;
      // The fetch has already advanced cur_row, hence the - 1. The start found here still carries
      // flag bits, which the 0x1FFF mask removes before the row is split.
      if (mdb_find_row(mdb, static_cast<int>(t->cur_row) - 1, &start, &length) != 0 || length > kPageSize)
        throw Failure{"a row cannot be found"};
      // A row holds the columns it was written with: fewer than the table's when columns were
      // added since (the missing ones read as NULL), more when some were deleted since.
      int cracked = mdb_crack_row(t, start & 0x1FFF, length, fields.data());
      if (cracked <= 0) throw Failure{"a row is damaged"};
      // Each column adds a presence byte, and a string only if that byte is 1. This is how NULL (0
      // alone) stays apart from empty text (1 and an empty string).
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
        // The size and position come from the file's own data, so the value must lie within the
        // page buffer before it is touched. Each integer case then also checks its own width.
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
            // The cast restores the sign: bytes FF FF read as 65535 and become -1.
            value = std::to_string(static_cast<int16_t>(Get16(v)));
            break;
          case MDB_LONGINT:
            if (f.siz < 4) throw Failure{"a row is damaged"};
            value = std::to_string(static_cast<int32_t>(Get32(v)));
            break;
          case MDB_TEXT:
            value = DecodeText(v, static_cast<size_t>(f.siz));
            break;
          case MDB_MEMO: {
            std::string raw = image.LongValue(v, static_cast<size_t>(f.siz));
            value = DecodeText(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
            break;
          }
          case MDB_OLE:
            value = image.LongValue(v, static_cast<size_t>(f.siz));
            break;
          default:
            // Bound columns send the text libmdb wrote, up to its terminator; other types send
            // their stored bytes unchanged.
            if (!bound[i].empty())
              value.assign(bound[i].data(), strnlen(bound[i].data(), bound[i].size()));
            else
              value.assign(reinterpret_cast<const char*>(v), static_cast<size_t>(f.siz));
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
  // Reached only when every table gave as many rows as its definition states, so 'E' vouches for
  // the whole file.
  out.Begin('E');
  out.End();
  out.Flush();
}

}  // namespace

void SendJetFile(const char* path, int fd) {
  StreamWriter out(fd);
  try {
    FileDescriptor file(open(path, O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (!file.Valid() || fstat(file.Get(), &st) != 0) throw Failure{"the file cannot be read"};
    // An empty file fails here as well, since mmap refuses a length of zero.
    void* map = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, file.Get(), 0);
    if (map == MAP_FAILED) throw Failure{"the file cannot be read"};
    ReadAndSend(FileImage{static_cast<const uint8_t*>(map), static_cast<size_t>(st.st_size)}, out);
  } catch (const Failure& f) {
    out.Begin('X');
    out.Str(f.reason);
    out.End();
    out.Flush();
  } catch (...) {
    // Catches what is not a Failure, such as running out of memory, so that the parent still gets
    // a reason.
    out.Begin('X');
    out.Str("the file cannot be read");
    out.End();
    out.Flush();
  }
}

}  // namespace jet
