#include "JetWriter.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>

#include "Utf8.h"

namespace jet {
namespace {

constexpr size_t kPageSize = 4096;
constexpr size_t kDataPageHeader = 14;  // data and long-value pages: rows' offsets start here
constexpr int kMaxRowsPerPage = 255;    // a row pointer holds the row number in 8 bits
constexpr size_t kMaxRowSize = kPageSize - kDataPageHeader - 2;
constexpr size_t kMemoInlineMax = 1024;         // stored memo bytes kept inside the row
constexpr size_t kLvalChunk = kMaxRowSize - 4;  // bytes of a chained long-value row after its link
constexpr size_t kType0MapBytes = 64;           // the bitmap of a type-0 usage map: 512 pages from its start
// A map page has a 4-byte header and then one bit per page, so it covers 4092 * 8 = 32736 pages.
constexpr size_t kMapPageBits = (kPageSize - 4) * 8;
constexpr size_t kTdefColumnsAt = 63;
constexpr size_t kColumnEntrySize = 25;
constexpr size_t kMaxNameChars = 64;

enum ColumnType : uint8_t { kLong = 0x04, kInt = 0x03, kText = 0x0A, kOle = 0x0B, kMemo = 0x0C };

using Page = std::array<uint8_t, kPageSize>;

// Numbers are stored low byte first, and bits above the 16th are dropped silently. The index is
// not checked, so callers must stay within the page.
void Put16(Page& p, size_t at, uint32_t v) {
  p[at] = v & 0xFF;
  p[at + 1] = (v >> 8) & 0xFF;
}
void Put32(Page& p, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[at + i] = (v >> (8 * i)) & 0xFF;
}
void Append16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Append32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
// The page takes the upper 24 bits and the row the low 8: page 5, row 3 gives 0x503. This is why a
// page may not hold more than 255 rows.
uint32_t Pointer(uint32_t page, uint32_t row) { return (page << 8) | row; }

std::string Utf16Bytes(const std::u16string& units) {
  std::string out;
  out.reserve(units.size() * 2);
  for (char16_t u : units) Append16(out, u);
  return out;
}

// A column as laid out on the table definition page and in the rows; its column number is its
// position among the table's columns, deleted ones included.
struct Column {
  std::string name;
  uint8_t type;
  uint16_t length;  // bytes in the fixed area, or the text's byte capacity, 0 for memo/ole
  bool fixed;
  uint16_t fixedOffset;   // within the fixed area
  uint16_t varIndex;      // position among the variable columns
  size_t addedAfter = 0;  // rows written before the column was added
  bool deleted = false;   // held by the rows, no longer in the definition
};

std::vector<Column> LayOut(const std::vector<std::pair<std::string, uint8_t>>& defs,
                           const std::vector<int>& textSizes) {
  std::vector<Column> cols;
  uint16_t fixedAt = 0, varIndex = 0;
  for (size_t i = 0; i < defs.size(); ++i) {
    Column c{defs[i].first, defs[i].second, 0, false, 0, 0, 0, false};
    switch (c.type) {
      case kLong:
        c.length = 4;
        c.fixed = true;
        break;
      case kInt:
        c.length = 2;
        c.fixed = true;
        break;
      case kText:
        c.length = static_cast<uint16_t>(textSizes[i] * 2);
        break;
      default:
        c.length = 0;
        break;
    }
    if (c.fixed) {
      c.fixedOffset = fixedAt;
      fixedAt += c.length;
    } else {
      c.varIndex = varIndex++;
    }
    cols.push_back(c);
  }
  return cols;
}

// Places rows on pages of one kind, filling each page from its end downwards. Placement depends
// on row sizes alone, so a dry run over the sizes tells how many pages the real run takes.
class RowPacker {
 public:
  struct Place {
    size_t page;  // 0-based among this packer's pages
    int row;
    size_t offset;
  };
  // Only the current page is considered; a small row never goes back to fill a gap on an earlier
  // one. The size must not exceed kMaxRowSize, since a fresh page is taken to have room without a
  // further check.
  Place Add(size_t size) {
    // Row offsets grow up from the header while row data grows down from the end, and the new row
    // needs room for both. On an empty page a row of 4080 needs 14 + 2 + 4080 = 4096 and just
    // fits.
    if (pages_ == 0 || rows_ == kMaxRowsPerPage || end_ < kDataPageHeader + 2 * (rows_ + 1) + size) {
      ++pages_;
      rows_ = 0;
      end_ = kPageSize;
    }
    end_ -= size;
    return Place{pages_ - 1, rows_++, end_};
  }
  size_t Pages() const { return pages_; }

