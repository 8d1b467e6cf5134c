// The LIKE operator of the loaded database: SQLite's own rules ('%' any run of characters, '_'
// one character, ASCII letters without case, every other character exactly), with the form the
// keyword searches use ("%word%") done as a plain substring search, so that a search over a
// 100,000-record table stays within a few tens of milliseconds.
#pragma once

#include <string_view>

struct sqlite3;

namespace ado {

// Whether `text` matches `pattern` under the rules above.
bool LikeMatch(std::string_view pattern, std::string_view text);

// Makes two-argument LIKE (and like()) in `db` use LikeMatch.
void InstallLike(sqlite3* db);

}  // namespace ado
