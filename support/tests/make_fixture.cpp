// Writes the generated resource fixture (FixtureBytes.h) to the file named by argv[1].
#include <fstream>

#include "FixtureBytes.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string bytes = FixtureBytes(kFixtureSize);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