 private:
  size_t pages_ = 0;
  int rows_ = 0;
  size_t end_ = kPageSize;
};

// A memo value as stored: its bytes, and how they are split over long-value rows.
struct MemoPlan {
  std::string bytes;
  std::vector<size_t> chunks;  // row sizes on long-value pages; empty when inline
  // 0x80: the bytes are inside the row; 0x40: they fill one long-value row; 0x00: they are spread
  // over a chain of rows.
  uint8_t flag;
};

// Up to 1024 bytes stay inline and up to 4080 take one long-value row. Anything longer is cut into
// pieces of 4076, each with 4 bytes added for the link: 10000 bytes give rows of 4080, 4080 and
// 1852.
MemoPlan PlanMemo(std::string bytes) {
  MemoPlan m{std::move(bytes), {}, 0x80};
  if (m.bytes.size() <= kMemoInlineMax) return m;
  if (m.bytes.size() <= kMaxRowSize) {
    m.flag = 0x40;
    m.chunks.push_back(m.bytes.size());
    return m;
  }
  m.flag = 0x00;
  for (size_t done = 0; done < m.bytes.size(); done += kLvalChunk)
    m.chunks.push_back(4 + std::min(kLvalChunk, m.bytes.size() - done));
  return m;
}

class FileWriter {
 public:
  // Growing the vector may move the pages, so a Page& obtained from At must not be used after a
  // later Allocate. New pages are zeroed, which lets the writers set only the fields that are not
  // zero.
  size_t Allocate() {
    pages_.emplace_back();
    pages_.back().fill(0);
    return pages_.size() - 1;
  }
  Page& At(size_t page) { return pages_.at(page); }
  size_t Count() const { return pages_.size(); }

  // Marks `page` as a data page of `owner` (a long-value page when owner is 0) with `rows` rows.
  void InitRowPage(size_t page, uint32_t owner, bool lval) {
    Page& p = At(page);
    p[0] = 0x01;
    p[1] = 0x01;
    if (lval) {
      p[4] = 'L';
      p[5] = 'V';
      p[6] = 'A';
      p[7] = 'L';
    } else {
      Put32(p, 4, owner);
    }
    Put16(p, 2, kPageSize - kDataPageHeader);
  }
  void PutRow(size_t page, const RowPacker::Place& place, const std::string& row) {
    Page& p = At(page);
    std::copy(row.begin(), row.end(), p.begin() + place.offset);
    Put16(p, kDataPageHeader + 2 * place.row, static_cast<uint32_t>(place.offset));
    uint32_t rows = place.row + 1;
    Put16(p, 12, rows);
    Put16(p, 2, static_cast<uint32_t>(place.offset - kDataPageHeader - 2 * rows));
  }

  std::string Bytes() const {
    std::string out;
    out.reserve(pages_.size() * kPageSize);
    for (const Page& p : pages_) out.append(reinterpret_cast<const char*>(p.data()), kPageSize);
    return out;
  }

