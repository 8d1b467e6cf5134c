/*
 * Keeps a process-wide list of embedded byte blocks that registration appends to and lookup scans
 * from the front, so the earliest of two equal entries wins.
 */
#include "Resources.h"

#include <strings.h>

#include <memory>
#include <vector>

namespace {

struct Entry {
  const char* name;
  const char* type;
  ResourceBlock block;
};

// Filled before main by the executable's own registration code, read-only afterwards.
std::vector<Entry>& Registry() {
  // Created on first use, so a registration running during static initialization finds it ready.
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void RegisterModuleResource(const char* name, const char* type, const unsigned char* data, size_t size) {
  Registry().push_back(Entry{name, type, ResourceBlock{data, size}});
}

const ResourceBlock* FindModuleResource(const String& name, const String& type) {
  for (const Entry& e : Registry())
    if (strcasecmp(e.name, name.c_str()) == 0 && strcasecmp(e.type, type.c_str()) == 0) return &e.block;
  return nullptr;
}
