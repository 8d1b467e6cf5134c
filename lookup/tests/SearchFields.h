// Checks of a lookup program's keyword search through the program's own window and statements.
//
// Which fields the search compares: for every field of the record table a keyword is taken from
// the table's content that only that field holds; a compared field must list the records holding
// it, any other field must find nothing (the no-hit message).
//
// A database failure while a search or a refresh opens its statement: the default error box,
// the query closed, the status bar as it was.
#pragma once

#include <vector>

#include "LookupForm.h"
#include "TestHooks.h"

struct TSearchedFields {
  String table;                  // the record table
  int mode;                      // the entry of Varnel's mode box to choose first; -1: no box
  std::vector<String> compared;  // the fields the search compares with the keyword
};

// Runs one search a field of `fields.table`, typed into the search box of `form` and started
// with "搜索"; `boxes` records the window's messages. A field whose values all appear in other
// fields too is skipped unless it is compared (then the content lacks a telling value: a
// failure).
void ExpectSearchedFields(TLookupForm* form, TMessageBoxRecorder& boxes, const TSearchedFields& fields);

// Takes `table` away under the open connection of `form`, then runs a search for `keyword` and a
// refresh, each by its button: each shows one error box and leaves the query closed, the grid
// without columns and every status panel's text as it was.
void ExpectDatabaseFailureKeepsTheStatus(TLookupForm* form, TMessageBoxRecorder& boxes, const String& table,
                                         const String& keyword);