 private:
  std::vector<Page> pages_;
};

// One cell about to be written: NULL, a number, or stored bytes (text, or memo with its plan).
struct Cell {
  bool null = true;
  int64_t number = 0;
  std::string bytes;
  MemoPlan memo;
  // Pointers to the long-value rows in chain order, parallel to memo.chunks; empty for an inline
  // memo.
  std::vector<uint32_t> lvalPointers;
};

// Builds the row bytes of the Jet 4 row layout from its cells. The row holds the first `held`
// columns (a row written before the later ones were added); the variable-column part is there
// whenever the table has variable columns, even when the row holds none of them.
std::string BuildRow(const std::vector<Column>& cols, const std::vector<Cell>& cells, size_t held) {
  size_t fixedSize = 0, varCount = 0;
  bool varPart = false;
  for (size_t i = 0; i < cols.size(); ++i) {
    varPart = varPart || !cols[i].fixed;
    if (i >= held) continue;
    if (cols[i].fixed)
      fixedSize = std::max<size_t>(fixedSize, cols[i].fixedOffset + cols[i].length);
    else
      ++varCount;
  }
  std::string row;
  Append16(row, static_cast<uint32_t>(held));
  std::string fixed(fixedSize, '\0');
  for (size_t i = 0; i < held; ++i) {
    if (!cols[i].fixed || cells[i].null) continue;
    uint64_t v = static_cast<uint64_t>(cells[i].number);
    for (size_t b = 0; b < cols[i].length; ++b)
      fixed[cols[i].fixedOffset + b] = static_cast<char>((v >> (8 * b)) & 0xFF);
  }
  row += fixed;
  std::vector<uint32_t> varOffsets;
  for (size_t i = 0; i < held; ++i) {
    if (cols[i].fixed) continue;
    varOffsets.push_back(static_cast<uint32_t>(row.size()));
    const Cell& cell = cells[i];
    if (cell.null) continue;
    if (cols[i].type == kMemo) {
      uint32_t len = static_cast<uint32_t>(cell.memo.bytes.size());
      row += static_cast<char>(len & 0xFF);
      row += static_cast<char>((len >> 8) & 0xFF);
      row += static_cast<char>((len >> 16) & 0xFF);
      row += static_cast<char>(cell.memo.flag);
      Append32(row, cell.lvalPointers.empty() ? 0 : cell.lvalPointers.front());
      Append32(row, 0);
      if (cell.memo.flag == 0x80) row += cell.memo.bytes;
    } else {
      row += cell.bytes;
    }
  }
  if (varPart) {
    Append16(row, static_cast<uint32_t>(row.size()));  // end of the variable data
    for (size_t i = varOffsets.size(); i-- > 0;) Append16(row, varOffsets[i]);
    Append16(row, static_cast<uint32_t>(varCount));
  }
  std::string mask((held + 7) / 8, '\0');
  for (size_t i = 0; i < held; ++i)
    if (!cells[i].null) mask[i / 8] = static_cast<char>(mask[i / 8] | (1 << (i % 8)));
  row += mask;
  return row;
}

// A usage map row: the pages [first, first + count) belong to a table.
struct UsageMap {
  uint32_t first = 0;
  uint32_t count = 0;
};

// What the catalog and the usage maps need to know of a table once its pages are written.
struct Written {
  std::string name;
  bool system;
  size_t tdefPage;
  std::vector<Column> cols;
  uint32_t rowCount;
  UsageMap data;
};

void WriteTableDefinition(FileWriter& w, const Written& t, uint32_t usedMap, uint32_t freeMap) {
  Page& p = w.At(t.tdefPage);
  p[0] = 0x02;
  p[1] = 0x01;
  Put32(p, 16, t.rowCount);
  p[24] = 1;
  p[40] = t.system ? 0x53 : 0x4E;
  // Deleted columns keep their numbers (41 counts them) but have no entry.
  uint32_t varCount = 0, listed = 0;
  for (const Column& c : t.cols) {
    if (c.deleted) continue;
    ++listed;
    varCount += c.fixed ? 0 : 1;
  }
  Put16(p, 41, static_cast<uint32_t>(t.cols.size()));
  Put16(p, 43, varCount);
  Put16(p, 45, listed);
  Put32(p, 55, usedMap);
  Put32(p, 59, freeMap);
  size_t at = kTdefColumnsAt;
  for (size_t i = 0; i < t.cols.size(); ++i) {
    const Column& c = t.cols[i];
    if (c.deleted) continue;
    p[at] = c.type;
    Put16(p, at + 5, static_cast<uint32_t>(i));
    Put16(p, at + 7, c.varIndex);
    Put16(p, at + 9, static_cast<uint32_t>(i));
    if (c.type == kText || c.type == kMemo) Put16(p, at + 11, 0x0409);
    p[at + 15] = c.fixed ? 0x03 : 0x02;
    Put16(p, at + 21, c.fixedOffset);
    Put16(p, at + 23, c.length);
    at += kColumnEntrySize;
  }
  for (const Column& c : t.cols) {
    if (c.deleted) continue;
    std::string name = Utf16Bytes(Utf8ToUtf16(c.name));
    Put16(p, at, static_cast<uint32_t>(name.size()));
    std::copy(name.begin(), name.end(), p.begin() + at + 2);
    at += 2 + name.size();
  }
  Put16(p, at, 0xFFFF);
  at += 2;
  Put16(p, 2, static_cast<uint32_t>(kPageSize - at));
  Put32(p, 8, static_cast<uint32_t>(at));
}

size_t TableDefinitionSize(const std::vector<Column>& cols) {
  size_t size = kTdefColumnsAt + 2;
  for (const Column& c : cols)
    if (!c.deleted) size += kColumnEntrySize + 2 + 2 * Utf8ToUtf16(c.name).size();
  return size;
}

// The row index counts from 0 but is reported from 1.
std::string Where(const std::string& table, size_t row, const std::string& field) {
  return "table \"" + table + "\", row " + std::to_string(row + 1) + ", field \"" + field + "\"";
}

// Writes one table's long-value pages and then its data pages; its definition page `tdefPage`
// is filled in later, once the usage maps are placed.
Written WriteTable(FileWriter& w, size_t tdefPage, const std::string& name, bool system,
                   const std::vector<Column>& cols, const std::vector<int>& textSizes,
                   const std::vector<std::vector<Value>>& rows) {
  Written t{name, system, tdefPage, cols, static_cast<uint32_t>(rows.size()), {}};
  if (TableDefinitionSize(cols) + 8 > kPageSize)
    throw std::runtime_error("table \"" + name + "\": too many fields or names too long for one definition page");

  auto makeCells = [&](size_t r) {
    const std::vector<Value>& values = rows[r];
    if (values.size() != cols.size())
      throw std::runtime_error("table \"" + name + "\", row " + std::to_string(r + 1) + ": " +
                               std::to_string(values.size()) + " values for " + std::to_string(cols.size()) +
                               " fields");
    std::vector<Cell> cells(cols.size());
    for (size_t i = 0; i < cols.size(); ++i) {
      const Value& v = values[i];
      if (!v) continue;
      if (r < cols[i].addedAfter)
        throw std::runtime_error(Where(name, r, cols[i].name) + ": the row was written before the field was added");
      Cell& cell = cells[i];
      cell.null = false;
      const Column& c = cols[i];
      if (c.fixed) {
        if (!std::holds_alternative<int64_t>(*v))
          throw std::runtime_error(Where(name, r, c.name) + ": a number is expected");
        int64_t n = std::get<int64_t>(*v);
        bool fits = c.type == kLong ? (n >= INT32_MIN && n <= INT32_MAX) : (n >= INT16_MIN && n <= INT16_MAX);
        if (!fits) throw std::runtime_error(Where(name, r, c.name) + ": " + std::to_string(n) + " is out of range");
        cell.number = n;
        continue;
      }
      if (!std::holds_alternative<std::string>(*v))
        throw std::runtime_error(Where(name, r, c.name) + ": a text is expected");
      std::u16string units;
      try {
        if (c.type != kOle) units = Utf8ToUtf16(std::get<std::string>(*v));
      } catch (const std::runtime_error& e) {
        throw std::runtime_error(Where(name, r, c.name) + ": " + e.what());
      }
      if (c.type == kText) {
        if (units.size() > static_cast<size_t>(textSizes[i]))
          throw std::runtime_error(Where(name, r, c.name) + ": " + std::to_string(units.size()) +
                                   " characters exceed the field size " + std::to_string(textSizes[i]));
        cell.bytes = Utf16Bytes(units);
      } else {
        std::string bytes = c.type == kOle ? std::get<std::string>(*v) : Utf16Bytes(units);
        if (bytes.size() > 0xFFFFFF) throw std::runtime_error(Where(name, r, c.name) + ": memo longer than 16 MB");
        cell.memo = PlanMemo(std::move(bytes));
      }
    }
    return cells;
  };

  // Dry run: how many long-value pages the memos take, so that the data pages follow them.
  RowPacker lvalCount;
  for (size_t r = 0; r < rows.size(); ++r)
    for (Cell& cell : makeCells(r))
      for (size_t size : cell.memo.chunks) lvalCount.Add(size);
  const size_t lvalFirst = w.Count();
  for (size_t i = 0; i < lvalCount.Pages(); ++i) w.InitRowPage(w.Allocate(), 0, true);
  const size_t dataFirst = w.Count();

  RowPacker lval, data;
  for (size_t r = 0; r < rows.size(); ++r) {
    std::vector<Cell> cells = makeCells(r);
    for (Cell& cell : cells) {
      if (cell.memo.chunks.empty()) continue;
      // Chained rows are written last to first, so that each knows the pointer of the next.
      std::vector<RowPacker::Place> places;
      for (size_t size : cell.memo.chunks) places.push_back(lval.Add(size));
      cell.lvalPointers.resize(places.size());
      for (size_t k = 0; k < places.size(); ++k)
        cell.lvalPointers[k] = Pointer(static_cast<uint32_t>(lvalFirst + places[k].page), places[k].row);
      for (size_t k = 0; k < places.size(); ++k) {
        std::string lvRow;
        if (cell.memo.flag == 0x00) {
          Append32(lvRow, k + 1 < places.size() ? cell.lvalPointers[k + 1] : 0);
          lvRow += cell.memo.bytes.substr(k * kLvalChunk, kLvalChunk);
        } else {
          lvRow = cell.memo.bytes;
        }
        w.PutRow(lvalFirst + places[k].page, places[k], lvRow);
      }
    }
    size_t held = 0;
    while (held < cols.size() && cols[held].addedAfter <= r) ++held;
    std::string row = BuildRow(cols, cells, held);
    if (row.size() > kMaxRowSize)
      throw std::runtime_error("table \"" + name + "\", row " + std::to_string(r + 1) + ": " +
                               std::to_string(row.size()) + " bytes do not fit a page");
    RowPacker::Place place = data.Add(row.size());
    if (dataFirst + place.page == w.Count()) w.InitRowPage(w.Allocate(), static_cast<uint32_t>(t.tdefPage), false);
    w.PutRow(dataFirst + place.page, place, row);
  }
  t.data = UsageMap{static_cast<uint32_t>(dataFirst), static_cast<uint32_t>(data.Pages())};
  return t;
}

// The bitmap row of a usage map: type 0 (a bitmap from a start page) when it is small, else
// type 1 (pointers to map pages, each covering a fixed range of pages), writing those pages.
std::string UsageMapRow(FileWriter& w, const UsageMap& m, bool marked) {
  std::string row;
  // Bit i stands for page first + i, so the map can start at any page. The row is 1 + 4 + 64 = 69
  // bytes however many pages are marked; up to 512 fit.
  if (m.count <= kType0MapBytes * 8) {
    row += '\0';
    Append32(row, m.first);
    std::string bitmap(kType0MapBytes, '\0');
    // Unmarked, the map names no page at all; WriteDatabase uses that for the map of pages with
    // free space.
    if (marked)
      for (uint32_t i = 0; i < m.count; ++i) bitmap[i / 8] = static_cast<char>(bitmap[i / 8] | (1 << (i % 8)));
    return row + bitmap;
  }
  row += '\x01';
  // Map pages cover fixed ranges counted from page 0, not from the table's first page. A run of
  // 600 pages from 32700 ends at 33299, so it needs ranges 0 and 1: bits 32700 to 32735 in the
  // first and 0 to 563 in the second.
  size_t lastRange = (m.first + m.count - 1) / kMapPageBits;
  for (size_t range = 0; range <= lastRange; ++range) {
    uint32_t lo = static_cast<uint32_t>(range * kMapPageBits), hi = static_cast<uint32_t>(lo + kMapPageBits);
    // A range without pages of this table gets a zero pointer and no map page, but keeps its slot,
    // since the position in the row tells which range is meant.
    if (!marked || hi <= m.first || lo >= m.first + m.count) {
      Append32(row, 0);
      continue;
    }
    size_t page = w.Allocate();
    Page& p = w.At(page);
    p[0] = 0x05;
    p[1] = 0x01;
    for (uint32_t pg = std::max(lo, m.first); pg < std::min(hi, m.first + m.count); ++pg) {
      uint32_t bit = pg - lo;
      p[4 + bit / 8] |= static_cast<uint8_t>(1 << (bit % 8));
    }
    Append32(row, static_cast<uint32_t>(page));
  }
  return row;
}

void WriteHeader(Page& p) {
  p[0] = 0x00;
  p[1] = 0x01;
  const char magic[] = "Standard Jet DB";
  // sizeof counts the closing zero too, so 16 bytes are copied and end just before 0x14.
  std::copy(magic, magic + sizeof magic, p.begin() + 4);
  Put32(p, 0x14, 1);
  Put16(p, 0x3C, 1252);
  Put32(p, 0x3E, 0);
  Put16(p, 0x6E, 0x0409);
  // The 128 bytes from 0x18 are stored RC4-enciphered with a fixed key.
  const uint8_t key[4] = {0xC7, 0xDA, 0x39, 0x6B};
  // The usual RC4 key setup: start with the bytes in order, then swap them around under control of
  // the key.
  uint8_t s[256];
  for (int i = 0; i < 256; ++i) s[i] = static_cast<uint8_t>(i);
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + s[i] + key[i % 4]) & 0xFF;
    std::swap(s[i], s[j]);
  }
  // XORs the key stream over 0x18 to 0x97, so the fields there must already be set; one written
  // later would stay in plain form. Applying the same stream again restores the bytes.
  for (int n = 0, i = 0, j = 0; n < 128; ++n) {
    i = (i + 1) & 0xFF;
    j = (j + s[i]) & 0xFF;
    std::swap(s[i], s[j]);
    p[0x18 + n] ^= s[(s[i] + s[j]) & 0xFF];
  }
}

