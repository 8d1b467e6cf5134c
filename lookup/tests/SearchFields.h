// Which fields a lookup program's keyword search compares, checked through the program's own
// search: for every field of the record table a keyword is taken from the table's content that
// only that field holds; a compared field must list the records holding it, any other field must
// find nothing (the no-hit message).
#pragma once

#include <vector>

#include "LookupForm.h"
#include "TestHooks.h"

struct TSearchedFields {
  String table;                   // the record table
  int mode;                       // the entry of Varnel's mode box to choose first; -1: no box
  std::vector<String> compared;   // the fields the search compares with the keyword
};

// Runs one search a field of `fields.table`, typed into the search box of `form` and started
// with "搜索"; `boxes` records the window's messages. A field whose values all appear in other
// fields too is skipped unless it is compared (then the content lacks a telling value: a
// failure).
void ExpectSearchedFields(TLookupForm* form, TMessageBoxRecorder& boxes, const TSearchedFields& fields);
