// Module resources: blocks of bytes built into the running executable by
// tcm_add_resource(<target> <NAME> <TYPE> <file>) (cmake/Resources.cmake), found by name and type.
//
// Each executable sees only the resources its own build embedded. The bytes stay in the loaded
// image; nothing is copied.
#pragma once

#include <cstddef>

#include "System.h"

struct ResourceBlock {
  const unsigned char* data;
  size_t size;
};

// The resource of this executable with `name` and `type`, both matched regardless of ASCII letter
// case ("ResBuild", "mdb" finds RESBUILD of type MDB); nullptr when there is none.
const ResourceBlock* FindModuleResource(const String& name, const String& type);

// Called by the code that tcm_add_resource generates, before main; not for the programs.
// REQUIRES: `name`, `type` and `data` live for the whole process.
void RegisterModuleResource(const char* name, const char* type, const unsigned char* data, size_t size);
