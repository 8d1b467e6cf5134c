/*
 * Replaces SQLite's LIKE for one database. SQLite calls LikeFunction, which hands both texts to
 * LikeMatch; a pattern with '%' at both ends and no wildcard between becomes a substring search,
 * and the rest goes through a loop that backtracks to the last '%'.
 */
#include "SqlLike.h"

#include <sqlite3.h>

#include <cstring>

#include "Utf8.h"

namespace ado {
namespace {

unsigned char Fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

bool HasAsciiLetter(std::string_view s) {
  for (unsigned char c : s)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

bool Contains(std::string_view text, std::string_view word) {
  if (word.empty()) return true;
  // Without ASCII letters there is no case to fold, so bytes are compared as they are.
  if (!HasAsciiLetter(word)) return memmem(text.data(), text.size(), word.data(), word.size()) != nullptr;
  const unsigned char first = Fold(static_cast<unsigned char>(word[0]));
  // Adding instead of subtracting gives no pass when the word is longer than the text.
  for (size_t i = 0; i + word.size() <= text.size(); ++i) {
    if (Fold(static_cast<unsigned char>(text[i])) != first) continue;
    size_t k = 1;
    while (k < word.size() &&
           Fold(static_cast<unsigned char>(text[i + k])) == Fold(static_cast<unsigned char>(word[k])))
      ++k;
    if (k == word.size()) return true;
  }
  return false;
}

void LikeFunction(sqlite3_context* context, int, sqlite3_value** argv) {
  // SQLite turns X LIKE Y into like(Y, X), so the pattern comes first.
  const unsigned char* pattern = sqlite3_value_text(argv[0]);
  const unsigned char* text = sqlite3_value_text(argv[1]);
  if (!pattern || !text) return;  // NULL
  std::string_view p(reinterpret_cast<const char*>(pattern), static_cast<size_t>(sqlite3_value_bytes(argv[0])));
  std::string_view t(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_value_bytes(argv[1])));
  sqlite3_result_int(context, LikeMatch(p, t) ? 1 : 0);
}

}  // namespace

bool LikeMatch(std::string_view p, std::string_view t) {
  // The size check keeps a lone '%', both front and back, out of substr, where size - 2 would
  // wrap. "%%" leaves an empty word, which matches any text.
  if (p.size() >= 2 && p.front() == '%' && p.back() == '%') {
    std::string_view word = p.substr(1, p.size() - 2);
    if (word.find_first_of("%_") == std::string_view::npos) return Contains(t, word);
  }
  // Wildcard matching with one remembered '%': on a mismatch, the last '%' takes one more
  // character of the text. '_' takes one whole character.
  size_t pi = 0, ti = 0, starP = std::string_view::npos, starT = 0;
  while (ti < t.size()) {
    if (pi < p.size() && p[pi] == '%') {
      starP = pi++;
      starT = ti;
    } else if (pi < p.size() && p[pi] == '_') {
      ++pi;
      ti += utf8::SequenceLength(static_cast<unsigned char>(t[ti]));
    } else if (pi < p.size() && Fold(static_cast<unsigned char>(p[pi])) == Fold(static_cast<unsigned char>(t[ti]))) {
      ++pi;
      ++ti;
    } else if (starP != std::string_view::npos) {
      // "%b" on "abab": the first b uses up the pattern with text left, so '%' is stretched to
      // cover "ab", then "aba", and the last b matches.
      pi = starP + 1;
      starT += utf8::SequenceLength(static_cast<unsigned char>(t[starT]));
      ti = starT;
    } else {
      return false;
    }
  }
  if (ti > t.size()) return false;  // '_' ran past a cut character
  while (pi < p.size() && p[pi] == '%') ++pi;
  return pi == p.size();
}

void InstallLike(sqlite3* db) {
  sqlite3_create_function_v2(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, LikeFunction, nullptr, nullptr,
                             nullptr);
}

}  // namespace ado