// Length is counted in UTF-16 units. A name that is not valid UTF-8 throws from the conversion,
// without the text in `what`.
void CheckName(const std::string& what, const std::string& name) {
  size_t chars = Utf8ToUtf16(name).size();
  if (chars == 0 || chars > kMaxNameChars)
    throw std::runtime_error(what + " \"" + name + "\": a name has 1 to 64 characters");
}

}  // namespace

std::u16string Utf8ToUtf16(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp;
    const size_t n = utf8::Decode(text, i, cp);
    if (n == 0) throw std::runtime_error("invalid UTF-8 at byte " + std::to_string(i));
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
    i += n;
  }
  return out;
}

std::string WriteDatabase(const std::vector<TableDef>& tables) {
  std::set<std::u16string> tableNames;
  for (const TableDef& t : tables) {
    CheckName("table", t.name);
    std::u16string key = Utf8ToUtf16(t.name);
    for (char16_t& ch : key) ch = (ch < 0x80) ? static_cast<char16_t>(std::tolower(ch)) : ch;
    if (!tableNames.insert(key).second || key == u"msysobjects")
      throw std::runtime_error("table \"" + t.name + "\": the name is used twice");
    if (t.fields.empty()) throw std::runtime_error("table \"" + t.name + "\": no fields");
    std::set<std::u16string> fieldNames;
    for (const FieldDef& f : t.fields) {
      CheckName("table \"" + t.name + "\", field", f.name);
      std::u16string fkey = Utf8ToUtf16(f.name);
      for (char16_t& ch : fkey) ch = (ch < 0x80) ? static_cast<char16_t>(std::tolower(ch)) : ch;
      if (!fieldNames.insert(fkey).second)
        throw std::runtime_error("table \"" + t.name + "\", field \"" + f.name + "\": the name is used twice");
      if (f.type == FieldType::Text && (f.size < 1 || f.size > 255))
        throw std::runtime_error("table \"" + t.name + "\", field \"" + f.name + "\": a text size is 1 to 255");
      if (&f != &t.fields.front() && f.addedAfter < (&f - 1)->addedAfter)
        throw std::runtime_error("table \"" + t.name + "\", field \"" + f.name +
                                 "\": a field comes after the fields added before it");
    }
    if (std::all_of(t.fields.begin(), t.fields.end(), [](const FieldDef& f) { return f.deleted; }))
      throw std::runtime_error("table \"" + t.name + "\": every field is deleted");
  }

  FileWriter w;
  WriteHeader(w.At(w.Allocate()));
  w.InitRowPage(w.Allocate(), 0, false);  // page 1: unused
  size_t catalogTdef = w.Allocate();      // page 2: the catalog's definition
  if (catalogTdef != 2) throw std::logic_error("catalog page");

  std::vector<Written> written;
  for (const TableDef& t : tables) {
    std::vector<std::pair<std::string, uint8_t>> defs;
    std::vector<int> sizes;
    for (const FieldDef& f : t.fields) {
      uint8_t type = f.type == FieldType::Long      ? kLong
                     : f.type == FieldType::Integer ? kInt
                     : f.type == FieldType::Text    ? kText
                                                    : kMemo;
      defs.emplace_back(f.name, type);
      sizes.push_back(f.size);
    }
    std::vector<Column> cols = LayOut(defs, sizes);
    for (size_t i = 0; i < cols.size(); ++i) {
      cols[i].addedAfter = t.fields[i].addedAfter;
      cols[i].deleted = t.fields[i].deleted;
    }
    size_t tdefPage = w.Allocate();
    written.push_back(WriteTable(w, tdefPage, t.name, false, cols, sizes, t.rows));
  }

  // The catalog: one row per table, the catalog itself first; its definition is page 2.
  std::vector<std::pair<std::string, uint8_t>> catalogDefs = {
      {"Id", kLong}, {"Name", kText}, {"Type", kInt}, {"Flags", kLong}, {"LvProp", kOle}};
  std::vector<int> catalogSizes = {0, 128, 0, 0, 0};
  auto catalogRow = [](size_t page, const std::string& name, int64_t flags, const std::string& properties) {
    Value props = properties.empty() ? Value() : Value(properties);
    return std::vector<Value>{static_cast<int64_t>(page), name, int64_t{1}, flags, props};
  };
  std::vector<std::vector<Value>> catalogRows;
  catalogRows.push_back(catalogRow(2, "MSysObjects", INT32_MIN, ""));  // flag 0x80000000: system
  for (size_t i = 0; i < written.size(); ++i)
    catalogRows.push_back(catalogRow(written[i].tdefPage, written[i].name, 0, tables[i].properties));
  Written catalog =
      WriteTable(w, catalogTdef, "MSysObjects", true, LayOut(catalogDefs, catalogSizes), catalogSizes, catalogRows);

  // Usage maps: two rows per table (used pages, pages with free space) on pages of no table.
  std::vector<Written*> all;
  all.push_back(&catalog);
  for (Written& t : written) all.push_back(&t);
  std::vector<std::string> mapRows;
  for (Written* t : all) {
    mapRows.push_back(UsageMapRow(w, t->data, true));
    mapRows.push_back(UsageMapRow(w, t->data, false));
  }
  RowPacker mapPacker;
  size_t mapFirst = w.Count();
  std::vector<uint32_t> mapPointers;
  for (const std::string& row : mapRows) {
    RowPacker::Place place = mapPacker.Add(row.size());
    if (mapFirst + place.page == w.Count()) w.InitRowPage(w.Allocate(), 0, false);
    w.PutRow(mapFirst + place.page, place, row);
    mapPointers.push_back(Pointer(static_cast<uint32_t>(mapFirst + place.page), place.row));
  }
  for (size_t i = 0; i < all.size(); ++i) WriteTableDefinition(w, *all[i], mapPointers[2 * i], mapPointers[2 * i + 1]);
  return w.Bytes();
}

}  // namespace jet
